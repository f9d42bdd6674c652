// The main window's frame: pages and their menu buttons, the Options page's tabs, the three
// menus with their commands, the notification-area icon, showing and hiding.
#include "TrayClockMessage.h"
#include "app/Addresses.h"
#include "app/MainWindow.h"
#include "common/DateTimeText.h"
#include "common/Folders.h"
#include "common/Now.h"
#include "platform/Launcher.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

using namespace qv;
using qv::test::PinnedClock;
using qv::test::TempConfigHome;

namespace {

// Tests drive a TfrmClock through its public calls, mouse clicks, key presses, triggered actions
// and sent tray-clock events. They then check which page and Options tab show, which menu button
// is bold, what the three menus hold, and which callbacks or launches follow. Each test builds a
// fresh Fixture with a TempConfigHome and a PinnedClock made from kNow. The Fixture gives the
// window's callbacks lambdas that append one line each to hooks. Launch requests go to a
// RecordingLauncher, so the effect of a command is read back as plain strings in call order.
const QDateTime kNow(QDate(2026, 12, 14), QTime(8, 0, 0));

// Writes each request into calls as one string and returns true, so the window treats every launch
// as having worked. A start is recorded as "start " plus the program and the space-joined
// arguments; an open is recorded as "open " plus the URL text. The third StartDetached argument is
// ignored.
class RecordingLauncher : public TLauncher
{
public:
    bool StartDetached(const QString& program, const QStringList& arguments,
                       const QString&) override
    {
        // Example: program /x/y with arguments a and b gives "start /x/y a b". With no arguments,
        // a trailing space remains after the program.
        calls << QStringLiteral("start ") + program + u' ' + arguments.join(u' ');
        return true;
    }
    bool OpenUrl(const QUrl& url) override
    {
        calls << QStringLiteral("open ") + url.toString();
        return true;
    }
    // Never cleared, so a test's expected list must cover every launch made since its Fixture was
    // built.
    QStringList calls;
};

// Members are built in declaration order, so the temporary home, the clock and the launcher exist
// before the window is constructed. They are destroyed in reverse order, so main goes before the
// launcher it holds a pointer to.
struct Fixture
{
    TempConfigHome home;
    PinnedClock clock{kNow};
    RecordingLauncher launcher;
    TfrmClock main;
    // One line per callback, in call order. Arguments are put in with arg, so a bool shows as 1 or
    // 0 and isNew true with id 0 reads "ShowAlarmEditor 1 0".
    QStringList hooks;
    // Returned by the SaveSettings lambda. A test sets it to false to make the window see a
    // refused save.
    bool saveAllowed = true;

    Fixture()
    {
        // Set in the constructor, before any test acts, so launches from the first command already
        // reach the recorder.
        main.SetLauncher(&launcher);
        main.ShowCalendar = [this] { hooks << "ShowCalendar"; };
        main.SetTrayClockEnabled = [this](bool on) {
            hooks << QStringLiteral("SetTrayClockEnabled %1").arg(on);
        };
        main.RandomSkin = [this] { hooks << "RandomSkin"; };
        main.ToggleUptime = [this] { hooks << "ToggleUptime"; };
        main.ShowUptimeBriefly = [this] { hooks << "ShowUptimeBriefly"; };
        main.BackupBase = [this] { hooks << "BackupBase"; };
        main.RefreshTrayClock = [this] { hooks << "RefreshTrayClock"; };
        // The save hook records itself before answering, so a refused save still shows up in
        // hooks.
        main.SaveSettings = [this] {
            hooks << "SaveSettings";
            return saveAllowed;
        };
        main.ShowAlarmEditor = [this](bool isNew, int id) {
            hooks << QStringLiteral("ShowAlarmEditor %1 %2").arg(isNew).arg(id);
        };
    }
    // Searches all descendants by objectName and type. It returns null when nothing matches, and
    // most helpers below dereference the result directly.
    template <typename T = QWidget> T* Find(const QString& name)
    {
        return main.findChild<T*>(name);
    }
    bool Bold(const char* button) { return Find<QAbstractButton>(button)->font().bold(); }
    // isVisibleTo(&main) asks whether the widget would show if the window were shown, so it
    // answers correctly while the window itself is still hidden.
    bool Shown(const char* name) { return Find(QLatin1String(name))->isVisibleTo(&main); }
    // Example result: "pgOptions", the objectName of the stacked widget's current page.
    QString Page() { return Find<QStackedWidget>("pages")->currentWidget()->objectName(); }
    // QVERIFY2 returns only from this helper, not from the calling test. A missing action is
    // reported with its name as the message, and the caller then carries on.
    void Trigger(const char* action)
    {
        QAction* item = Find<QAction>(QLatin1String(action));
        QVERIFY2(item, action);
        item->trigger();
    }
};

// The image goes to a screenshots folder next to the binary folder, which is created first if
// needed. The QVERIFY fails if grabbing or writing the PNG does not succeed.
void SaveScreenshot(QWidget& widget, const QString& page)
{
    const QString folder = qv::test::BinDir() + QStringLiteral("/../screenshots");
    QDir().mkpath(folder);
    QVERIFY(widget.grab().save(folder + QStringLiteral("/main-") + page + QStringLiteral(".png")));
}

} // namespace

