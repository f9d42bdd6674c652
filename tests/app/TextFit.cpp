#include "TextFit.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTest>
#include <QTextItem>
#include <QToolButton>

#include <algorithm>
#include <climits>

namespace qv::test {
namespace {

// Text positions are fractions of a pixel; half a pixel over is rounding, not a cut.
constexpr qreal kSlack = 0.5;
// The ink of glyphs is measured to whole pixels and drawn with soft edges, and some letters
// reach a little past their advance (a "T" to the left, Arabic letters to the right): what is
// cut there cannot be seen.
constexpr qreal kInkSlack = 2.0;
const QChar kEllipsis(0x2026);

// One run of text as it was painted: the ink of its glyphs, in the coordinates of the control
// that painted it.
struct Run
{
    QString text;
    QRectF ink;
};

// Keeps the text a control paints and where it lands; everything else it paints is dropped.
class RecordingEngine : public QPaintEngine
{
public:
    explicit RecordingEngine(const QPaintDevice* device)
        : QPaintEngine(AllFeatures), m_device(device)
    {
    }

    QList<Run> runs;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyTransform) {
            m_transform = state.transform();
        }
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QString text = item.text();
        if (text.trimmed().isEmpty()) {
            return;
        }
        // Blanks have no ink: the glyphs begin after the leading ones (on the right of a
        // right-to-left run).
        const QFontMetricsF metrics(item.font(), m_device);
        const QString trimmed = text.trimmed();
        const qsizetype lead = text.indexOf(trimmed);
        const QString before = text.left(lead);
        const QString after = text.mid(lead + trimmed.size());
        const qreal start = metrics.horizontalAdvance(text.isRightToLeft() ? after : before);
        const QRectF glyphs = metrics.tightBoundingRect(trimmed).translated(at + QPointF(start, 0));
        runs.append({text, m_transform.mapRect(glyphs)});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
    }
    void drawPath(const QPainterPath&) override {}
    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}

private:
    const QPaintDevice* m_device;
    QTransform m_transform;
};

// A device of the control's size and resolution, so that its text is laid out as on screen.
class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(const QWidget* widget) : m_widget(widget), m_engine(widget) {}
    ~RecordingDevice() override = default;
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<Run>& Runs() const { return m_engine.runs; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_widget->width();
        case PdmHeight:
            return m_widget->height();
        case PdmWidthMM:
            return m_widget->widthMM();
        case PdmHeightMM:
            return m_widget->heightMM();
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
            return m_widget->logicalDpiX();
        case PdmDpiY:
            return m_widget->logicalDpiY();
        case PdmPhysicalDpiX:
            return m_widget->physicalDpiX();
        case PdmPhysicalDpiY:
            return m_widget->physicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QWidget* m_widget;
    mutable RecordingEngine m_engine;
};

// Paints the control without its children or what lies behind it, as it paints itself on
// screen: a painter made here would otherwise take no reading direction from the control, and
// lay out right-to-left text at the wrong end.
void PaintAlone(QWidget* widget, QPaintDevice* device)
{
    QPainter painter(device);
    painter.setLayoutDirection(widget->layoutDirection());
    widget->render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
}

// What a text box scrolls on purpose (a path, a message): its text is the user's, not ours.
bool ShowsUserText(const QWidget* widget)
{
    if (qobject_cast<const QLineEdit*>(widget)) {
        const QWidget* owner = widget->parentWidget();
        return !qobject_cast<const QAbstractSpinBox*>(owner) &&
               !qobject_cast<const QComboBox*>(owner);
    }
    return false;
}

// The page of a scroll area: rows below or beyond the bottom are scrolled to, not cut.
bool ScrollsDown(const QWidget* widget)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget;
}

QString NameOf(const QWidget* widget)
{
    if (!widget->objectName().isEmpty()) {
        return widget->objectName();
    }
    const QString kind = QLatin1String(widget->metaObject()->className());
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (!parent->objectName().isEmpty()) {
            return parent->objectName() + u'>' + kind;
        }
    }
    return kind;
}

// A menu or button caption as shown: "&&" is an ampersand, a single "&" marks the access key.
QString Shown(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The texts the control holds itself; an ellipsis the painting adds to none of them is a cut.
QStringList OwnTexts(const QWidget* widget)
{
    QStringList texts;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        texts << label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        texts << button->text();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
        }
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        texts << edit->text();
    }
    for (const QAction* action : widget->actions()) {
        texts << action->text();
    }
    if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
        texts << menu->title();
    }
    return texts;
}

