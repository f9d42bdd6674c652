#include "Mirroring.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QLayout>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextOption>
#include <QVariant>
#include <QWidget>

#include <cstring>

namespace qv {
namespace {

// A mirrored control's distance from its parent's right edge: its x in the design.
const char* const kDesignX = "qvDesignX";

// Keeps the mirrored controls of one parent at their distance from its right edge. It lives as
// the parent's child and watches the parent and each of those controls for changes of width.
class TMirrorKeeper : public QObject
{
public:
    explicit TMirrorKeeper(QWidget* parent) : QObject(parent) { parent->installEventFilter(this); }

    // Watching a control twice is watching it once: Qt keeps one entry per filter.
    void Watch(QWidget* control) { control->installEventFilter(this); }

    static void Anchor(QWidget* control)
    {
        const QVariant designX = control->property(kDesignX);
        const QWidget* parent = control->parentWidget();
        if (!designX.isValid() || !parent) {
            return;
        }
        const int x = parent->width() - designX.toInt() - control->width();
        if (control->x() != x) {
            control->move(x, control->y());
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Resize) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        if (watched != parent()) {
            Anchor(widget);
            return false;
        }
        const QObjectList children = widget->children();
        for (QObject* child : children) {
            if (child->isWidgetType()) {
                Anchor(static_cast<QWidget*>(child));
            }
        }
        return false;
    }
};

TMirrorKeeper* KeeperOf(QWidget* parent)
{
    for (QObject* child : parent->children()) {
        if (auto* keeper = dynamic_cast<TMirrorKeeper*>(child)) {
            return keeper;
        }
    }
    return new TMirrorKeeper(parent);
}

// Widgets that are only a surface for controls placed by hand: a plain widget, frame, label or
// dialog, or one of ours made from those. Qt's other widgets place their children themselves.
bool IsPlainContainer(const QWidget* widget)
{
    const QMetaObject* meta = widget->metaObject();
    while (meta && std::strncmp(meta->className(), "qv::", 4) == 0) {
        meta = meta->superClass();
    }
    if (!meta) {
        return false;
    }
    for (const char* plain : {"QWidget", "QFrame", "QLabel", "QDialog"}) {
        if (std::strcmp(meta->className(), plain) == 0) {
            return true;
        }
    }
    return false;
}

bool PlacedByHand(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    return parent && parent->isRightToLeft() && !control->isWindow() && !parent->layout() &&
           IsPlainContainer(parent) && !control->objectName().startsWith(QLatin1String("qt_"));
}

void Mirror(QWidget* control)
{
    if (control->property(kDesignX).isValid()) {
        return; // mirrored already, or placed through PlaceControl
    }
    control->setProperty(kDesignX, control->x());
    KeeperOf(control->parentWidget())->Watch(control);
    TMirrorKeeper::Anchor(control);
}

// Two of Qt's widgets need help to read from the right. Qt lays out a date-time field's sections
// from the right, which turns a time of numbers round (08:01:00 would show as 00:01:08): numbers
// read from the left in right-to-left text too, so a field of numbers only keeps to left to right;
// one that names a month or a day reads well either way and goes with the window. A plain-text
// field keeps its lines at the left whatever the direction: they go to the right, as a label's do.
void HelpToReadFromTheRight(QWidget* widget)
{
    if (auto* field = qobject_cast<QDateTimeEdit*>(widget)) {
        const QString format = field->displayFormat();
        if (!format.contains(QLatin1String("MMM")) && !format.contains(QLatin1String("ddd"))) {
            field->setLayoutDirection(Qt::LeftToRight);
            // The order of the sections is settled when the format is set.
            field->setDisplayFormat(format);
        }
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        QTextOption option = memo->document()->defaultTextOption();
        option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        memo->document()->setDefaultTextOption(option);
    }
}

void MirrorChildren(QWidget* parent)
{
    // A copy: mirroring the first control gives the parent a keeper, a child of its own.
    const QObjectList children = parent->children();
    for (QObject* object : children) {
        if (!object->isWidgetType()) {
            continue;
        }
        auto* child = static_cast<QWidget*>(object);
        if (child->isWindow()) {
            continue;
        }
        if (PlacedByHand(child)) {
            Mirror(child);
            HelpToReadFromTheRight(child);
        }
        // Down through plain surfaces, layouts and the pages of tab widgets, where controls
        // placed by hand may lie; not into the inside of Qt's other widgets.
        if (IsPlainContainer(child) || child->layout() || qobject_cast<QTabWidget*>(child)) {
            MirrorChildren(child);
        }
    }
}

} // namespace

void MirrorPlacedControls(QWidget* root)
{
    if (root->isRightToLeft()) {
        MirrorChildren(root);
    }
}

void PlaceControl(QWidget* control, const QRect& design)
{
    QWidget* parent = control->parentWidget();
    if (!parent || !parent->isRightToLeft()) {
        control->setGeometry(design);
        return;
    }
    control->setProperty(kDesignX, design.x());
    KeeperOf(parent)->Watch(control);
    control->setGeometry(QRect(parent->width() - design.x() - design.width(), design.y(),
                               design.width(), design.height()));
}

} // namespace qv
