// The main window: the program's settings dialog, hidden most of the time. Closing it only hides
// it; ExitProgram is the one way to end the program.
#pragma once

#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QSystemTrayIcon;
class QTimer;
class QTreeView;

namespace qv {

class ClockLibrary;
class TAlarms;
class TAlarmsPage;
class TLauncher;
class TMenuButton;
class TTimePage;
class TTabPicture;
class TfrmOnAlarm;
struct TAlRecord;

class TfrmClock : public QWidget
{
    Q_OBJECT
public:
    // Pages as SelectPage numbers them.
    enum Page
    {
        PageOptions = 1,
        PageSkins = 2,
        PageAlarms = 3,
        PageAbout = 4
    };
    enum class OptionsTab
    {
        Date,
        Zone,
        Time
    };

    // When the menu, the menu panel and the pages are made: at once, or the first time the
    // window is shown. A program that idles all day in the notification area need not carry
    // them until someone looks; until then their options live in the settings memory.
    enum class PageBuild
    {
        Now,
        OnFirstShow
    };

    explicit TfrmClock(QWidget* parent = nullptr, PageBuild build = PageBuild::Now);
    ~TfrmClock() override;

    // Makes the pages that are not made yet; nothing when all exist.
    void BuildPages();
    bool PagesBuilt() const { return m_pages != nullptr; }
    // Runs once the pages have been made, with the window, so that their controls can be
    // filled and connected.
    std::function<void(QWidget* window)> OnPagesBuilt;

    void SetClockLibrary(ClockLibrary* library) { m_clockLibrary = library; }
    // Documents, addresses and programs the window opens for the user; the desktop's by default.
    void SetLauncher(TLauncher* launcher);
    // Shows the store's alarms, lets the master switch drive its check, and makes its due
    // alarms ring through AlarmFired on the notification window.
    void BindAlarmStore(TAlarms* store, TfrmOnAlarm* notificationWindow);

    // A due alarm rings: message window, sound, then file and power action (not when missed).
    void AlarmFired(QObject* sender, const TAlRecord& alarm);
    // The system clock was set by stepMs: every alarm gets its due time anew, unless the
    // program itself set the clock or the step was too small to be a new time of day.
    void TimeChanged(qint64 stepMs);
    // The time zone changed: every alarm gets its due time anew in the new zone.
    void ZoneChanged();

    bool Exiting() const { return m_exiting; }
    void ExitProgram();
    // Shows the window on the Date/Time tab of the Options page, in front of the others.
    void ShowMainWindow();
    // "OK": saves, lets the tray clock take up the options, hides. A refused save stops it
    // there, with the window still open.
    void bOKClick();

    // Pages and tabs.
    void SelectPage(int page);
    Page CurrentPage() const;
    // The page whose menu button is chosen (Options, Alarms or Skins), 0 when none is.
    int ActivePage() const;
    void ShowDateTab();
    void ShowZoneTab();
    void ShowTimeTab();
    OptionsTab CurrentTab() const { return m_tab; }
    // Atomic clock: the window shown on the Options page's time tab.
    void ShowAtomicClock();

    // Commands of the menus.
    void OpenHelp();
    void OpenSupport();
    void OpenWebPage();
    // Starts the desktop's own date and time settings, the first one installed.
    void OpenDateTimeProperties();
    // "Restore Base": the open dialog, then RestoreBase with a file that exists.
    void RestoreBaseClick();
    void PopupFastMenu();
    void NewAlarm();

    // The notification-area icon stands in for the tray clock while that is off or missing.
    void ShowTrayIcon();
    void DeleteTrayIcon();
    bool TrayIconShown() const;
    QSystemTrayIcon* TrayIcon() const { return m_trayIcon; }
    QMenu* TrayMenu() const { return m_trayMenu; }
    QMenu* FastMenu() const { return m_fastMenu; }

    TAlarmsPage* AlarmsPage() const { return m_alarmsPage; }
    QTimer* TimerAtom() const { return m_timerAtom; }
    // The Atomic Clock tab: time server, clock adjustment and its timers.
    TTimePage* TimePage() const { return m_timePage; }

    // The skin the tray clock shows.
    QString CurrentSkinName = QStringLiteral("Gold");

    // Opens the alarm editor: (true, 0) for a new alarm, (false, id) for a stored one.
    std::function<void(bool isNew, int alarmId)> ShowAlarmEditor;

    // Runs when the window is about to close, whether it hides or exits, and for "OK". False
    // when the write was refused, which it has reported to the user already.
    std::function<bool()> SaveSettings;
    // Runs when the window really closes at exit (after the last save).
    std::function<void()> OnFinalClose;

    // Routines of the tray clock, the calendar and the backup that the menus call.
    std::function<void()> RefreshTrayClock;
    std::function<void(bool on)> SetTrayClockEnabled;
    std::function<void()> RandomSkin;
    std::function<void()> ToggleUptime;
    std::function<void()> ShowUptimeBriefly;
    std::function<void()> ShowCalendar;
    std::function<void()> BackupBase;
    std::function<void(const QString& fileName)> RestoreBase;
    // The clock's messages that change its display options ($046A-$046E, $0474).
    std::function<void(int message, qintptr wParam)> TrayClockMessage;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void CreateMenus();
    void CreateTrayMenu();
    void CreateFastMenu();
    QWidget* CreateOptionsPage();
    QWidget* CreateDateTab(QWidget* page);
    QWidget* CreateZonePanel(QWidget* page);
    QWidget* CreateAtomPanel(QWidget* page);
    QWidget* CreateAlarmsPage();
    QWidget* CreateSkinsPage();
    QWidget* CreateAboutPage();
    void ShowTab(OptionsTab tab);
    void ConnectAlarmSwitch();
    int ChosenPage(const TMenuButton* button) const;
    QWidget* PageWidget(Page page) const;
    void Call(const std::function<void()>& routine) const;

    ClockLibrary* m_clockLibrary = nullptr;
    TLauncher* m_launcher = nullptr;
    TAlarms* m_alarmStore = nullptr;
    TfrmOnAlarm* m_frmOnAlarm = nullptr;
    bool m_exiting = false;
    OptionsTab m_tab = OptionsTab::Date;
    Page m_page = PageOptions; // the page shown, also while it is not made yet
    int m_chosen = 0;          // the page whose menu button is chosen, 0 for none
    QMenuBar* m_mainMenu = nullptr;
    QStackedWidget* m_pages = nullptr;
    QWidget* m_pageOptions = nullptr;
    QWidget* m_pageAlarms = nullptr;
    QWidget* m_pageSkins = nullptr;
    QWidget* m_pageAbout = nullptr;
    TMenuButton* m_mbOptions = nullptr;
    TMenuButton* m_mbAlarms = nullptr;
    TMenuButton* m_mbSkins = nullptr;
    TTabPicture* m_tabs[3][2] = {};
    QWidget* m_pnTimeZone = nullptr;
    QWidget* m_pnAtom = nullptr;
    QLabel* m_lbLocalTime = nullptr;
    QLabel* m_lbServerTime = nullptr;
    QLabel* m_lbDiff = nullptr;
    QCheckBox* m_chbOnTop = nullptr;
    QCheckBox* m_chbEnAlarms = nullptr;
    TAlarmsPage* m_alarmsPage = nullptr;
    QTimer* m_timerAtom = nullptr;
    TTimePage* m_timePage = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;
    QMenu* m_trayMenu = nullptr;
    QMenu* m_fastMenu = nullptr;
};

} // namespace qv
