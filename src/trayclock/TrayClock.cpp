#include "TrayClock.h"

#include "common/Now.h"
#include "platform/ClockLibrary.h"
#include "platform/FullScreenWindow.h"
#include "platform/MessageBox.h"
#include "settings/OptionSwitches.h"
#include "settings/Settings.h"

#include <QAbstractButton>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>

namespace qv {
namespace {

int DecimalDigits(int value)
{
    return value >= 10 ? 2 : 1;
}

constexpr int kSecondMs = 1000;
constexpr qint64 kMinuteMs = 60 * 1000;
// The minute tick comes this long after the clock's own change, so it finds the new minute.
constexpr qint64 kAfterMinuteMs = 5;
// The second tick comes this long before the clock's change; the clock counts a request this
// close to its change as the change.
constexpr qint64 kBeforeSecondMs = 3;

// An option read every tick: from its box, kept so that no tick searches the window for it,
// or from the settings memory while the page is not built.
bool KeptChecked(const QAbstractButton* box, const char* name)
{
    return box ? box->isChecked() : OptionChecked(nullptr, name);
}

} // namespace

TTrayClock::TTrayClock(ClockLibrary* library, const char* skinsFolder, const char* colored,
                       TTrayClockHost host, QObject* parent)
    : QObject(parent), m_library(library), m_skinsFolder(skinsFolder), m_colored(colored),
      m_host(std::move(host))
{
    if (!m_host.fullScreen) {
        // Asked every second: the watch answers from what the X server last reported instead of
        // asking it each time.
        m_host.fullScreen = new TX11FullScreenWatch(this);
    }
    ControlsBuilt();
    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("ClockTimer"));
    m_clockTimer->setInterval(kSecondMs);
    // A minute-long wait may not end early: the tick would find the old minute.
    m_clockTimer->setTimerType(Qt::PreciseTimer);
    connect(m_clockTimer, &QTimer::timeout, this, &TTrayClock::ClockTimerTick);
}

void TTrayClock::ControlsBuilt()
{
    m_trayClockBox = Button("chbTrayClock");
    m_twelveHourBox = Button("chbEnglishTime");
}

bool TTrayClock::Checked(const char* name) const
{
    return OptionChecked(m_host.main, name);
}

void TTrayClock::SetChecked(const char* name, bool on)
{
    SetOptionChecked(m_host.main, name, on);
}

QAbstractButton* TTrayClock::Button(const char* name) const
{
    return m_host.main ? m_host.main->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
}

bool TTrayClock::IsOn() const
{
    return KeptChecked(m_trayClockBox, "chbTrayClock");
}

bool TTrayClock::LibraryReady() const
{
    return m_library && m_library->IsBound();
}

bool TTrayClock::Save()
{
    return !m_host.saveSettings || m_host.saveSettings();
}

void TTrayClock::RefreshTrayClock()
{
    if (!IsOn() || !m_library) {
        return;
    }
    m_library->Restart(m_host.main, m_skinsFolder);
    m_library->RepainClock();
    PaceClockTimer();
}

void TTrayClock::StartClockTimer()
{
    m_clockTimer->start();
    PaceClockTimer();
}

void TTrayClock::PaceClockTimer()
{
    if (!m_clockTimer->isActive()) {
        return;
    }
    // The clock reads the options from the file, so what it shows follows the last save.
    const TOptionValues& shown = SettingsMemory();
    const bool everySecond =
        IsOn() && (shown.ShowSeconds || shown.Blink || shown.Mode == 1 || m_uptimeCountdown > 0);
    const qint64 instant = CurrentMSecsSinceEpoch();
    if (everySecond) {
        // Just before each full second: the clock takes the request as its turn to the new
        // second, so its own timer and this one share one wake-up. Never less than half a
        // second ahead, or one second could count twice for the uptime display.
        qint64 toTick = kSecondMs - instant % kSecondMs - kBeforeSecondMs;
        if (toTick < kSecondMs / 2) {
            toTick += kSecondMs;
        }
        m_clockTimer->start(int(toTick));
        return;
    }
    // With the minutes only, nothing the tick does can change in between: the repaint, the
    // hour's width and the date all move on full minutes. A program idling all day should not
    // wake every second for nothing. (Every zone in use is offset by whole minutes, so the
    // minutes of universal time are those of local time.)
    const qint64 toNextMinute = kMinuteMs - instant % kMinuteMs;
    m_clockTimer->start(int(toNextMinute + kAfterMinuteMs));
}

void TTrayClock::SetTrayClockEnabled(bool on)
{
    // A pending uptime display goes on counting seconds once the clock is back.
    const auto paced = qScopeGuard([this] { PaceClockTimer(); });
    // The header box has changed already when its click arrives here.
    const bool wasOn = m_switchedOn.value_or(on);
    m_switchedOn = on;
    SetChecked("chbTrayClock", on);
    UpdateSkinOptions();
    // A refused save is already reported; the switch goes on regardless, or the user could be
    // left with neither a clock nor an icon to reach the program.
    Save();
    if (on && LibraryReady()) {
        m_library->SetClockTray30(m_host.main, -1, m_skinsFolder, m_colored);
        if (m_host.deleteTrayIcon) {
            m_host.deleteTrayIcon();
        }
        return;
    }
    if (m_library && !on) {
        m_library->KillHooks(m_host.main);
    }
    // Without a library there is no clock to stand in for the icon.
    if (m_host.showTrayIcon) {
        m_host.showTrayIcon();
    }
    // Where no panel shows icons, nothing of the program stays on screen: starting it again is
    // the way back, which the user would not guess. Said once; the switch itself is not refused.
    if (wasOn && !on && !m_toldHowToReturn && m_host.notificationAreaPresent &&
        !m_host.notificationAreaPresent()) {
        m_toldHowToReturn = true;
        ShowMessage(m_host.main,
                    tr("Start Quorvel again from the application menu to open this "
                       "window."),
                    QStringLiteral("Quorvel"), QMessageBox::Information);
    }
}

