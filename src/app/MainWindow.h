// The main window: the program's settings dialog, hidden most of the time. Closing it only hides
// it; ExitProgram is the one way to end the program.
#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QStackedWidget;
class QSystemTrayIcon;
class QMenu;
class QTreeView;

namespace qv {

class ClockLibrary;
class TAlarms;
class TfrmOnAlarm;
struct TAlRecord;

class TfrmClock : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmClock(QWidget* parent = nullptr);
    ~TfrmClock() override;

    void SetClockLibrary(ClockLibrary* library) { m_clockLibrary = library; }
    // Shows the store's alarms, lets the master switch drive its check, and makes its due
    // alarms ring through AlarmFired on the notification window.
    void BindAlarmStore(TAlarms* store, TfrmOnAlarm* notificationWindow);

    // A due alarm rings: message window, sound, then file and power action (not when missed).
    void AlarmFired(QObject* sender, const TAlRecord& alarm);
    // The system clock was set or the zone changed: every alarm gets its due time anew,
    // unless the program itself set the clock.
    void TimeChanged();

    bool Exiting() const { return m_exiting; }
    void ExitProgram();
    void ShowMainWindow();

    // The notification-area icon stands in for the tray clock while that is off or missing.
    void ShowTrayIcon();
    void DeleteTrayIcon();
    bool TrayIconShown() const;

    // Opens the alarm editor: (true, 0) for a new alarm, (false, id) for a stored one.
    std::function<void(bool isNew, int alarmId)> ShowAlarmEditor;

    // Runs when the window is about to close, whether it hides or exits.
    std::function<void()> SaveSettings;
    // Runs when the window really closes at exit (after the last save).
    std::function<void()> OnFinalClose;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    QWidget* CreateAlarmsPage();
    void bNewClick();
    void bEditClick();

    ClockLibrary* m_clockLibrary = nullptr;
    TAlarms* m_alarmStore = nullptr;
    TfrmOnAlarm* m_frmOnAlarm = nullptr;
    bool m_exiting = false;
    QStackedWidget* m_pages = nullptr;
    QCheckBox* m_chbEnAlarms = nullptr;
    QTreeView* m_lvAlarms = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;
    QMenu* m_trayMenu = nullptr;
};

} // namespace qv