// The text to name a cut by: a label's or button's whole caption (its runs may be words), or
// the run itself for what paints many texts (a menu, a list).
QString Caption(const QWidget* widget, const QString& run)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget);
        label && !label->text().isEmpty()) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
        button && !button->text().isEmpty()) {
        return Shown(button->text());
    }
    return run;
}

bool Elided(const Run& run, const QWidget* widget)
{
    if (!run.text.contains(kEllipsis)) {
        return false;
    }
    const QStringList own = OwnTexts(widget);
    return std::none_of(own.begin(), own.end(),
                        [](const QString& text) { return text.contains(kEllipsis); });
}

// Whether a is painted after b, over it: a child over its parent, a later sibling (or what lies
// in it) over an earlier one.
bool PaintedOver(const QWidget* a, const QWidget* b)
{
    if (b->isAncestorOf(a)) {
        return true;
    }
    if (a->isAncestorOf(b)) {
        return false;
    }
    const QWidget* aSide = a;
    while (aSide->parentWidget() && !aSide->parentWidget()->isAncestorOf(b)) {
        aSide = aSide->parentWidget();
    }
    const QWidget* common = aSide->parentWidget();
    if (!common) {
        return false;
    }
    const QWidget* bSide = b;
    while (bSide->parentWidget() != common) {
        bSide = bSide->parentWidget();
    }
    const QObjectList& order = common->children();
    return order.indexOf(const_cast<QWidget*>(aSide)) > order.indexOf(const_cast<QWidget*>(bSide));
}

QRectF InWindow(const QWidget* widget, const QWidget* window)
{
    return QRectF(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
}

// The part of the control that the window shows: its parents cut off what lies outside them.
QRectF ShownArea(const QWidget* widget, const QWidget* window)
{
    QRectF area = InWindow(widget, window);
    for (const QWidget* parent = widget; parent != window;) {
        parent = parent->parentWidget();
        area &= InWindow(parent, window);
    }
    return area;
}

// Whether the ink lies inside the rectangle (across only, for what scrolls down).
bool Inside(const QRectF& outer, const QRectF& ink, bool checkHeight = true)
{
    const bool across =
        ink.left() >= outer.left() - kInkSlack && ink.right() <= outer.right() + kInkSlack;
    const bool down =
        ink.top() >= outer.top() - kInkSlack && ink.bottom() <= outer.bottom() + kInkSlack;
    return across && (down || !checkHeight);
}

bool Overlap(const QRectF& a, const QRectF& b)
{
    const QRectF common = a & b;
    return common.width() > 1 && common.height() > 1;
}

QString Cut(const QWidget* widget, const QString& text, const QString& reason)
{
    return QStringLiteral("%1 \"%2\": %3").arg(NameOf(widget), text, reason);
}

// The room the style gives a button's caption: a push button's face inside its frame, the
// place right of a check box's or radio button's indicator.
QRect CaptionRoom(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(button)) {
        element = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<QRadioButton*>(button)) {
        element = QStyle::SE_RadioButtonContents;
    } else if (auto* push = qobject_cast<QPushButton*>(button)) {
        if (push->isFlat()) {
            option.features |= QStyleOptionButton::Flat;
        }
        if (push->autoDefault() || push->isDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
    }
    return button->style()->subElementRect(element, &option, button);
}

// The width and height the lines of a text take in the font, without access-key marks.
QSizeF TextSize(const QFont& font, const QWidget* device, const QString& text)
{
    const QFontMetricsF metrics(font, device);
    QSizeF size;
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines) {
        size.setWidth(std::max(size.width(), metrics.horizontalAdvance(line)));
    }
    size.setHeight(lines.size() * metrics.lineSpacing() - metrics.leading());
    return size;
}

QString Needs(qreal need, qreal room)
{
    return QStringLiteral("needs %1 px, has %2").arg(std::ceil(need)).arg(std::floor(room));
}

