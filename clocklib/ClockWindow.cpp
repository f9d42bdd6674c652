/*
 * Shows the clock in a frameless, always-on-top tool window. The window draws lines built by
 * MakeClockLines through ClockRenderer and passes the user's choices on as messages through the
 * Poster. Tick runs from a single-shot timer set to the next moment the display changes. Refresh,
 * asked from outside, reuses the span m_unchangedFrom..m_unchangedUntil to skip work. ShowLines
 * resizes, re-docks, re-masks and repaints only as far as the lines changed. The window docks in
 * the available area of a screen according to the saved ClockPlace and hides while the full-screen
 * watch reports a full-screen window. A left drag becomes a new saved place; a plain left click
 * runs the click action, and a right click opens the menu.
 */
#include "ClockWindow.h"

#include "ClockX11.h"
#include "TrayClockMessage.h"
#include "common/DateTimeSettingsPrograms.h"
#include "common/Now.h"
#include "platform/FullScreenWindow.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>

namespace qv::clocklib {
namespace {

// A timer may wake a few milliseconds before the moment it was set for; the new content is
// shown then all the same, or the display would lag a whole period.
constexpr qint64 kEarlyWakeMs = 10;

namespace M = TrayClockMessages;

// DateTimeSettings starts a program in LeftClick instead of posting, so it maps to 0 here.
int MessageForClick(ClickAction action)
{
    switch (action) {
    case ClickAction::ShowMainWindow:
        return M::kShowMainWindow;
    case ClickAction::RandomSkin:
        return M::kRandomSkin;
    case ClickAction::ToggleUptime:
        return M::kToggleUptime;
    case ClickAction::UptimeBriefly:
        return M::kUptimeBriefly;
    case ClickAction::Calendar:
        return M::kShowCalendar;
    case ClickAction::ToggleZone:
        return M::kToggleZone;
    case ClickAction::FastMenu:
        return M::kFastMenu;
    case ClickAction::DateTimeSettings:
        break;
    }
    return 0;
}

// Twelve-hour when the locale's short format holds an AM/PM letter or a lowercase h. It gives the
// menu's check state when the settings leave the choice open.
bool LocaleUsesTwelveHours()
{
    const QString format = QLocale().timeFormat(QLocale::ShortFormat);
    return format.contains(u'a', Qt::CaseInsensitive) || format.contains(u'h');
}

} // namespace

ClockWindow::ClockWindow(Poster poster, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                          Qt::WindowDoesNotAcceptFocus),
      m_poster(std::move(poster))
{
    setObjectName(QStringLiteral("trayClock"));
    setWindowTitle(tr("Quorvel clock"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);

    m_tickTimer.setObjectName(QStringLiteral("tickTimer"));
    m_tickTimer.setParent(this);
    // Single-shot because the distance to the next change varies: each Tick arms the timer anew.
    m_tickTimer.setSingleShot(true);
    m_tickTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_tickTimer, &QTimer::timeout, this, &ClockWindow::Tick);

    // CheckFullScreen ignores these signals until Start has run.
    m_watch = new TX11FullScreenWatch(this);
    connect(m_watch, &TFullScreenWatch::Changed, this, &ClockWindow::CheckFullScreen);

    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &ClockWindow::FollowScreens);
    connect(qApp, &QGuiApplication::screenAdded, this, &ClockWindow::FollowScreens);
    connect(qApp, &QGuiApplication::screenRemoved, this, &ClockWindow::FollowScreens);
    // Connects the screens present at startup and docks once.
    FollowScreens();
}

ClockWindow::~ClockWindow()
{
    // The menu is a child with WA_DeleteOnClose and may already be gone. The QPointer is then
    // null, and deleting null does nothing.
    delete m_menu.data();
}

