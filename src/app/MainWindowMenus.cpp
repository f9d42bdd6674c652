// The main menu, the notification-area icon's menu and the tray clock's fast menu, and the
// commands they run.
#include "MainWindow.h"

#include "Addresses.h"
#include "DateTimeSettings.h"
#include "common/Folders.h"
#include "platform/Launcher.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>
#include <QUrlQuery>

namespace qv {
namespace {

// Adds an action with its caption to the menu, gives it an object name that tells it apart among
// the window's children, and sets its shortcut. An empty sequence, the default, leaves the action
// with no shortcut.
QAction* Item(QMenu* menu, const char* name, const QString& caption,
              const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

// Creates a popup menu whose parent is the given widget, so Qt deletes it along with that widget.
// The menu stays out of sight until something pops it up.
QMenu* PopupMenu(QWidget* parent, const char* name)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// Makes the action the menu's default and makes it bold. The bold font is built from the action's
// own font, so its family and size stay the same.
void MakeDefault(QMenu* menu, QAction* action)
{
    menu->setDefaultAction(action);
    QFont bold = action->font();
    bold.setBold(true);
    action->setFont(bold);
}

} // namespace

// Builds the window's menu bar. setNativeMenuBar(false) keeps the bar drawn inside the window and
// not handed to a platform-wide menu bar. Commands that belong to the window connect straight to
// its members. Those served by routines the owner sets from outside go through Call.
void TfrmClock::CreateMenus()
{
    m_mainMenu = new QMenuBar(this);
    m_mainMenu->setObjectName(QStringLiteral("MainMenu"));
    m_mainMenu->setNativeMenuBar(false);

    QMenu* file = m_mainMenu->addMenu(tr("File"));
    file->setObjectName(QStringLiteral("mnFile"));
    connect(Item(file, "miBackupBase", tr("Backup Base")), &QAction::triggered, this,
            [this] { Call(BackupBase); });
    connect(Item(file, "miRestoreBase", tr("Restore Base")), &QAction::triggered, this,
            &TfrmClock::RestoreBaseClick);
    file->addSeparator();
    // Hide calls QWidget::hide directly. That sends no close event, so closeEvent does not run and
    // neither does the SaveSettings it triggers.
    connect(Item(file, "miHide", tr("Hide"), QKeySequence(Qt::CTRL | Qt::Key_H)),
            &QAction::triggered, this, &QWidget::hide);
    connect(Item(file, "miExit", tr("Exit"), QKeySequence(Qt::ALT | Qt::Key_F4)),
            &QAction::triggered, this, &TfrmClock::ExitProgram);

    // The calendar is one click: the menu title itself opens it.
    QAction* calendar = m_mainMenu->addAction(tr("Calendar"));
    calendar->setObjectName(QStringLiteral("mnCalendar"));
    connect(calendar, &QAction::triggered, this, [this] { Call(ShowCalendar); });

    QMenu* time = m_mainMenu->addMenu(tr("Time"));
    time->setObjectName(QStringLiteral("mnTime"));
    // The Options page is selected before the time tab, because that tab is one of the Options
    // page's three tabs.
    connect(Item(time, "Synctime1", tr("Adjust via Atomic Clock Servers...")), &QAction::triggered,
            this, [this] {
                SelectPage(PageOptions);
                ShowTimeTab();
            });
    connect(Item(time, "miControlPanel", tr("Adjust via System Settings...")), &QAction::triggered,
            this, &TfrmClock::OpenDateTimeProperties);

    QMenu* help = m_mainMenu->addMenu(tr("Help"));
    help->setObjectName(QStringLiteral("mnHelp"));
    connect(Item(help, "miHelp", tr("Help"), QKeySequence(Qt::Key_F1)), &QAction::triggered, this,
            &TfrmClock::OpenHelp);
    connect(Item(help, "miSupport", tr("Support")), &QAction::triggered, this,
            &TfrmClock::OpenSupport);
    help->addSeparator();
    connect(Item(help, "miAbout", tr("About")), &QAction::triggered, this,
            [this] { SelectPage(PageAbout); });

    // Kept with the settings for whoever needs it; nothing else depends on it.
    auto* allUser = new QAction(tr("For all users"), this);
    allUser->setObjectName(QStringLiteral("miAllUser"));
    allUser->setCheckable(true);
}

// Builds the notification-area icon's menu. "Main dialog..." is its bold default and brings up the
// window through ShowMainWindow. The two Exit items, here and in the main menu, both end in
// ExitProgram.
void TfrmClock::CreateTrayMenu()
{
    m_trayMenu = PopupMenu(this, "pmTray");
    QAction* mainDialog = Item(m_trayMenu, "spmMainDialog", tr("Main dialog..."));
    MakeDefault(m_trayMenu, mainDialog);
    connect(mainDialog, &QAction::triggered, this, &TfrmClock::ShowMainWindow);
    m_trayMenu->addSeparator();
    connect(Item(m_trayMenu, "spmNewAlarm", tr("New Alarm")), &QAction::triggered, this,
            &TfrmClock::NewAlarm);
    connect(Item(m_trayMenu, "spmAtomicClock", tr("Atomic Clock")), &QAction::triggered, this,
            &TfrmClock::ShowAtomicClock);
    // This item only switches the tray clock on. While SetTrayClockEnabled is unset, choosing it
    // does nothing.
    connect(Item(m_trayMenu, "spmTrayClock", tr("Tray Clock")), &QAction::triggered, this, [this] {
        if (SetTrayClockEnabled) {
            SetTrayClockEnabled(true);
        }
    });
    connect(Item(m_trayMenu, "spmDateTime", tr("Date/Time Properties")), &QAction::triggered, this,
            &TfrmClock::OpenDateTimeProperties);
    connect(Item(m_trayMenu, "spmCalendar", tr("Calendar")), &QAction::triggered, this,
            [this] { Call(ShowCalendar); });
    m_trayMenu->addSeparator();
    connect(Item(m_trayMenu, "spmExit", tr("Exit"), QKeySequence(Qt::ALT | Qt::Key_F4)),
            &QAction::triggered, this, &TfrmClock::ExitProgram);
}

// Builds the tray clock's fast menu. "Show Main Dialog" is its bold default. The uptime, skin and
// calendar items run the routines set from outside, and the atomic-clock and date/time items share
// their members with the tray menu.
void TfrmClock::CreateFastMenu()
{
    m_fastMenu = PopupMenu(this, "pmFast");
    QAction* showMain = Item(m_fastMenu, "imnShowMain", tr("Show Main Dialog"));
    MakeDefault(m_fastMenu, showMain);
    connect(showMain, &QAction::triggered, this, &TfrmClock::ShowMainWindow);
    connect(Item(m_fastMenu, "imnUptime", tr("Show Time/UpTime")), &QAction::triggered, this,
            [this] { Call(ToggleUptime); });
    connect(Item(m_fastMenu, "imnUptime5", tr("Show UpTime for 5 secs")), &QAction::triggered, this,
            [this] { Call(ShowUptimeBriefly); });
    connect(Item(m_fastMenu, "imnRandomSkin", tr("Random Skin")), &QAction::triggered, this,
            [this] { Call(RandomSkin); });
    connect(Item(m_fastMenu, "imnAtom", tr("Atomic Clock")), &QAction::triggered, this,
            &TfrmClock::ShowAtomicClock);
    connect(Item(m_fastMenu, "imnDateTime", tr("Date/Time Properties")), &QAction::triggered, this,
            &TfrmClock::OpenDateTimeProperties);
    connect(Item(m_fastMenu, "imnCalendar", tr("Show Calendar")), &QAction::triggered, this,
            [this] { Call(ShowCalendar); });
}

// Needs CreateFastMenu to have run, since m_fastMenu is used without a check. The window is
// activated first, then the menu opens at the mouse pointer's position at the moment of the call.
void TfrmClock::PopupFastMenu()
{
    activateWindow();
    m_fastMenu->popup(QCursor::pos());
}

// Opens Readme.txt from the program's folder as a local file. The launcher decides what shows it,
// which is the desktop's handler by default.
void TfrmClock::OpenHelp()
{
    m_launcher->OpenUrl(QUrl::fromLocalFile(ProgramFolder() + QStringLiteral("/Readme.txt")));
}

// Builds a mailto: address with a subject query item set to the program's name. QUrlQuery and QUrl
// take care of encoding it.
void TfrmClock::OpenSupport()
{
    QUrl mail(QStringLiteral("mailto:") + QLatin1String(kSupportMail));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Quorvel"));
    mail.setQuery(query);
    m_launcher->OpenUrl(mail);
}

void TfrmClock::OpenWebPage()
{
    m_launcher->OpenUrl(QUrl(QLatin1String(kWebAddress)));
}

void TfrmClock::OpenDateTimeProperties()
{
    // Like any shell start, a missing program is not reported.
    OpenDateTimeSettings(*m_launcher);
}

} // namespace qv