// What the style and the font say the control's text needs, against the room it has.
void CheckMeasures(QWidget* widget, QStringList& cuts)
{
    QStyle* style = widget->style();
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button && !button->text().isEmpty() &&
        (qobject_cast<QPushButton*>(button) || qobject_cast<QCheckBox*>(button) ||
         qobject_cast<QRadioButton*>(button))) {
        const QString text = Shown(button->text());
        const QRect room = CaptionRoom(button);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const QSizeF need = TextSize(button->font(), button, text) + QSizeF(icon, 0);
        if (need.width() > room.width() + kSlack) {
            cuts << Cut(button, text, Needs(need.width(), room.width()));
        } else if (need.height() > room.height() + kSlack && text.contains(u'\n')) {
            cuts << Cut(button, text,
                        QStringLiteral("needs %1 px in height, has %2")
                            .arg(std::ceil(need.height()))
                            .arg(room.height()));
        }
    } else if (auto* tool = qobject_cast<QToolButton*>(widget);
               tool && !tool->text().isEmpty() &&
               tool->toolButtonStyle() != Qt::ToolButtonIconOnly) {
        if (tool->sizeHint().width() > tool->width()) {
            cuts << Cut(tool, Shown(tool->text()), Needs(tool->sizeHint().width(), tool->width()));
        }
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull() &&
                                                     !label->text().isEmpty() &&
                                                     !Qt::mightBeRichText(label->text())) {
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        if (!label->wordWrap()) {
            const qreal need = TextSize(label->font(), label, label->text()).width();
            if (need > room.width() + kSlack) {
                cuts << Cut(label, label->text(), Needs(need, room.width()));
            }
        } else {
            // Wrapped: the lines it needs at its width against the lines its height holds.
            const QFontMetrics metrics = label->fontMetrics();
            const QRect laid = metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX / 2),
                                                    Qt::TextWordWrap, label->text());
            const int lines = std::max(1, qRound(qreal(laid.height()) / metrics.lineSpacing()));
            const int fit = std::max(1, qRound(qreal(room.height()) / metrics.lineSpacing()));
            if (lines > fit) {
                cuts << Cut(label, label->text(),
                            QStringLiteral("needs %1 lines, has room for %2").arg(lines).arg(fit));
            }
        }
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, combo);
        // The chosen entry is drawn from a pixel into the field and cut at its end; typed
        // text keeps two pixels clear at either side.
        const int room = field.width() - (combo->isEditable() ? 4 : 1);
        const QFontMetricsF metrics(combo->font(), combo);
        for (int i = 0; i < combo->count(); ++i) {
            const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
            const qreal need = icon + metrics.horizontalAdvance(combo->itemText(i));
            if (need > room + kSlack) {
                cuts << Cut(combo, combo->itemText(i), Needs(need, room));
            }
        }
    }
    if (auto* bar = qobject_cast<QTabBar*>(widget)) {
        const int space = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        const QFontMetricsF metrics(bar->font(), bar);
        for (int i = 0; i < bar->count(); ++i) {
            const QString text = Shown(bar->tabText(i));
            const qreal need = space + metrics.horizontalAdvance(text);
            if (need > bar->tabRect(i).width() + kSlack) {
                cuts << Cut(bar, text, Needs(need, bar->tabRect(i).width()));
            }
        }
        for (const QToolButton* scroll : bar->findChildren<QToolButton*>()) {
            if (scroll->isVisible()) {
                cuts << Cut(bar, QString(), QStringLiteral("the tabs do not all fit"));
                break;
            }
        }
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty()) {
        const int need = group->minimumSizeHint().width();
        if (need > group->width()) {
            cuts << Cut(group, group->title(), Needs(need, group->width()));
        }
    }
    if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        for (QAction* action : bar->actions()) {
            const QRect place = bar->actionGeometry(action);
            if (action->isVisible() && (place.isEmpty() || !bar->rect().contains(place))) {
                cuts << Cut(bar, Shown(action->text()), QStringLiteral("has no room in the bar"));
            }
        }
    }
}

// How much of a rectangle of the window a control paints over with its own pixels, from 0
// to 1; its children are not counted. Pictures of the controls are kept for the next asks.
class Covers
{
public:
    explicit Covers(QWidget* window) : m_window(window) {}
    qreal Share(QWidget* widget, const QRectF& inWindow)
    {
        auto found = m_pictures.find(widget);
        if (found == m_pictures.end()) {
            QImage picture(widget->size(), QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            PaintAlone(widget, &picture);
            found = m_pictures.insert(widget, picture);
        }
        const QImage& picture = *found;
        // The soft edge of the ink and of what lies next to it is no cover; a mark as small as
        // a colon keeps its pixels.
        QRectF inner = inWindow;
        if (inner.width() > 4) {
            inner.adjust(1, 0, -1, 0);
        }
        if (inner.height() > 4) {
            inner.adjust(0, 1, 0, -1);
        }
        const QRect area = inner.toAlignedRect();
        if (area.isEmpty()) {
            return 0;
        }
        const QRectF shown = ShownArea(widget, m_window);
        const QPoint origin = widget->mapTo(m_window, QPoint(0, 0));
        int covered = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QPoint at(x, y);
                if (shown.contains(QPointF(at) + QPointF(0.5, 0.5)) &&
                    qAlpha(picture.pixel(at - origin)) >= 128) {
                    ++covered;
                }
            }
        }
        return qreal(covered) / (area.width() * area.height());
    }

private:
    QWidget* m_window;
    QHash<QWidget*, QImage> m_pictures;
};

