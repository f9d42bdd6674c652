#include "CalendarWindow.h"

#include "CalendarSkins.h"
#include "HitArea.h"
#include "SkinRendering.h"
#include "common/Now.h"
#include "platform/Compositing.h"
#include "platform/MessageBox.h"

#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QWindow>

namespace qv {
namespace {

struct TransparencyEntry
{
    const char* name;
    const char* caption;
    int alpha;
};
constexpr TransparencyEntry kTransparency[] = {
    {"imn0", "0%", 255},   {"imn20", "20%", 204}, {"imn40", "40%", 153},
    {"imn60", "60%", 102}, {"imn80", "80%", 51},
};

// Where the desktop cannot blend, half-transparent edges are cut off rather than shown over
// black.
constexpr int kSolidAlpha = 128;

QAction* NamedAction(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

// Menu captions are the names exactly: an ampersand is shown, not taken as an access key.
QString Caption(const QString& name)
{
    QString text = name;
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace

TfrmCalendar2::TfrmCalendar2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("frmCalendar2"));
    setWindowTitle(tr("Calendar"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);

    m_imgLeft = new THitArea(QStringLiteral("imgLeft"), this);
    m_imgToday = new THitArea(QStringLiteral("imgToday"), this);
    m_imgRight = new THitArea(QStringLiteral("imgRight"), this);
    m_imgClose = new THitArea(QStringLiteral("imgClose"), this);
    connect(m_imgLeft, &THitArea::MouseUp, this, [this] { StepMonth(-1); });
    connect(m_imgRight, &THitArea::MouseUp, this, [this] { StepMonth(+1); });
    connect(m_imgToday, &THitArea::MouseUp, this, [this] { GotoToday(); });
    connect(m_imgClose, &THitArea::Clicked, this, &TfrmCalendar2::imgCloseClick);

    BuildMenu();

    const QDate today = CurrentDateTime().date();
    CalendarYear = today.year();
    CalendarMonth = today.month();
}

TfrmCalendar2::~TfrmCalendar2() = default;

void TfrmCalendar2::BuildMenu()
{
    m_pmCalendar = new QMenu(this);
    m_pmCalendar->setObjectName(QStringLiteral("pmCalendar"));

    connect(NamedAction(m_pmCalendar, "mniToday", tr("Goto Today")), &QAction::triggered, this,
            [this] { GotoToday(); });
    m_pmCalendar->addSeparator();

    m_imnSkins = m_pmCalendar->addMenu(tr("Skins"));
    m_imnSkins->setObjectName(QStringLiteral("imnSkinsMenu"));
    m_imnSkins->menuAction()->setObjectName(QStringLiteral("imnSkins"));
    // Each entry's tip says where its folder is.
    m_imnSkins->setToolTipsVisible(true);
    m_skinGroup = new QActionGroup(this);
    m_skinGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    connect(m_skinGroup, &QActionGroup::triggered, this, &TfrmCalendar2::inmSkinsClick);

    QMenu* transparent = m_pmCalendar->addMenu(tr("Transparent"));
    transparent->setObjectName(QStringLiteral("imnTransparentMenu"));
    auto* transparency = new QActionGroup(this);
    for (const TransparencyEntry& entry : kTransparency) {
        QAction* item = NamedAction(transparent, entry.name, QLatin1String(entry.caption));
        item->setCheckable(true);
        transparency->addAction(item);
        connect(item, &QAction::triggered, this, &TfrmCalendar2::imn0Click);
        m_transparency.append(item);
    }
    m_transparency.first()->setChecked(true);
    m_pmCalendar->addSeparator();

    auto* weekStart = new QActionGroup(this);
    QAction* sunday = NamedAction(m_pmCalendar, "imnSunday", tr("Start of week Sunday"));
    QAction* monday = NamedAction(m_pmCalendar, "imnMonday", tr("Start of week Monday"));
    for (QAction* item : {sunday, monday}) {
        item->setCheckable(true);
        weekStart->addAction(item);
    }
    sunday->setChecked(true);
    // Loading the options checks one of the two; only a choice in the menu redraws.
    connect(monday, &QAction::toggled, this, [this](bool on) { IsMonFirst = on; });
    connect(sunday, &QAction::triggered, this, [this] {
        IsMonFirst = false;
        RenderCalendar(CalendarSkin);
    });
    connect(monday, &QAction::triggered, this, [this] {
        IsMonFirst = true;
        RenderCalendar(CalendarSkin);
    });
    m_pmCalendar->addSeparator();

    m_mniCalOnTop = NamedAction(m_pmCalendar, "mniCalOnTop", tr("Always on top"));
    m_mniCalOnTop->setCheckable(true);
    m_mniCalOnTop->setChecked(true);
    connect(m_mniCalOnTop, &QAction::triggered, this, &TfrmCalendar2::mniCalOnTopClick);
    m_pmCalendar->addSeparator();

    connect(NamedAction(m_pmCalendar, "imnClose", tr("Close")), &QAction::triggered, this,
            &TfrmCalendar2::imgCloseClick);
}

void TfrmCalendar2::ListCalendarSkins(const QString& folder)
{
    const QString withSlash = folder.endsWith(u'/') ? folder : folder + u'/';
    const QList<TSkinFolder> skins = ListCalendarSkinFolders(withSlash);
    for (const TSkinFolder& skin : skins) {
        AddSkinMenuItem(skin.name);
        QAction* entry = m_skinGroup->actions().constLast();
        entry->setToolTip(QDir::toNativeSeparators(skin.path));
        // Another folder of the same name is the one drawn: this entry could only draw that.
        if (!skin.drawn) {
            entry->setEnabled(false);
            entry->setToolTip(tr("%1\nNot used: the skin of the same name in %2 is drawn")
                                  .arg(QDir::toNativeSeparators(skin.path),
                                       QDir::toNativeSeparators(CalendarSkinFolder(skin.name))));
        }
    }
}

void TfrmCalendar2::AddSkinMenuItem(const QString& name)
{
    QAction* entry = m_imnSkins->addAction(Caption(name));
    entry->setData(name);
    m_skinGroup->addAction(entry);
}

void TfrmCalendar2::CheckSkinMenuItem(const QString& name)
{
    for (QAction* entry : m_skinGroup->actions()) {
        if (entry->data().toString() == name && entry->isEnabled()) {
            entry->setCheckable(true);
            entry->setChecked(true);
        }
    }
}

void TfrmCalendar2::inmSkinsClick(QAction* entry)
{
    entry->setCheckable(true);
    entry->setChecked(true);
    CalendarSkin = entry->data().toString();
    RenderCalendar(CalendarSkin);
    if (SaveSettings) {
        SaveSettings();
    }
}

int TfrmCalendar2::ConstantAlpha() const
{
    for (int i = 0; i < m_transparency.size(); ++i) {
        if (m_transparency[i]->isChecked()) {
            return kTransparency[i].alpha;
        }
    }
    return 255;
}

void TfrmCalendar2::ShowCalendar()
{
    // Shown with nothing drawn, the window would be an invisible box on the desktop that still
    // takes clicks; the message has already told the user what is wrong.
    if (!isVisible() && !RenderCalendar(CalendarSkin) && m_shown.isNull()) {
        return;
    }
    ApplyOnTop();
    show();
    // Brought in front once even when it is not kept there.
    raise();
    activateWindow();
}

void TfrmCalendar2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TfrmCalendar2::FormShow()
{
    // A tool window has no taskbar button and no owner, so only the band is left to set.
    ApplyOnTop();
}

void TfrmCalendar2::ApplyOnTop()
{
    const bool onTop = m_mniCalOnTop->isChecked();
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) {
        return;
    }
    const bool visible = isVisible();
    const QPoint place = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    move(place);
    if (visible) {
        show();
    }
}

void TfrmCalendar2::mniCalOnTopClick()
{
    ApplyOnTop();
}

void TfrmCalendar2::ReleaseCalendarImages()
{
    m_skinPicture = QImage();
    m_skinImage = QImage();
}

void TfrmCalendar2::LoadCalendarStyle(const QString& name, TCalendarStyle& style)
{
    style = ReadCalendarStyle(SkinConfigPath(name));
    // The areas lie over what the picture draws for them, mirrored with it right to left.
    const QRect picture(QPoint(0, 0), m_skinPicture.size());
    const auto place = [this, &picture](THitArea* area, const QRect& where) {
        area->setGeometry(QStyle::visualRect(layoutDirection(), picture, where));
    };
    place(m_imgLeft, style.ButBack);
    place(m_imgToday, style.ButCenter);
    place(m_imgRight, style.ButForw);
    place(m_imgClose, style.ButClose);
}

bool TfrmCalendar2::RenderCalendar(const QString& name)
{
    ReleaseCalendarImages();
    const QString picturePath = SkinPicturePath(name);
    if (!QFileInfo(picturePath).isFile()) {
        ShowMessage(this, tr("File: %1 Not found").arg(picturePath), tr("Error"),
                    QMessageBox::Information);
        return false;
    }
    QString problem;
    const QImage picture = ReadSkinPicture(picturePath, &problem);
    if (picture.isNull()) {
        ShowMessage(this, tr("File: %1").arg(picturePath) + problem, tr("Error"),
                    QMessageBox::Warning);
        return false;
    }
    m_skinPicture = picture;
    TCalendarStyle style;
    LoadCalendarStyle(name, style);
    m_skinImage =
        RenderSkinImage(m_skinPicture, PictureHasAlphaChannel(picturePath), style, CalendarYear,
                        CalendarMonth, IsMonFirst, CurrentDateTime().date(), layoutDirection());
    setWindowOpacity(ConstantAlpha() / 255.0);
    setFixedSize(m_skinImage.size());
    ShowImage(m_skinImage);
    return true;
}

void TfrmCalendar2::ShowImage(const QImage& premultiplied)
{
    m_shown = premultiplied;
    // Input falls through wherever nothing is drawn; a desktop that cannot blend gets the shape
    // itself cut from the picture instead of black corners.
    if (CompositingActive()) {
        m_painted = m_shown;
        setMask(AlphaRegion(m_shown, 1));
    } else {
        m_painted = OpaqueCopy(m_shown);
        setMask(AlphaRegion(m_shown, kSolidAlpha));
    }
    update();
}

void TfrmCalendar2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    if (!m_painted.isNull()) {
        painter.drawImage(0, 0, m_painted);
    }
}

void TfrmCalendar2::StepMonth(int delta)
{
    QDate month = QDate(CalendarYear, CalendarMonth, 1).addMonths(delta);
    CalendarYear = month.year();
    CalendarMonth = month.month();
    RenderCalendar(CalendarSkin);
}

void TfrmCalendar2::GotoToday()
{
    const QDate today = CurrentDateTime().date();
    CalendarYear = today.year();
    CalendarMonth = today.month();
    RenderCalendar(CalendarSkin);
}

void TfrmCalendar2::imn0Click()
{
    RenderCalendar(CalendarSkin);
    if (SaveSettings) {
        SaveSettings();
    }
}

void TfrmCalendar2::imgCloseClick()
{
    hide();
    ReleaseCalendarImages();
}

void TfrmCalendar2::mousePressEvent(QMouseEvent* event)
{
    // The right button opens the menu; any other one drags the window from anywhere.
    if (event->button() == Qt::RightButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    if (windowHandle() && windowHandle()->startSystemMove()) {
        return;
    }
    // No window manager to move it: follow the mouse ourselves.
    m_dragging = true;
    m_dragOffset = event->globalPosition().toPoint() - pos();
}

void TfrmCalendar2::mouseMoveEvent(QMouseEvent* event)
{
    // A release that never arrived (a grab taken by someone else) ends the drag too.
    if (m_dragging && event->buttons() == Qt::NoButton) {
        m_dragging = false;
    }
    if (m_dragging) {
        move(event->globalPosition().toPoint() - m_dragOffset);
    }
    event->accept();
}

void TfrmCalendar2::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging && event->buttons() == Qt::NoButton) {
        m_dragging = false;
    }
    event->accept();
}

void TfrmCalendar2::keyReleaseEvent(QKeyEvent* event)
{
    // Holding a key down repeats presses, but it is let go only once.
    if (event->isAutoRepeat()) {
        return;
    }
    // The arrow that points the way the weeks run goes on to the next month: left, when they
    // run right to left.
    const int forward = isRightToLeft() ? Qt::Key_Left : Qt::Key_Right;
    const int back = isRightToLeft() ? Qt::Key_Right : Qt::Key_Left;
    if (event->key() == forward) {
        StepMonth(+1);
    } else if (event->key() == back) {
        StepMonth(-1);
    } else {
        QWidget::keyReleaseEvent(event);
    }
}

void TfrmCalendar2::contextMenuEvent(QContextMenuEvent* event)
{
    m_pmCalendar->popup(event->globalPos());
}

} // namespace qv
