// The program's side of the tray clock while it runs: switching it on and off in place of the
// notification-area icon, telling the library to take up changed options, the clock display
// options' enabled states, the one-second clock timer with its short uptime display, and the
// commands the clock sends back.
#pragma once

#include "TrayClockMessage.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QAbstractButton;
class QTimer;
class QWidget;

namespace qv {

class ClockLibrary;
class TFullScreenWatch;

// What the tray clock needs of the program around it.
struct TTrayClockHost
{
    // The main window: the window the library talks to, holding the option controls by name.
    QWidget* main = nullptr;
    // Writes every option to the settings file; false when the write was refused.
    std::function<bool()> saveSettings;
    std::function<void()> showTrayIcon;
    std::function<void()> deleteTrayIcon;
    // Whether a full-screen window is active (not owned); when not given, the desktop as the X
    // server reports it.
    TFullScreenWatch* fullScreen = nullptr;
    // Commands of other parts that the clock's messages reach.
    std::function<void()> randomSkin;
    // Whether the desktop has a notification area to show the icon in; when not given, it is
    // taken to have one.
    std::function<bool()> notificationAreaPresent;
};

class TTrayClock : public QObject
{
    Q_OBJECT
public:
    // Messages of the clock that change a display option (their numbers are the library's).
    enum Message
    {
        kRandomSkin = TrayClockMessages::kRandomSkin,
        kToggleUptime = TrayClockMessages::kToggleUptime,
        kUptimeBriefly = TrayClockMessages::kUptimeBriefly,
        kShowDate = TrayClockMessages::kShowDate,
        kShowWeekDay = TrayClockMessages::kShowWeekday,
        kShowSeconds = TrayClockMessages::kShowSeconds,
        kTwelveHour = TrayClockMessages::kTwelveHour,
        kTransparent = TrayClockMessages::kTransparent,
        kTrayClockOff = TrayClockMessages::kHideClock,
        kToggleZone = TrayClockMessages::kToggleZone,
    };

    // The buffers are handed to the library and must outlive this object.
    TTrayClock(ClockLibrary* library, const char* skinsFolder, const char* colored,
               TTrayClockHost host, QObject* parent = nullptr);

    // Switched on: the header box of the Skins page is checked.
    bool IsOn() const;
    // The library can draw a clock at all.
    bool LibraryReady() const;

    // Installs the clock and removes the icon, or the other way round; saves the options. On a
    // desktop without a notification area, the first switch-off tells the user, once, how to
    // get back to the program.
    void SetTrayClockEnabled(bool on);
    // Lets the library take up the settings file afresh and redraw, while the clock is on.
    void RefreshTrayClock();
    void UpdateDateOptions();
    void UpdateSkinOptions();
    void ToggleUptime();
    void ShowUptimeBriefly();
    // The display-option messages and those above; false for one it does not answer.
    bool HandleMessage(int message, qintptr wParam);
    // The notification area came back (the panel restarted): what belongs there is put back.
    void NotificationAreaReturned();

    // The clock timer, created stopped; start-up starts it once everything is in place. It
    // ticks just before each full second while the clock changes every second, else just after
    // each full minute: see PaceClockTimer.
    QTimer* ClockTimer() const { return m_clockTimer; }
    void StartClockTimer();
    void ClockTimerTick();
    // Sets the running timer's next tick for what the clock shows now. Every change of the
    // options passes through here.
    void PaceClockTimer();

    int UptimeCountdown() const { return m_uptimeCountdown; }

    // The option boxes were made (a page built after start-up): the timer takes them up.
    void ControlsBuilt();

private:
    QAbstractButton* Button(const char* name) const;
    // An on/off option by its control's name, from the control or, while it is not built,
    // from the settings memory.
    bool Checked(const char* name) const;
    void SetChecked(const char* name, bool on);
    void SetOptionAndApply(const char* name, bool on, bool skinOption);
    bool Save();

    ClockLibrary* m_library;
    const char* m_skinsFolder;
    const char* m_colored;
    TTrayClockHost m_host;
    QTimer* m_clockTimer = nullptr;
    // The boxes the clock timer reads every second, found once.
    QPointer<QAbstractButton> m_trayClockBox;
    QPointer<QAbstractButton> m_twelveHourBox;
    quint8 m_uptimeCountdown = 0;
    quint16 m_lastHour = 0;
    // What the last switch did; empty before the first (at start-up).
    std::optional<bool> m_switchedOn;
    bool m_toldHowToReturn = false;
};

} // namespace qv