struct Painted
{
    QWidget* widget;
    Run run;
    QRectF ink; // in the window
};

} // namespace

QStringList TextCuts(QWidget* window)
{
    QList<QWidget*> shown{window};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->window() == window) {
            shown << widget;
        }
    }

    QStringList cuts;
    QList<Painted> painted;
    for (QWidget* widget : shown) {
        CheckMeasures(widget, cuts);
        if (ShowsUserText(widget)) {
            continue;
        }
        RecordingDevice device(widget);
        PaintAlone(widget, &device);
        const QPointF offset = InWindow(widget, window).topLeft();
        for (const Run& run : device.Runs()) {
            painted.append({widget, run, run.ink.translated(offset)});
        }
    }

    // What a control painted later paints over is not seen: wholly under it, a text is not
    // shown at all; partly under it, it is cut.
    Covers covers(window);
    const auto under = [&](const Painted& p, bool wholly) -> const QWidget* {
        for (QWidget* other : shown) {
            if (other == p.widget || other->isAncestorOf(p.widget) ||
                !PaintedOver(other, p.widget) || !Overlap(ShownArea(other, window), p.ink)) {
                continue;
            }
            // A copy of the same text drawn over it is its shadow's other half.
            if (Caption(other, QString()) == Caption(p.widget, p.run.text)) {
                continue;
            }
            const qreal share = covers.Share(other, p.ink);
            if (wholly ? share > 0.98 : share > 0) {
                return other;
            }
        }
        return nullptr;
    };

    QList<const Painted*> seen;
    for (const Painted& p : painted) {
        if (!under(p, true)) {
            seen << &p;
        }
    }
    for (const Painted* p : seen) {
        QWidget* widget = p->widget;
        const bool checkHeight = !ScrollsDown(widget);
        const QString text = Caption(widget, p->run.text);
        if (Elided(p->run, widget)) {
            cuts << Cut(widget, text, QStringLiteral("cut short to \"%1\"").arg(p->run.text));
            continue;
        }
        if (!Inside(QRectF(widget->rect()), p->run.ink, checkHeight)) {
            const QRectF room(widget->rect());
            const QRectF& ink = p->run.ink;
            const qreal out = std::max({room.left() - ink.left(), ink.right() - room.right(),
                                        checkHeight ? room.top() - ink.top() : 0.0,
                                        checkHeight ? ink.bottom() - room.bottom() : 0.0});
            cuts << Cut(widget, text,
                        QStringLiteral("%1 px outside its control").arg(std::ceil(out)));
            continue;
        }
        QString reason;
        for (const QWidget* parent = widget; parent != window && reason.isEmpty();) {
            parent = parent->parentWidget();
            if (!Inside(InWindow(parent, window), p->ink, checkHeight)) {
                reason = QStringLiteral("cut off by %1").arg(NameOf(parent));
            }
        }
        if (reason.isEmpty()) {
            if (const QWidget* cover = under(*p, false)) {
                reason = QStringLiteral("partly under %1").arg(NameOf(cover));
            }
        }
        if (reason.isEmpty()) {
            // Text into text, each pair once; a shadow copy of the same text lies under it on
            // purpose.
            for (const Painted* other : seen) {
                if (other->widget != widget && other > p &&
                    Caption(other->widget, other->run.text) != text &&
                    Overlap(other->ink, p->ink)) {
                    reason =
                        QStringLiteral("runs into %1 \"%2\"")
                            .arg(NameOf(other->widget), Caption(other->widget, other->run.text));
                    break;
                }
            }
        }
        if (!reason.isEmpty()) {
            cuts << Cut(widget, text, reason);
        }
    }
    cuts.removeDuplicates();
    return cuts;
}

QStringList MenuCuts(QMenu* menu)
{
    // Taken now: a menu that deletes itself on closing is gone once events run again.
    const QString title = menu->title().isEmpty() ? NameOf(menu) : Shown(menu->title());
    menu->popup(QPoint(0, 0));
    if (!QTest::qWaitForWindowExposed(menu)) {
        return {title + QStringLiteral(": the menu did not open")};
    }
    QStringList cuts = TextCuts(menu);
    QList<QMenu*> submenus;
    for (QAction* action : menu->actions()) {
        if (action->menu() && action->isVisible()) {
            submenus << action->menu();
        }
    }
    menu->close();
    for (QString& cut : cuts) {
        cut.prepend(title + QStringLiteral(": "));
    }
    for (QMenu* submenu : submenus) {
        for (const QString& cut : MenuCuts(submenu)) {
            cuts << title + QStringLiteral(" > ") + cut;
        }
    }
    return cuts;
}

} // namespace qv::test