QString ClockWindow::Text() const
{
    if (m_lines.separatorsShown) {
        return m_lines.time;
    }
    QString text = m_lines.time;
    // In the blink phase every character IsSeparator accepts becomes a space, so the text keeps
    // its length.
    for (QChar& c : text) {
        if (IsSeparator(c)) {
            c = u' ';
        }
    }
    return text;
}

void ClockWindow::ApplySettings(const ClockSettings& settings, const QString& skinsFolder)
{
    m_settings = settings;
    m_renderer.SetLook(LoadSkin(skinsFolder, settings.skinName), settings);
    m_place = ReadPlace();
    m_compositor = CompositorRunning();
    // Skin and options change what is drawn and where, so the place and compositor state are read
    // again. Clearing m_linesValid makes the next Refresh or Tick build and show the lines even if
    // they are equal.
    m_linesValid = false;
}

void ClockWindow::Start()
{
    // Setting m_started enables CheckFullScreen and the early-wake Tick in Refresh. Tick sizes the
    // window for the current lines before Dock places it.
    m_started = true;
    Tick();
    Dock();
    CheckFullScreen();
}

void ClockWindow::Refresh()
{
    // The program asks every second; between two changes of the display there is nothing to
    // work out. A clock set back or forth lands outside the span and is shown at once.
    const qint64 instant = CurrentMSecsSinceEpoch();
    if (m_linesValid && instant >= m_unchangedFrom && instant < m_unchangedUntil) {
        // A program that asks a moment before the change turns the clock itself, and the
        // clock's own timer moves on to the next change: the process wakes once a second,
        // not twice.
        if (m_started && !m_hiddenForFullScreen && m_unchangedUntil - instant <= kEarlyWakeMs) {
            Tick();
        }
        return;
    }
    const QDateTime now = CurrentLocalDateTime();
    const qint64 uptime = SystemUptimeMs();
    // Unlike Tick, this path never arms the timer.
    ShowLines(MakeClockLines(m_settings, now, uptime));
    m_unchangedFrom = now.toMSecsSinceEpoch();
    // The span runs from the instant read to the next change MsToNextChange reports for these
    // settings.
    m_unchangedUntil = m_unchangedFrom + MsToNextChange(m_settings, now, uptime);
}

QImage ClockWindow::Picture()
{
    return m_renderer.Render(m_lines);
}

void ClockWindow::Tick()
{
    const QDateTime start = CurrentLocalDateTime();
    QDateTime now = start;
    qint64 uptime = SystemUptimeMs();
    qint64 toNext = MsToNextChange(m_settings, now, uptime);
    // When woken within kEarlyWakeMs of a change, the clock shows the coming lines now and waits
    // for the change after that one. With toNext at 4 ms and MsToNextChange giving 1000 from
    // there, the timer is set to 1004 ms.
    if (toNext <= kEarlyWakeMs) {
        now = now.addMSecs(toNext);
        uptime += toNext;
        toNext += MsToNextChange(m_settings, now, uptime);
    }
    ShowLines(MakeClockLines(m_settings, now, uptime));
    // Woken a moment early, the coming lines already stand from now on.
    m_unchangedFrom = start.toMSecsSinceEpoch();
    m_unchangedUntil = m_unchangedFrom + toNext;
    if (!m_hiddenForFullScreen) {
        // While the clock is hidden for full screen the timer stays off; CheckFullScreen calls
        // Tick again on return.
        m_tickTimer.start(int(toNext));
    }
}

void ClockWindow::ShowLines(const ClockLines& lines)
{
    // Equal lines leave nothing to redraw, unless ApplySettings cleared m_linesValid.
    if (m_linesValid && lines == m_lines) {
        return;
    }
    const ClockLines before = m_lines;
    const bool hadLines = m_linesValid;
    m_lines = lines;
    m_linesValid = true;
    const QSize size = m_renderer.SizeFor(lines);
    const bool resized = size != this->size();
    // Only a new size moves the window, because Dock places it by its size.
    if (resized) {
        setFixedSize(size);
        Dock();
    }
    // Without a background picture the shape follows the drawn text, which changes with the
    // digits, so the mask is redone on each change.
    if (resized || !m_renderer.HasBackground()) {
        UpdateMask();
    }
    // A partial repaint needs an unchanged size, earlier lines to compare against, and a
    // background picture.
    if (resized || !hadLines || !m_renderer.HasBackground()) {
        update();
    } else {
        // Most ticks change a digit or two; the rest of the clock stays as it is on screen.
        update(m_renderer.ChangedArea(size, before, lines));
    }
}