// QTest runs each private slot as one test. A slot with a matching _data slot runs once per added
// row and reads the columns with QFETCH.
class MainPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void selectPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("chosen");
        QTest::addRow("options") << 1 << "pgOptions"
                                 << "mbOptions";
        QTest::addRow("skins") << 2 << "pgSkins"
                               << "mbSkins";
        QTest::addRow("alarms") << 3 << "pgAlarms"
                                << "mbAlarms";
        // About and unknown numbers leave the buttons as they were (Alarms).
        QTest::addRow("about") << 4 << "pgAbout"
                               << "mbAlarms";
        // Number 7 matches no page, so the Alarms page set up beforehand stays current.
        QTest::addRow("unknown") << 7 << "pgAlarms"
                                 << "mbAlarms";
    }

    void selectPage()
    {
        QFETCH(int, page);
        QFETCH(QString, shown);
        QFETCH(QString, chosen);
        Fixture f;
        // Starting on Alarms gives rows that leave the state unchanged a known page and button to
        // compare against.
        f.main.SelectPage(TfrmClock::PageAlarms);
        f.main.SelectPage(page);
        QCOMPARE(f.Page(), shown);
        for (const char* button : {"mbOptions", "mbAlarms", "mbSkins"}) {
            QCOMPARE(f.Bold(button), chosen == QLatin1String(button));
        }
        // Maps the expected bold button to a page number: Options 1, Skins 2, Alarms 3. For the
        // About row, ActivePage must stay 3.
        const int active = chosen == "mbOptions" ? 1 : chosen == "mbAlarms" ? 3 : 2;
        QCOMPARE(f.main.ActivePage(), active);
    }

    void menuButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        QTest::addRow("options") << "mbOptions"
                                 << "pgOptions";
        QTest::addRow("alarms") << "mbAlarms"
                                << "pgAlarms";
        QTest::addRow("skins") << "mbSkins"
                               << "pgSkins";
    }

    void menuButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, shown);
        Fixture f;
        // Moving to the Zone tab and then the About page first makes the click's effect visible:
        // the page changes and, for Options, the tab returns to Date.
        f.main.ShowZoneTab();
        f.main.SelectPage(TfrmClock::PageAbout);
        QTest::mouseClick(f.Find<QAbstractButton>(button), Qt::LeftButton);
        QCOMPARE(f.Page(), shown);
        QVERIFY(f.Find<QAbstractButton>(button)->font().bold());
        if (button == "mbOptions") {
            QCOMPARE(f.main.CurrentTab(), TfrmClock::OptionsTab::Date);
        }
    }

    void tabs_data()
    {
        QTest::addColumn<QString>("normalPicture");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("zonePanel");
        QTest::addColumn<bool>("atomPanel");
        QTest::addRow("timezone") << "tabZone0" << 1 << true << false;
        QTest::addRow("atomic clock") << "tabAtom0" << 2 << false << true;
    }

    void tabs()
    {
        QFETCH(QString, normalPicture);
        QFETCH(int, tab);
        QFETCH(bool, zonePanel);
        QFETCH(bool, atomPanel);
        Fixture f;
        // On a fresh window neither the timezone panel nor the atomic panel is showing.
        QVERIFY(!f.Shown("pnTimeZone") && !f.Shown("pnAtom"));
        QTest::mouseClick(f.Find<QAbstractButton>(normalPicture), Qt::LeftButton);
        QCOMPARE(int(f.main.CurrentTab()), tab);
        QCOMPARE(f.Shown("pnTimeZone"), zonePanel);
        QCOMPARE(f.Shown("pnAtom"), atomPanel);
        // Column 0 is a tab's normal picture and column 1 its chosen picture. Only the chosen tab
        // may show its second picture, and every other tab shows its first.
        const char* pictures[3][2] = {
            {"tabDate0", "tabDate1"}, {"tabZone0", "tabZone1"}, {"tabAtom0", "tabAtom1"}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f.Shown(pictures[i][1]), i == tab);
            QCOMPARE(f.Shown(pictures[i][0]), i != tab);
        }
        // The atomic timer runs only while the Atomic Clock tab is current.
        QCOMPARE(f.main.TimerAtom()->isActive(), atomPanel);
        if (atomPanel) {
            // The local time label is filled at once from Now(), while the server label starts
            // empty.
            QCOMPARE(f.Find<QLabel>("lbLocalTime")->text(), DateTimeToText(Now()));
            QVERIFY(f.Find<QLabel>("lbServerTime")->text().isEmpty());
        }
        // Back to Date/Time: both panels go behind, the ticking stops.
        QTest::mouseClick(f.Find<QAbstractButton>("tabDate0"), Qt::LeftButton);
        QVERIFY(!f.Shown("pnTimeZone") && !f.Shown("pnAtom"));
        QVERIFY(!f.main.TimerAtom()->isActive());
    }

    void showingResetsTheTabKeepsThePageAndTakesUpOnTop_data()
    {
        QTest::addColumn<bool>("onTop");
        QTest::addRow("always on top") << true;
        QTest::addRow("normal") << false;
    }

    void showingResetsTheTabKeepsThePageAndTakesUpOnTop()
    {
        QFETCH(bool, onTop);
        Fixture f;
        f.main.SelectPage(TfrmClock::PageSkins);
        // Leaving the Options tab on Time lets the test see ShowMainWindow reset it to Date.
        f.main.ShowTimeTab();
        // The on-top box is read when the window is shown, not when it is toggled, as the last
        // check confirms.
        f.Find<QCheckBox>("chbOnTop")->setChecked(onTop);
        f.main.ShowMainWindow();
        QVERIFY(f.main.isVisible());
        QCOMPARE(f.Page(), QStringLiteral("pgSkins"));
        QCOMPARE(f.main.CurrentTab(), TfrmClock::OptionsTab::Date);
        QCOMPARE(bool(f.main.windowFlags() & Qt::WindowStaysOnTopHint), onTop);
        // Unticking waits for the next showing.
        f.Find<QCheckBox>("chbOnTop")->setChecked(!onTop);
        QCOMPARE(bool(f.main.windowFlags() & Qt::WindowStaysOnTopHint), onTop);
    }

    void okSavesRefreshesAndHides_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QStringList>("hooks");
        QTest::addRow("saved") << true << QStringList({"SaveSettings", "RefreshTrayClock"});
        // The refusal was reported by the save; the rest of the command is skipped.
        QTest::addRow("save refused") << false << QStringList({"SaveSettings"});
    }

    void okSavesRefreshesAndHides()
    {
        QFETCH(bool, saved);
        QFETCH(QStringList, hooks);
        Fixture f;
        // When false, the save hook still runs, but OK must leave the window shown and skip
        // RefreshTrayClock.
        f.saveAllowed = saved;
        f.main.ShowMainWindow();
        QTest::mouseClick(f.Find<QAbstractButton>("bOK"), Qt::LeftButton);
        QCOMPARE(f.main.isHidden(), saved);
        QCOMPARE(f.hooks, hooks);
    }

    void escapeHidesWhereverTheFocusIs_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        QTest::addRow("prefix field") << 1 << "edPrefix";
        QTest::addRow("zone list") << 1 << "ListZones";
        QTest::addRow("click list") << 1 << "cbClick";
        QTest::addRow("server box") << 1 << "cbServer";
        QTest::addRow("alarm list") << 3 << "lvAlarms";
        QTest::addRow("skins list") << 2 << "lbSkins";
    }

    void escapeHidesWhereverTheFocusIs()
    {
        QFETCH(int, page);
        QFETCH(QString, focus);
        Fixture f;
        f.main.ShowMainWindow();
        f.main.SelectPage(page);
        // The prefix field and zone list sit on the Zone tab and the server box on the Time tab.
        // Those tabs are brought forward so the target is visible before it gets the key.
        if (focus == "edPrefix" || focus == "ListZones") {
            f.main.ShowZoneTab();
        } else if (focus == "cbServer") {
            f.main.ShowTimeTab();
        }
        QWidget* target = f.Find(focus);
        QVERIFY(target && target->isVisible());
        // Esc goes straight to the inner control, and the window must hide whichever control
        // receives it.
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(f.main.isHidden());
    }

    void menuItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        // An empty key sequence: rows using it expect the action to have no shortcut at all.
        const QKeySequence none;
        QTest::addRow("backup") << "miBackupBase"
                                << "Backup Base" << none;
        QTest::addRow("restore") << "miRestoreBase"
                                 << "Restore Base" << none;
        QTest::addRow("hide") << "miHide"
                              << "Hide" << QKeySequence(Qt::CTRL | Qt::Key_H);
        QTest::addRow("exit") << "miExit"
                              << "Exit" << QKeySequence(Qt::ALT | Qt::Key_F4);
        QTest::addRow("calendar") << "mnCalendar"
                                  << "Calendar" << none;
        QTest::addRow("atomic") << "Synctime1"
                                << "Adjust via Atomic Clock Servers..." << none;
        QTest::addRow("system settings") << "miControlPanel"
                                       << "Adjust via System Settings..." << none;
        QTest::addRow("help") << "miHelp"
                              << "Help" << QKeySequence(Qt::Key_F1);
        QTest::addRow("support") << "miSupport"
                                 << "Support" << none;
        QTest::addRow("about") << "miAbout"
                               << "About" << none;
        QTest::addRow("tray main") << "spmMainDialog"
                                   << "Main dialog..." << none;
        QTest::addRow("tray new") << "spmNewAlarm"
                                  << "New Alarm" << none;
        QTest::addRow("tray atomic") << "spmAtomicClock"
                                     << "Atomic Clock" << none;
        QTest::addRow("tray clock") << "spmTrayClock"
                                    << "Tray Clock" << none;
        QTest::addRow("tray date") << "spmDateTime"
                                   << "Date/Time Properties" << none;
        QTest::addRow("tray calendar") << "spmCalendar"
                                       << "Calendar" << none;
        QTest::addRow("tray exit") << "spmExit"
                                   << "Exit" << QKeySequence(Qt::ALT | Qt::Key_F4);
        QTest::addRow("fast main") << "imnShowMain"
                                   << "Show Main Dialog" << none;
        QTest::addRow("fast uptime") << "imnUptime"
                                     << "Show Time/UpTime" << none;
        QTest::addRow("fast uptime 5") << "imnUptime5"
                                       << "Show UpTime for 5 secs" << none;
        QTest::addRow("fast skin") << "imnRandomSkin"
                                   << "Random Skin" << none;
        QTest::addRow("fast atomic") << "imnAtom"
                                     << "Atomic Clock" << none;
        QTest::addRow("fast date") << "imnDateTime"
                                   << "Date/Time Properties" << none;
        QTest::addRow("fast calendar") << "imnCalendar"
                                       << "Show Calendar" << none;
    }

    void menuItems()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        Fixture f;
        auto* action = f.Find<QAction>(item);
        QVERIFY(action);
        // Captions are compared exactly, trailing dots included.
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), shortcut);
    }

    void defaultItemsAndOrder()
    {
        Fixture f;
        // The notification menu's default entry is also shown in bold.
        QCOMPARE(f.main.TrayMenu()->defaultAction()->objectName(), QStringLiteral("spmMainDialog"));
        QVERIFY(f.main.TrayMenu()->defaultAction()->font().bold());
        QCOMPARE(f.main.FastMenu()->defaultAction()->objectName(), QStringLiteral("imnShowMain"));
        QStringList order;
        for (QAction* a : f.main.TrayMenu()->actions()) {
            // Separators carry no object name, so they are recorded as "-" to check where they
            // sit.
            order << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        }
        QCOMPARE(order,
                 QStringList({"spmMainDialog", "-", "spmNewAlarm", "spmAtomicClock", "spmTrayClock",
                              "spmDateTime", "spmCalendar", "-", "spmExit"}));
    }

    void menuCommands_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("hooks");
        QTest::addColumn<QStringList>("launched");
        const QStringList none;
        QTest::addRow("backup") << "miBackupBase" << QStringList{"BackupBase"} << none;
        QTest::addRow("calendar") << "mnCalendar" << QStringList{"ShowCalendar"} << none;
        QTest::addRow("tray calendar") << "spmCalendar" << QStringList{"ShowCalendar"} << none;
        QTest::addRow("fast calendar") << "imnCalendar" << QStringList{"ShowCalendar"} << none;
        QTest::addRow("tray clock")
            << "spmTrayClock" << QStringList{"SetTrayClockEnabled 1"} << none;
        QTest::addRow("uptime") << "imnUptime" << QStringList{"ToggleUptime"} << none;
        QTest::addRow("uptime 5") << "imnUptime5" << QStringList{"ShowUptimeBriefly"} << none;
        QTest::addRow("random skin") << "imnRandomSkin" << QStringList{"RandomSkin"} << none;
        QTest::addRow("new alarm") << "spmNewAlarm" << QStringList{"ShowAlarmEditor 1 0"} << none;
        // This row depends on menuCommands setting the program folder to /opt/q, so Readme.txt is
        // opened from there as a file URL.
        QTest::addRow("help") << "miHelp" << none
                              << QStringList{"open file://" + QStringLiteral("/opt/q/Readme.txt")};
        QTest::addRow("support") << "miSupport" << none
                                 << QStringList{QStringLiteral("open mailto:") +
                                                QLatin1String(kSupportMail) +
                                                QStringLiteral("?subject=Quorvel")};
    }

    void menuCommands()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, hooks);
        QFETCH(QStringList, launched);
        Fixture f;
        // The program folder is global state. It is put back right after the trigger, before any
        // comparison, so a failing QCOMPARE cannot leave it changed for later tests.
        const QString before = ProgramFolder();
        SetProgramFolder(QStringLiteral("/opt/q"));
        f.Trigger(item.toLatin1().constData());
        SetProgramFolder(before);
        QCOMPARE(f.hooks, hooks);
        QCOMPARE(f.launcher.calls, launched);
    }

    void aboutKeepsTheChosenButton()
    {
        Fixture f;
        f.main.SelectPage(TfrmClock::PageSkins);
        // About is reached through the menu, not through a menu button, so Skins stays the bold
        // button.
        f.Trigger("miAbout");
        QCOMPARE(f.Page(), QStringLiteral("pgAbout"));
        QVERIFY(f.Bold("mbSkins"));
        QCOMPARE(f.Find<QLabel>("lbVersion")->text(), QStringLiteral("Quorvel 2.3"));
        // Clicking the web label opens kWebAddress through the launcher.
        QTest::mouseClick(f.Find<QLabel>("lbWeb"), Qt::LeftButton);
        QCOMPARE(f.launcher.calls, QStringList{"open " + QLatin1String(kWebAddress)});
    }

    // "Download more Skins" opens the user's own skins folder, made on the way with a README
    // on the skin format; a README the user already has is left alone.
    void skinsDownloadLink_data()
    {
        QTest::addColumn<QByteArray>("readme"); // empty: the folder is not there yet
        QTest::addRow("first time") << QByteArray();
        QTest::addRow("the user's own README kept") << QByteArray("my notes\n");
    }

    void skinsDownloadLink()
    {
        QFETCH(QByteArray, readme);
        test::TempDataHome data;
        const QString before = ProgramFolder();
        // The program folder points at the test binary folder only for the click, and is restored
        // before the checks.
        SetProgramFolder(test::BinDir());
        Fixture f;
        // Skins() is joined directly with "README.txt", so the folder path must already end in a
        // separator.
        const QString folder = data.Skins();
        // Only the second row creates the folder and a README of its own before the click.
        if (!readme.isEmpty()) {
            QVERIFY(QDir().mkpath(folder));
            test::WriteFile(folder + QStringLiteral("README.txt"), readme);
        }
        f.main.SelectPage(TfrmClock::PageSkins);
        QTest::mouseClick(f.Find<QLabel>("lbDownload"), Qt::LeftButton);
        SetProgramFolder(before);
        // The launcher must receive the folder as a file URL, and the folder must exist after the
        // click.
        QCOMPARE(f.launcher.calls, QStringList{"open " + QUrl::fromLocalFile(folder).toString()});
        QVERIFY(QFileInfo(folder).isDir());
        const QByteArray written = test::ReadFile(folder + QStringLiteral("README.txt"));
        if (!readme.isEmpty()) {
            QCOMPARE(written, readme);
            return;
        }
        QVERIFY(written.startsWith("Your own Quorvel skins"));
        // The format notes come along: the keys of skin.ini, but not how the shipped skins are
        // made.
        QVERIFY(written.contains("TimeSize=17"));
        QVERIFY(written.contains("background.png"));
        // The README text is checked for the skin.ini keys and the background picture name, and
        // must not mention make-skins.
        QVERIFY(!written.contains("make-skins"));
    }

    void atomicClockCommandsEndOnTheTimeTab_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("shows");
        QTest::addRow("notification menu") << "spmAtomicClock" << true;
        QTest::addRow("fast menu") << "imnAtom" << true;
        QTest::addRow("time menu") << "Synctime1" << false;
    }

    void atomicClockCommandsEndOnTheTimeTab()
    {
        QFETCH(QString, item);
        QFETCH(bool, shows);
        Fixture f;
        f.main.SelectPage(TfrmClock::PageAlarms);
        f.Trigger(item.toLatin1().constData());
        // The Synctime1 row expects the window to stay hidden, yet the page and tab still change
        // to Options and Time.
        QCOMPARE(f.main.isVisible(), shows);
        QCOMPARE(f.Page(), QStringLiteral("pgOptions"));
        QCOMPARE(f.main.CurrentTab(), TfrmClock::OptionsTab::Time);
        QVERIFY(f.Shown("pnAtom"));
    }

    void dateTimePropertiesStartsTheDesktopsSettings()
    {
        Fixture f;
        // A folder on PATH with one of the desktop's settings programs in it.
        const QString bin = f.home.Path() + QStringLiteral("/bin");
        QDir().mkpath(bin);
        const QString program = bin + QStringLiteral("/systemsettings");
        qv::test::WriteFile(program, "#!/bin/sh\n");
        // Setting the owner read and execute bits lets the script be found as a program when PATH
        // is searched.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // PATH is narrowed to this one folder so the program that is found is the one written
        // here. It is restored right after the trigger.
        qputenv("PATH", bin.toLocal8Bit());
        f.Trigger("spmDateTime");
        qputenv("PATH", path);
        // Expected launch: the full path of the found program with the single argument kcm_clock.
        QCOMPARE(f.launcher.calls, QStringList{"start " + program + " kcm_clock"});
    }

    void trayIcon()
    {
        Fixture f;
        QVERIFY(!f.main.TrayIconShown());
        f.main.ShowTrayIcon();
        QVERIFY(f.main.TrayIconShown());
        QCOMPARE(f.main.TrayIcon()->toolTip(), QStringLiteral("Quorvel"));
        QCOMPARE(f.main.TrayIcon()->contextMenu(), f.main.TrayMenu());
        // The icon must offer a 16x16 size.
        QVERIFY(f.main.TrayIcon()->icon().availableSizes().contains(QSize(16, 16)));
        // Emitting activated with Trigger acts as a single click on the icon and must show the
        // window.
        emit f.main.TrayIcon()->activated(QSystemTrayIcon::Trigger);
        QVERIFY(f.main.isVisible());
        f.main.DeleteTrayIcon();
        QVERIFY(!f.main.TrayIconShown());
    }

    void trayClockMessages_data()
    {
        QTest::addColumn<int>("message");
        QTest::addColumn<QStringList>("hooks");
        // Each row pairs a message number with the one hook it must reach, and nothing else.
        QTest::addRow("random skin") << 0x0467 << QStringList{"RandomSkin"};
        QTest::addRow("calendar") << 0x046F << QStringList{"ShowCalendar"};
        QTest::addRow("new alarm") << 0x0471 << QStringList{"ShowAlarmEditor 1 0"};
        QTest::addRow("tray clock off") << 0x0472 << QStringList{"SetTrayClockEnabled 0"};
    }

    void trayClockMessages()
    {
        QFETCH(int, message);
        QFETCH(QStringList, hooks);
        Fixture f;
        {
            // sendEvent delivers the event at once, so hooks are filled before the comparison. The
            // block ends the event's life right after delivery.
            TrayClockMessageEvent event(message, 0);
            QCoreApplication::sendEvent(&f.main, &event);
        }
        QCOMPARE(f.hooks, hooks);
    }

    void trayClockMessagesShowTheWindow()
    {
        Fixture f;
        f.main.SelectPage(TfrmClock::PageSkins);
        {
            // This message must show the window on the Options page's Time tab, even though Skins
            // was current before.
            TrayClockMessageEvent event(0x0466, 0);
            QCoreApplication::sendEvent(&f.main, &event);
        }
        QVERIFY(f.main.isVisible());
        QCOMPARE(f.Page(), QStringLiteral("pgOptions"));
        QCOMPARE(f.main.CurrentTab(), TfrmClock::OptionsTab::Time);
        {
            TrayClockMessageEvent event(0x0470, 0);
            QCoreApplication::sendEvent(&f.main, &event);
        }
        // The second message pops up the fast menu. The test closes it so no popup stays open
        // afterwards.
        QVERIFY(f.main.FastMenu()->isVisible());
        f.main.FastMenu()->close();
    }

    void settingsControlsExist_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        const QStringList checkBoxes = {
            "chbOnTop",       "chbStartup",  "chbTrayClock",   "chbTransparent", "chbGradient",
            "chbBorders",     "chbLonghorn", "chbShowSeconds", "chbShowDate",    "chbShowZero",
            "chbEnglishTime", "chbWeekShow", "chbBlink",       "chbUpTime",      "chbShowTimeZone",
            "chbShowZDate",   "chbEnAlarms"};
        for (const QString& name : checkBoxes) {
            // The row name is the control's objectName, and kind is the class name later checked
            // with inherits.
            QTest::addRow("%s", qPrintable(name)) << name << "QCheckBox";
        }
        for (const char* name : {"rbHorizontal", "rbVertical", "rbLowered", "rbRaised", "rbLarge",
                                 "rbSmall", "rbWeekName", "rbWeekNumber"}) {
            QTest::addRow("%s", name) << name << "QRadioButton";
        }
        for (const char* name : {"cbClick", "cbServer", "cbEvery"}) {
            QTest::addRow("%s", name) << name << "QComboBox";
        }
        QTest::addRow("edPrefix") << "edPrefix"
                                  << "QLineEdit";
        QTest::addRow("ListZones") << "ListZones"
                                   << "QListWidget";
        QTest::addRow("lbSkins") << "lbSkins"
                                 << "QListWidget";
        QTest::addRow("lbLastSync") << "lbLastSync"
                                    << "QLabel";
        QTest::addRow("grpnSkins") << "grpnSkins"
                                   << "QLabel";
        // The namespace is part of the kind because inherits compares against the full class name
        // from the meta-object.
        QTest::addRow("shpColor1") << "shpColor1"
                                   << "qv::TColorSwatch";
        QTest::addRow("shpColor2") << "shpColor2"
                                   << "qv::TColorSwatch";
    }

    void settingsControlsExist()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        Fixture f;
        QObject* control = f.main.findChild<QObject*>(name);
        QVERIFY(control);
        // On failure, the message gives the control's actual class name.
        QVERIFY2(control->inherits(kind.toLatin1().constData()),
                 control->metaObject()->className());
        // Each row also checks that the miAllUser action is checkable.
        QVERIFY(f.main.findChild<QAction*>(QStringLiteral("miAllUser"))->isCheckable());
    }

    // The Skins page and the Timezone tab are shown with their lists filled by their own tests.
    void screenshots_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::addRow("options") << 1 << 0 << "options-datetime";
        QTest::addRow("atomic") << 1 << 2 << "options-atomicclock";
        QTest::addRow("about") << 4 << 0 << "about";
    }

    void screenshots()
    {
        QFETCH(int, page);
        QFETCH(int, tab);
        QFETCH(QString, name);
        Fixture f;
        f.main.show();
        // The test waits for the window to be exposed before grabbing, so the image shows painted
        // contents.
        QVERIFY(QTest::qWaitForWindowExposed(&f.main));
        f.main.SelectPage(page);
        // Tab 0 leaves the tab as the fresh window has it.
        if (tab == 1) {
            f.main.ShowZoneTab();
        } else if (tab == 2) {
            f.main.ShowTimeTab();
        }
        SaveScreenshot(f.main, name);
    }
};

// Generates main(), which creates the application object that widget tests need and runs each
// slot.
QTEST_MAIN(MainPagesTest)
#include "test_mainpages.moc"