void TTrayClock::UpdateDateOptions()
{
    const QAbstractButton* upTime = Button("chbUpTime");
    const bool clock = !(upTime && upTime->isChecked());
    auto enable = [this](const char* name, bool on) {
        if (QAbstractButton* button = Button(name)) {
            button->setEnabled(on);
        }
    };
    auto checked = [this](const char* name) {
        const QAbstractButton* button = Button(name);
        return button && button->isChecked();
    };
    for (const char* name : {"chbShowDate", "chbEnglishTime", "chbWeekShow", "chbShowZero"}) {
        enable(name, clock);
    }
    const bool date = clock && checked("chbShowDate");
    enable("rbSmall", date);
    enable("rbLarge", date);
    const bool weekDay = clock && checked("chbWeekShow");
    enable("rbWeekName", weekDay);
    enable("rbWeekNumber", weekDay);
}

void TTrayClock::UpdateSkinOptions()
{
    if (!m_host.main) {
        return;
    }
    auto enable = [this](const char* name, bool on) {
        if (auto* control = m_host.main->findChild<QWidget*>(QLatin1String(name))) {
            control->setEnabled(on);
        }
    };
    enable("lbSkins", IsOn());
    const QAbstractButton* transparent = Button("chbTransparent");
    const bool opaque = !(transparent && transparent->isChecked());
    for (const char* name : {"chbGradient", "lbBackground1", "lbBackground2", "lbGradation",
                             "shpColor1", "shpColor2", "rbHorizontal", "rbVertical"}) {
        enable(name, opaque);
    }
    const QAbstractButton* borders = Button("chbBorders");
    const bool bordered = borders && borders->isChecked();
    enable("rbLowered", bordered);
    enable("rbRaised", bordered);
}

void TTrayClock::ToggleUptime()
{
    SetChecked("chbUpTime", !Checked("chbUpTime"));
    UpdateDateOptions();
    if (Save()) {
        RefreshTrayClock();
    }
}

void TTrayClock::ShowUptimeBriefly()
{
    if (Checked("chbUpTime")) {
        return;
    }
    m_uptimeCountdown = 5;
    SetChecked("chbUpTime", true);
    if (Save()) {
        RefreshTrayClock();
    }
    // The five ticks are seconds.
    PaceClockTimer();
}

void TTrayClock::ClockTimerTick()
{
    if (!IsOn()) {
        PaceClockTimer();
        return;
    }
    if (m_uptimeCountdown > 0 && --m_uptimeCountdown == 0) {
        SetChecked("chbUpTime", false);
        if (Save()) {
            RefreshTrayClock();
        }
    }
    // Nothing is drawn over a film or a game that fills the screen.
    if (m_library && !m_host.fullScreen->IsFullScreen()) {
        m_library->RepainClock();
    }
    // The clock grows or shrinks by a digit at 10 and at 0 (or 1 in 12-hour display); the
    // library then lays itself out anew.
    int hour = HourOf(Now());
    if (KeptChecked(m_twelveHourBox, "chbEnglishTime") && hour > 12) {
        hour -= 12;
    }
    if (DecimalDigits(hour) != DecimalDigits(m_lastHour)) {
        RefreshTrayClock();
    }
    m_lastHour = quint16(hour);
    PaceClockTimer();
}

void TTrayClock::SetOptionAndApply(const char* name, bool on, bool skinOption)
{
    SetChecked(name, on);
    if (skinOption) {
        UpdateSkinOptions();
    } else {
        UpdateDateOptions();
    }
    if (Save()) {
        RefreshTrayClock();
    }
}

bool TTrayClock::HandleMessage(int message, qintptr wParam)
{
    switch (message) {
    case kRandomSkin:
        if (m_host.randomSkin) {
            m_host.randomSkin();
        }
        return true;
    case kToggleUptime:
        ToggleUptime();
        return true;
    case kUptimeBriefly:
        ShowUptimeBriefly();
        return true;
    case kShowDate:
        SetOptionAndApply("chbShowDate", wParam == 1, false);
        return true;
    case kShowWeekDay:
        SetOptionAndApply("chbWeekShow", wParam == 1, false);
        return true;
    case kShowSeconds:
        SetOptionAndApply("chbShowSeconds", wParam == 1, false);
        return true;
    case kTwelveHour:
        SetOptionAndApply("chbEnglishTime", wParam == 1, false);
        return true;
    case kTransparent:
        SetOptionAndApply("chbTransparent", wParam == 1, true);
        return true;
    case kTrayClockOff:
        SetTrayClockEnabled(false);
        return true;
    case kToggleZone:
        SetChecked("chbShowTimeZone", !Checked("chbShowTimeZone"));
        if (Save()) {
            RefreshTrayClock();
        }
        return true;
    default:
        return false;
    }
}

void TTrayClock::NotificationAreaReturned()
{
    // Only what the user has switched on comes back: the clock, or else the icon.
    if (IsOn() && LibraryReady()) {
        m_library->SetClockTray30(m_host.main, -1, m_skinsFolder, m_colored);
        return;
    }
    if (m_host.deleteTrayIcon) {
        m_host.deleteTrayIcon();
    }
    if (m_host.showTrayIcon) {
        m_host.showTrayIcon();
    }
}

} // namespace qv