void ClockWindow::UpdateMask()
{
    // Without a compositor translucent pixels would show black: the window's shape follows
    // what is drawn instead.
    if (m_compositor) {
        if (!mask().isEmpty()) {
            clearMask();
        }
        return;
    }
    const QImage picture = m_renderer.Render(m_lines);
    // Each pixel falls inside or outside the shape by its alpha, with dithering for partly
    // transparent pixels.
    setMask(QBitmap::fromImage(picture.createAlphaMask(Qt::ThresholdAlphaDither)));
}

void ClockWindow::Dock()
{
    if (m_dragging) {
        return; // the user places it; the place is taken up when the drag ends
    }
    const QScreen* screen = nullptr;
    // The screen holding the saved anchor point is used, falling back to the primary screen when
    // there is no place or the point lies on no screen.
    if (m_place) {
        screen = QGuiApplication::screenAt(m_place->anchor);
    }
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        // With no screen at all, the window stays where it is.
        return;
    }
    move(TopLeftFor(screen->availableGeometry(), size(), m_place));
}

void ClockWindow::FollowScreens()
{
    // UniqueConnection lets this run on every screen change without doubling the connections of
    // screens already seen.
    for (QScreen* screen : QGuiApplication::screens()) {
        connect(screen, &QScreen::availableGeometryChanged, this, &ClockWindow::Dock,
                Qt::UniqueConnection);
        connect(screen, &QScreen::geometryChanged, this, &ClockWindow::Dock, Qt::UniqueConnection);
    }
    Dock();
}

void ClockWindow::ShowWindow()
{
    if (isVisible()) {
        return;
    }
    // winId() creates the native window first, so the X11 properties can be set before show() maps
    // it.
    winId();
    MarkAsDesktopAccessory(this);
    show();
}

void ClockWindow::CheckFullScreen()
{
    if (!m_started) {
        return;
    }
    const bool fullScreen = m_watch->IsFullScreen();
    if (fullScreen) {
        // Ticking stops while the clock is hidden; the Tick run on return restarts it.
        m_hiddenForFullScreen = true;
        m_tickTimer.stop();
        hide();
    } else if (m_hiddenForFullScreen || !isVisible()) {
        const bool wasHidden = m_hiddenForFullScreen;
        m_hiddenForFullScreen = false;
        ShowWindow();
        if (wasHidden) {
            Tick();
        }
    }
}

void ClockWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_renderer.Paint(painter, size(), m_lines);
}

void ClockWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A press only records where it began; mouseMoveEvent decides whether it becomes a drag.
        m_pressGlobal = event->globalPosition().toPoint();
        m_pressTopLeft = pos();
        m_dragging = false;
    }
    QWidget::mousePressEvent(event);
}

void ClockWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressGlobal && event->buttons().testFlag(Qt::LeftButton)) {
        const QPoint moved = event->globalPosition().toPoint() - *m_pressGlobal;
        // Moves within the platform's drag distance still count as a click on release.
        if (!m_dragging && moved.manhattanLength() > QApplication::startDragDistance()) {
            m_dragging = true;
        }
        if (m_dragging) {
            move(m_pressTopLeft + moved);
        }
    }
    QWidget::mouseMoveEvent(event);
}

void ClockWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_pressGlobal) {
        m_pressGlobal.reset();
        if (m_dragging) {
            m_dragging = false;
            const QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
            if (!screen) {
                screen = QGuiApplication::primaryScreen();
            }
            if (screen) {
                const QRect area = screen->availableGeometry();
                // The place comes from the screen under the window's centre. It is taken from the
                // rectangle TopLeftFor gives for the dropped position, so the saved place
                // describes the spot Dock then moves the clock to.
                m_place = PlaceOf(
                    QRect(TopLeftFor(area, size(), PlaceOf(frameGeometry(), area)), size()), area);
                WritePlace(*m_place);
                Dock();
            }
        } else if (rect().contains(event->position().toPoint())) {
            LeftClick();
        }
    } else if (event->button() == Qt::RightButton && rect().contains(event->position().toPoint())) {
        ShowMenu(event->globalPosition().toPoint());
    }
    QWidget::mouseReleaseEvent(event);
}

void ClockWindow::LeftClick()
{
    if (m_settings.click == ClickAction::DateTimeSettings) {
        // Started on its own with fixed arguments; no shell sees them.
        if (const auto program = InstalledDateTimeSettingsProgram()) {
            QProcess::startDetached(program->program, program->arguments, QDir::homePath());
        }
        return;
    }
    m_poster(MessageForClick(m_settings.click), 0);
}

void ClockWindow::ShowMenu(const QPoint& globalPos)
{
    // Any menu left open by an earlier right click is deleted first. m_menu turns null by itself
    // once a menu closes and deletes itself.
    delete m_menu.data();
    auto* menu = new QMenu(this);
    m_menu = menu;
    menu->setObjectName(QStringLiteral("clockMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);

    const auto add = [&](const char* name, const QString& text, int message) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, [this, message] { m_poster(message, 0); });
        return action;
    };
    // A check item shows the state the settings file holds; choosing it asks for the opposite.
    const auto addCheck = [&](const char* name, const QString& text, int message, bool on) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        action->setChecked(on);
        connect(action, &QAction::triggered, this,
                [this, message, on] { m_poster(message, on ? 0 : 1); });
        return action;
    };

    QAction* show = add("pmiShow", tr("Show Quorvel"), M::kShowMainWindow);
    menu->setDefaultAction(show);
    add("pmiNewAlarm", tr("New alarm..."), M::kNewAlarm);
    add("pmiCalendar", tr("Calendar"), M::kShowCalendar);
    add("pmiAdjustTime", tr("Adjust time..."), M::kAdjustTime);
    add("pmiFastMenu", tr("Fast menu"), M::kFastMenu);
    menu->addSeparator();
    addCheck("pmiShowDate", tr("Show date"), M::kShowDate, m_settings.showDate);
    addCheck("pmiShowWeekday", tr("Show day of the week"), M::kShowWeekday, m_settings.weekShow);
    addCheck("pmiShowSeconds", tr("Show seconds"), M::kShowSeconds, m_settings.showSeconds);
    // With no twelve-hour choice set, the check shows what the locale uses.
    addCheck("pmiTwelveHour", tr("12-hour format"), M::kTwelveHour,
             m_settings.twelveHour.value_or(LocaleUsesTwelveHours()));
    add("pmiToggleUptime", tr("Time / up-time"), M::kToggleUptime);
    add("pmiUptimeBriefly", tr("Up-time for 5 seconds"), M::kUptimeBriefly);
    add("pmiToggleZone", tr("Show/hide time zone"), M::kToggleZone);
    menu->addSeparator();
    add("pmiRandomSkin", tr("Random skin"), M::kRandomSkin);
    addCheck("pmiTransparent", tr("Transparent background"), M::kTransparent,
             m_settings.transparent);
    add("pmiHideClock", tr("Hide the tray clock"), M::kHideClock);
    menu->addSeparator();
    add("pmiExit", tr("Exit"), M::kExit);

    menu->popup(globalPos);
}

void ClockWindow::closeEvent(QCloseEvent* event)
{
    // The clock goes away when the program removes it, not when the desktop asks.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace qv::clocklib
