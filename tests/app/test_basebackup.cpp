// Backup and restore of the alarm base from the main window's File menu, on real files in a
// temporary data folder and the real windows: what a backup holds, what a restore brings back
// into the windows, and what a bad or failed restore leaves alone.
#include "alarmstore/Alarms.h"
#include "alarmstore/BaseBackup.h"
#include "app/BaseBackupCommands.h"
#include "app/MainWindow.h"
#include "calendar/CalendarWindow.h"
#include "common/BoundedFile.h"
#include "common/Folders.h"
#include "common/Now.h"
#include "firing/AlarmsPage.h"
#include "firing/OnAlarmWindow.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "settings/Settings.h"
#include "support/AlarmWindows.h"
#include "support/ClockFakes.h"
#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"
#include "trayclock/TrayClock.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv;
using qv::test::FileSizeLimit;
using qv::test::PinnedClock;
using qv::test::ReadFile;
using qv::test::TempConfigHome;
using qv::test::WriteFile;

namespace {

// Fixed time that every Program pins its clock to; under en_US, proposedName expects
// "3_Mar_2024.bak" from it: day without a leading zero, abbreviated month, year.
const QDateTime kNow(QDate(2024, 3, 3), QTime(10, 20, 30));

// The program's windows over a private data folder, wired as at start-up.
struct Program
{
    // Members are built in declaration order, so the temporary home and the pinned clock exist
    // before file computes its path from DataFolder(). The store keeps a pointer to file, and the
    // windows are bound to the store later in the constructor. Reordering these members would
    // break those dependencies.
    TempConfigHome home;
    PinnedClock clock{kNow};
    IniFile file{DataFolder() + QLatin1String(kAlarmFileName), FileLimit::kAlarms};
    TAlarms store{&file};
    TfrmClock main;
    TfrmOnAlarm onAlarm;
    TfrmCalendar2 calendar;
    TSettingsWindows windows;
    // Counts calls to main.RefreshTrayClock. Tests treat it as the sign that a restore reloaded
    // the windows: exactly 1 after a successful restore, and 0 after any refused, cancelled or
    // failed one.
    int trayClockRefreshes = 0;

    // Wires the windows as the program does at start-up, so the File menu's backup and restore
    // reach the real store and pages. The closing LoadSettings/SaveSettings pair leaves a settings
    // file on disk, which the tests read straight away.
    Program()
    {
        // The folder is made before it is registered, so a Backup folder can be created under it.
        // backupFolderFallback later points the program folder elsewhere to block this.
        QDir().mkpath(ProgramPath());
        SetProgramFolder(ProgramPath());
        main.BindAlarmStore(&store, &onAlarm);
        windows.main = &main;
        windows.calendar = &calendar;
        windows.notification = &onAlarm;
        // These lambdas capture this, so they stay tied to this Program object for its whole life.
        windows.selectPage = [this](int page) { main.SelectPage(page); };
        windows.activePage = [this] { return main.ActivePage(); };
        windows.setSkinName = [this](const QString& name) { main.CurrentSkinName = name; };
        windows.aColumn = &main.AlarmsPage()->AColumn;
        windows.isSortUp1 = &main.AlarmsPage()->IsSortUp1;
        windows.isSortUp2 = &main.AlarmsPage()->IsSortUp2;
        main.RefreshTrayClock = [this] { ++trayClockRefreshes; };
        // The menu actions call these hooks. RestoreBase gets the windows, the main window and the
        // store, so it can both write the files and reload what the windows show.
        main.BackupBase = [this] { BackupBase(&main); };
        main.RestoreBase = [this](const QString& fileName) {
            RestoreBase(fileName, windows, main, store);
        };
        LoadSettings(windows);
        SaveSettings(windows);
    }

    // The program folder lies beside the data folder under the temporary home. This keeps backups
    // in <program>/Backup apart from the alarm and settings files.
    QString ProgramPath() const { return home.Path() + QStringLiteral("/program"); }
    QString AlarmFileName() const { return home.DataFolder() + QLatin1String(kAlarmFileName); }
    QString SettingsFile() const { return home.DataFolder() + QLatin1String(kSettingsFileName); }

    // Adds an enabled one-time alarm set just after the pinned clock's time, with its message
    // shown. It returns the id read back from r after AddAlarm. Tests rely on a fresh store
    // handing out ids 1, 2, ... in order.
    int Add(const QString& message)
    {
        TAlRecord r;
        r.Type = QStringLiteral("Once");
        r.DateTime = Now() + 1;
        r.Enabled = true;
        r.Message = message;
        r.MessageEn = true;
        store.AddAlarm(r);
        return r.id;
    }
    // Sorted so that comparisons ignore list order. Line breaks in a message appear as a space in
    // the list, as roundTrip expects.
    QStringList Captions()
    {
        QStringList captions = test::ListCaptions(*store.ListModel());
        captions.sort();
        return captions;
    }
    // Looks the widget up by object name; findChild gives nullptr when no child matches.
    QAbstractButton* Button(const char* name)
    {
        return main.findChild<QAbstractButton*>(QLatin1String(name));
    }
    // Runs the menu command found by object name, as a click on the File menu item would.
    void Trigger(const char* item) { main.findChild<QAction*>(QLatin1String(item))->trigger(); }
    // Runs "Backup Base" with the save dialog answered by fileName.
    void Backup(const QString& fileName)
    {
        // The answer is queued before the action runs, because the dialog takes it from the queue
        // when it opens. An empty name acts as Cancel, as in proposedName and noFileChosen.
        FileDialogHook::QueueAnswer(fileName);
        Trigger("miBackupBase");
    }
    // Runs "Restore Base" with the open dialog answered by fileName.
    void Restore(const QString& fileName)
    {
        FileDialogHook::QueueAnswer(fileName);
        Trigger("miRestoreBase");
    }
    // Lies in the temporary home, outside both the data folder and the Backup folder, so writing
    // it never touches the files being backed up.
    QString BackupFile() const { return home.FilePath(QStringLiteral("base.bak")); }
};

// Texts of every message box shown since init cleared the history. An empty list means the command
// ran without any message.
QStringList MessagesShown()
{
    QStringList texts;
    for (const auto& shown : MessageBoxHook::History()) {
        texts << shown.text;
    }
    return texts;
}

// Every entry below a folder, hidden ones too, with its inode, type, size and modification
// time.
QStringList FolderState(const QString& folder)
{
    // Walks every level below folder, including hidden and system entries but not "." and "..".
    QStringList state;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        // Zeroed first, so an entry that lstat cannot read shows as zeros instead of leftover
        // values.
        struct stat st = {};
        ::lstat(QFile::encodeName(entry).constData(), &st);
        // lstat does not follow links. The inode reveals a file that was replaced through a rename
        // even if its content is the same, and nanosecond mtime reveals a rewrite within the same
        // second. The mode is printed in octal.
        state << QStringLiteral("%1 %2 %3 %4 %5.%6")
                     .arg(entry)
                     .arg(quint64(st.st_ino))
                     .arg(st.st_mode, 0, 8)
                     .arg(qint64(st.st_size))
                     .arg(qint64(st.st_mtim.tv_sec))
                     .arg(qint64(st.st_mtim.tv_nsec));
    }
    // The iterator's order is not fixed, so the list is sorted before two states are compared.
    state.sort();
    return state;
}

// The files in a folder, hidden ones too: a failed write must leave no temporary file.
QStringList FilesIn(const QString& folder)
{
    // Top level only, unlike FolderState. Dirs are included so a folder left where a file belongs
    // is counted too.
    QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace

class BaseBackupTest : public QObject
{
    Q_OBJECT

private slots:
    // Both hooks answer on their own, so no dialog or message box waits for a user during the run.
    void initTestCase()
    {
        MessageBoxHook::AnswerAutomatically(true);
        FileDialogHook::AnswerAutomatically(true);
    }
    void init()
    {
        // Each test starts from en_US, blank option values and empty dialog histories. Without
        // this, proposedName's locale rows and any earlier test's messages would leak into the
        // next test.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        SettingsMemory() = TOptionValues();
        MessageBoxHook::Clear();
        FileDialogHook::Clear();
    }

    // Backup, change everything, restore: both files come back byte for byte and the windows
    // show the restored options and alarms at once.
    void roundTrip()
    {
        // Two alarms, one with a CR LF in its message, plus three changed options give the backup
        // content that differs from the defaults.
        Program p;
        p.Add(QStringLiteral("Wake up"));
        p.Add(QStringLiteral("First line\r\nsecond line"));
        p.Button("chbBlink")->setChecked(true);
        p.Button("rbLarge")->setChecked(true);
        p.main.AlarmsPage()->AColumn = 2;
        // Writes the checked boxes and the column to the settings file, so the backup holds them.
        QVERIFY(SaveSettings(p.windows));
        const QByteArray alarms = ReadFile(p.AlarmFileName());
        const QByteArray settings = ReadFile(p.SettingsFile());

        p.Backup(p.BackupFile());
        const QByteArray backup = ReadFile(p.BackupFile());
        // Lines ended by CR LF; the settings file's first line follows the marker.
        QByteArray expected = alarms;
        expected.replace("\n", "\r\n");
        QByteArray settingsCrLf = settings;
        settingsCrLf.replace("\n", "\r\n");
        QCOMPARE(backup, expected + "[**]" + settingsCrLf);
        QVERIFY(backup.contains("\r\n[**][Options]\r\n"));

        // Every part of the backup is changed afterwards, so each check after the restore can only
        // pass if the restore brought that part back.
        p.store.DeleteAlarm(1);
        p.Add(QStringLiteral("Another"));
        p.Button("chbBlink")->setChecked(false);
        p.Button("rbSmall")->setChecked(true);
        p.main.AlarmsPage()->AColumn = 1;
        QVERIFY(SaveSettings(p.windows));
        // Guards the test itself: if the settings had not changed, the restore could not be seen.
        QVERIFY(ReadFile(p.SettingsFile()) != settings);

        p.Restore(p.BackupFile());
        QCOMPARE(MessagesShown(), QStringList());
        // The restore turns CR LF back into the original line ends, byte for byte.
        QCOMPARE(ReadFile(p.AlarmFileName()), alarms);
        QCOMPARE(ReadFile(p.SettingsFile()), settings);
        QCOMPARE(p.Captions(), (QStringList{"First line second line", "Wake up"}));
        QCOMPARE(p.store.ReadAlarm(2).Message, QStringLiteral("First line\r\nsecond line"));
        QVERIFY(p.Button("chbBlink")->isChecked());
        QVERIFY(p.Button("rbLarge")->isChecked());
        QCOMPARE(p.main.AlarmsPage()->AColumn, 2);
        // Exactly one refresh shows that the windows were reloaded once and not more.
        QCOMPARE(p.trayClockRefreshes, 1);
    }

    // A backup made with the tray clock switched the other way brings the clock, or the icon
    // in its place, along with the switch.
    void restoreBringsTheClockInLine_data()
    {
        // All four pairs of running state and backup state. Only the rows where the two differ
        // should make the clock library start or stop anything.
        QTest::addColumn<bool>("runningOn");
        QTest::addColumn<bool>("backupOn");
        QTest::addRow("clock on, backup off") << true << false;
        QTest::addRow("clock off, backup on") << false << true;
        QTest::addRow("on in both") << true << true;
        QTest::addRow("off in both") << false << false;
    }
    void restoreBringsTheClockInLine()
    {
        QFETCH(bool, runningOn);
        QFETCH(bool, backupOn);
        Program p;
        qv::test::RecordingClockLibrary library;
        char skinsFolder[] = "skins/";
        char colored[] = "Colored";
        TTrayClockHost host;
        host.main = &p.main;
        host.saveSettings = [&p] { return SaveSettings(p.windows); };
        host.showTrayIcon = [&p] { p.main.ShowTrayIcon(); };
        host.deleteTrayIcon = [&p] { p.main.DeleteTrayIcon(); };
        TTrayClock tray(&library, skinsFolder, colored, host);
        // These hooks replace the counter that Program installed, so the restore reaches the real
        // tray clock.
        p.windows.updateSkinOptions = [&tray] { tray.UpdateSkinOptions(); };
        p.main.SetTrayClockEnabled = [&tray](bool on) { tray.SetTrayClockEnabled(on); };
        p.main.RefreshTrayClock = [&tray] { tray.RefreshTrayClock(); };
        auto* skinsList = p.main.findChild<QWidget*>(QStringLiteral("lbSkins"));
        QVERIFY(skinsList);

        p.Add(QStringLiteral("Tea"));
        // The backup is made in backupOn state, then the clock is switched to runningOn state.
        // Calls are cleared so that only the restore's calls are counted.
        tray.SetTrayClockEnabled(backupOn);
        p.Backup(p.BackupFile());
        tray.SetTrayClockEnabled(runningOn);
        library.calls.clear();

        p.Restore(p.BackupFile());
        QCOMPARE(MessagesShown(), QStringList());
        QCOMPARE(p.Button("chbTrayClock")->isChecked(), backupOn);
        // The tray icon stands in for the clock, so it shows exactly when the restored switch is
        // off.
        QCOMPARE(p.main.TrayIconShown(), !backupOn);
        QCOMPARE(skinsList->isEnabled(), backupOn);
        // Worked case: running on and backup off gives one KillHooks call and no SetClockTray30
        // call. Matching states give neither call.
        QCOMPARE(library.Count("SetClockTray30"), backupOn && !runningOn ? 1 : 0);
        QCOMPARE(library.Count("KillHooks"), runningOn && !backupOn ? 1 : 0);
        // The restored switch also reaches the settings file on disk, written as "1" or "0".
        QCOMPARE(qv::IniFile(p.SettingsFile())
                     .ReadString(QStringLiteral("Options"), QStringLiteral("TrayClock"), QString()),
                 backupOn ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // The name proposed follows the locale's abbreviated month names; the dialogs open in the
    // program's backup folder.
    void proposedName_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("name");
        QTest::addRow("English, March") << "en_US" << kNow << "3_Mar_2024.bak";
        // The month comes from the locale's abbreviated names, dot included. German October
        // therefore gives "1_Okt._2025.bak", and the day has no leading zero.
        QTest::addRow("English, December")
            << "en_GB" << QDateTime(QDate(2026, 12, 14), QTime(23, 59)) << "14_Dec_2026.bak";
        QTest::addRow("German, March") << "de_DE" << kNow << "3_März_2024.bak";
        QTest::addRow("German, October")
            << "de_DE" << QDateTime(QDate(2025, 10, 1), QTime(0, 0)) << "1_Okt._2025.bak";
    }
    void proposedName()
    {
        QFETCH(QString, locale);
        QFETCH(QDateTime, now);
        QFETCH(QString, name);
        Program p;
        // An empty but readable alarm file is enough to reach the dialog. Without any alarm file,
        // the backup stops with a message before asking (see backupWithoutAlarmFile).
        WriteFile(p.AlarmFileName(), QByteArray());
        // Set after Program is built, so only the name the dialog proposes sees this locale.
        QLocale::setDefault(QLocale(locale));
        TestClock::Pin(now);

        // The empty answer cancels the save dialog. The restore runs with no queued answer and
        // leaves the dialog to the automatic answer, which is expected to write nothing.
        p.Backup(QString());
        p.Trigger("miRestoreBase");

        const auto& shown = FileDialogHook::History();
        QCOMPARE(shown.size(), size_t(2));
        QVERIFY(shown[0].save);
        QCOMPARE(shown[0].proposedName, name);
        const QString folder = p.ProgramPath() + QStringLiteral("/Backup");
        QCOMPARE(shown[0].folder, folder);
        // The Backup folder is created when the command needs it, even though the dialog was then
        // cancelled.
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(!shown[1].save);
        QCOMPARE(shown[1].folder, folder);
        // Cancelled: nothing written anywhere.
        QCOMPARE(FilesIn(folder), QStringList());
    }

    // A program folder that cannot take the backups sends them to the data folder.
    void backupFolderFallback_data()
    {
        QTest::addColumn<QString>("blocker"); // what stands where the program's folder would be
        QTest::addRow("program folder missing") << "missing";
        QTest::addRow("a file named Backup in the program folder") << "file";
        QTest::addRow("an installed copy's data folder") << "installed";
    }
    void backupFolderFallback()
    {
        QFETCH(QString, blocker);
        Program p;
        WriteFile(p.AlarmFileName(), QByteArray());
        // Where an installed copy's data lies, seen from the executable; writable here, as it
        // is for root, and still never written.
        const QString installed =
            QDir::cleanPath(ExecutableFolder() + QStringLiteral("/../share/quorvel"));
        // The installed folder is only created, and later removed by the guard, if it did not
        // exist already. A real folder that was already there is never deleted.
        const bool madeInstalled = blocker == QLatin1String("installed") &&
                                   !QFileInfo::exists(installed) && QDir().mkpath(installed);
        // qScopeGuard runs on every way out of the test, including a failed QVERIFY, which returns
        // early.
        const auto removeInstalled = qScopeGuard([&] {
            if (madeInstalled) {
                QDir(installed).removeRecursively();
            }
        });
        if (blocker == QLatin1String("missing")) {
            SetProgramFolder(p.home.Path() + QStringLiteral("/not installed"));
        } else if (blocker == QLatin1String("installed")) {
            QVERIFY(QFileInfo(installed).isDir());
            SetProgramFolder(installed);
        } else {
            // A plain file named Backup stops the folder from being created in the program folder.
            WriteFile(p.ProgramPath() + QStringLiteral("/Backup"), "not a folder");
        }
        p.Backup(QString());
        // DataFolder() already ends with a slash, so "Backup" is appended directly.
        const QString folder = p.home.DataFolder() + QStringLiteral("Backup");
        QCOMPARE(FileDialogHook::History().at(0).folder, folder);
        QVERIFY(QFileInfo(folder).isDir());
        // Falling back must not create the missing program folder or a Backup folder at the
        // installed location, even though both can be written here.
        QVERIFY(!QFileInfo::exists(p.home.Path() + QStringLiteral("/not installed")));
        QVERIFY(!QFileInfo::exists(installed + QStringLiteral("/Backup")));
    }

    // An empty alarm file backs up as the marker first and restores to an empty list.
    void emptyAlarmFile()
    {
        Program p;
        WriteFile(p.AlarmFileName(), QByteArray());
        p.Backup(p.BackupFile());
        // With nothing before it, the marker opens the file and the settings follow at once.
        QVERIFY(ReadFile(p.BackupFile()).startsWith("[**][Options]\r\n"));

        p.Add(QStringLiteral("Added later"));
        p.Restore(p.BackupFile());
        QCOMPARE(MessagesShown(), QStringList());
        // The restore writes back an empty alarm file, not a missing one, and clears both the list
        // and the schedule even though an alarm was added after the backup.
        QCOMPARE(ReadFile(p.AlarmFileName()), QByteArray());
        QCOMPARE(p.store.ListModel()->rowCount(), 0);
        QVERIFY(p.store.AlarmSchedule().empty());
    }

    // Without a readable alarm file there is nothing to back up; the file is named.
    void backupWithoutAlarmFile()
    {
        // No alarm has been added, so no alarm file exists yet. The message carries the system's
        // error text.
        Program p;
        p.Backup(p.BackupFile());
        QCOMPARE(MessagesShown(),
                 QStringList{QStringLiteral("Unable to read %1: No such file or directory")
                                 .arg(p.AlarmFileName())});
        // The alarm file is checked before any dialog opens, so no dialog appears and no backup
        // file is made.
        QVERIFY(FileDialogHook::History().empty());
        QVERIFY(!QFileInfo::exists(p.BackupFile()));
    }

    // A file that is no backup is refused with a message and changes nothing.
    void notABackup_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Rows cover a missing marker, a marker only in the middle of a line, non-text bytes after
        // the marker, and non-alarm text before it.
        QTest::addRow("no marker") << QByteArray("[Alarm1]\r\nid=1\r\n[Options]\r\nOnTop=1\r\n");
        QTest::addRow("marker only inside a line")
            << QByteArray("[Alarm1]\r\nMessage=a [**] b\r\n[Options]\r\nOnTop=1\r\n");
        QTest::addRow("a picture after the marker")
            << QByteArray("[Alarm1]\r\nid=1\r\n[**]\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 34);
        QTest::addRow("a document before the marker")
            << QByteArray("Dear reader,\r\nsee below.\r\n[**][Options]\r\nOnTop=1\r\n");
    }
    void notABackup()
    {
        QFETCH(QByteArray, content);
        Program p;
        p.Add(QStringLiteral("Kept"));
        const QByteArray alarms = ReadFile(p.AlarmFileName());
        const QByteArray settings = ReadFile(p.SettingsFile());
        WriteFile(p.BackupFile(), content);

        p.Restore(p.BackupFile());
        // Exactly one critical message with the program's name as caption. After that, both files,
        // the list and the reload counter must be unchanged.
        QCOMPARE(MessageBoxHook::History().size(), size_t(1));
        const auto& shown = MessageBoxHook::History().front();
        QCOMPARE(shown.text, QStringLiteral("Invalid backup file."));
        QCOMPARE(shown.caption, QStringLiteral("Quorvel"));
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QCOMPARE(ReadFile(p.AlarmFileName()), alarms);
        QCOMPARE(ReadFile(p.SettingsFile()), settings);
        QCOMPARE(p.Captions(), QStringList{"Kept"});
        QCOMPARE(p.trayClockRefreshes, 0);
    }

    // Messages holding the marker do not cut the backup: both files come back whole.
    void messageWithMarker()
    {
        Program p;
        // Messages carry the marker in the middle, at the start, and after a line break. The split
        // must not treat any of them as the boundary between the two files.
        p.Add(QStringLiteral("Look [**] here"));
        p.Add(QStringLiteral("[**] at the start\r\n[**] and on the next line"));
        const QByteArray alarms = ReadFile(p.AlarmFileName());
        const QByteArray settings = ReadFile(p.SettingsFile());
        p.Backup(p.BackupFile());
        p.store.DeleteAlarm(1);
        p.store.DeleteAlarm(2);
        // The deleted alarms are also dropped from the list, so reading them after the restore
        // shows what the restore brought back.
        p.store.RefreshList();

        p.Restore(p.BackupFile());
        QCOMPARE(MessagesShown(), QStringList());
        QCOMPARE(ReadFile(p.AlarmFileName()), alarms);
        QCOMPARE(ReadFile(p.SettingsFile()), settings);
        QCOMPARE(p.store.ReadAlarm(1).Message, QStringLiteral("Look [**] here"));
        QCOMPARE(p.store.ReadAlarm(2).Message,
                 QStringLiteral("[**] at the start\r\n[**] and on the next line"));
    }

    // A restore that cannot write one of the files leaves both old files as they were, says
    // which file failed, leaves no temporary file and reloads nothing. Each way of failing
    // holds for root as well: a write past the file size limit, a folder in a file's place.
    void failedWriteKeepsBothFiles_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("failingFile");
        // The size-limit row fails on the second file written; the folder rows block either file
        // in turn. Both kinds of failure still happen for root.
        QTest::addRow("settings file cannot be written") << "size limit" << kSettingsFileName;
        QTest::addRow("a folder in the alarm file's place") << "folder" << kAlarmFileName;
        QTest::addRow("a folder in the settings file's place") << "folder" << kSettingsFileName;
    }
    void failedWriteKeepsBothFiles()
    {
        QFETCH(QString, failure);
        QFETCH(QString, failingFile);
        Program p;
        p.Add(QStringLiteral("In the backup"));
        p.Backup(p.BackupFile());
        p.Add(QStringLiteral("Made after the backup"));
        p.Button("chbBlink")->setChecked(true);
        QVERIFY(SaveSettings(p.windows));

        const QString failing = p.home.DataFolder() + failingFile;
        std::unique_ptr<FileSizeLimit> limit;
        if (failure == QLatin1String("folder")) {
            // An existing folder cannot be opened as a file for writing, so writing this file
            // fails.
            QVERIFY(QFile::remove(failing));
            QVERIFY(QDir().mkdir(failing));
        } else {
            // Room for the alarm file's new content, not for the larger settings file.
            const auto files = SplitBackup(ReadFile(p.BackupFile()));
            QVERIFY(files);
            QVERIFY(files->settingsFile.size() > files->alarmFile.size() + 64);
            limit = std::make_unique<FileSizeLimit>(files->alarmFile.size() + 64);
            QVERIFY(limit->IsActive());
        }
        const QByteArray alarms = ReadFile(p.AlarmFileName());
        const QByteArray settings = ReadFile(p.SettingsFile());
        // Snapshot of the data folder's names, used to prove that no temporary file is left
        // behind.
        const QStringList before = FilesIn(p.home.DataFolder());

        p.Restore(p.BackupFile());
        // The limit is lifted right after the restore, so the test's own reads and later tests are
        // not cut off.
        limit.reset();

        const QStringList shown = MessagesShown();
        QCOMPARE(shown.size(), 1);
        // Only the start of the message is fixed, because the error text after the colon depends
        // on how the write failed.
        QVERIFY2(shown[0].startsWith(QStringLiteral("Unable to write to %1: ").arg(failing)),
                 qPrintable(shown[0]));
        QCOMPARE(ReadFile(p.AlarmFileName()), alarms);
        QCOMPARE(ReadFile(p.SettingsFile()), settings);
        QCOMPARE(FilesIn(p.home.DataFolder()), before);
        // The list still shows both alarms, including the one made after the backup, so nothing
        // was reloaded.
        QCOMPARE(p.Captions(), (QStringList{"In the backup", "Made after the backup"}));
        QVERIFY(p.Button("chbBlink")->isChecked());
        QCOMPARE(p.trayClockRefreshes, 0);
    }

    // A file beyond what its kind can be -- larger than its limit, or a FIFO -- stops a backup
    // or a restore with a message naming it and why, and every file stays exactly as it was.
    void fileBeyondItsKindStopsBackupAndRestore_data()
    {
        QTest::addColumn<QString>("command"); // "backup" or "restore"
        QTest::addColumn<QString>("file");    // "alarms", "settings" or "backup"
        // An "over" file is sparse: a short head, then truncate grows it to limit + 1 bytes
        // without writing the bytes.
        QTest::addColumn<QString>("what");    // "over": sparse, one byte past the limit; "fifo"
        QTest::addColumn<qint64>("limit");
        QTest::addRow("backup, alarm file one byte over its limit") << "backup"
                                                                    << "alarms"
                                                                    << "over" << FileLimit::kAlarms;
        QTest::addRow("backup, settings file one byte over its limit")
            << "backup"
            << "settings"
            << "over" << FileLimit::kSettings;
        QTest::addRow("backup, a FIFO as the alarm file") << "backup"
                                                          << "alarms"
                                                          << "fifo" << FileLimit::kAlarms;
        QTest::addRow("restore, backup file one byte over its limit")
            << "restore"
            << "backup"
            << "over" << FileLimit::kBackup;
        QTest::addRow("restore, a FIFO as the backup file") << "restore"
                                                            << "backup"
                                                            << "fifo" << FileLimit::kBackup;
        QTest::addRow("restore over an alarm file one byte over its limit")
            << "restore"
            << "alarms"
            << "over" << FileLimit::kAlarms;
        QTest::addRow("restore over a settings file one byte over its limit")
            << "restore"
            << "settings"
            << "over" << FileLimit::kSettings;
    }
    void fileBeyondItsKindStopsBackupAndRestore()
    {
        QFETCH(QString, command);
        QFETCH(QString, file);
        QFETCH(QString, what);
        QFETCH(qint64, limit);
        Program p;
        p.Add(QStringLiteral("Kept"));
        p.Backup(p.BackupFile());
        QCOMPARE(MessagesShown(), QStringList());
        const QString target = file == QLatin1String("alarms")     ? p.AlarmFileName()
                               : file == QLatin1String("settings") ? p.SettingsFile()
                                                                   : p.BackupFile();
        const QByteArray path = QFile::encodeName(target);
        // The real file is removed first, so the FIFO or oversize file takes its exact name.
        QVERIFY(QFile::remove(target));
        const QByteArray head = "[Alarm1]\nid=1\n";
        if (what == QLatin1String("fifo")) {
            // Opening a FIFO for reading waits for a writer, so the command has to refuse it by
            // its type before reading. For the same reason the target is left out of the contents
            // read below.
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else {
            WriteFile(target, head);
            // For the alarm file, the 14-byte head is followed by zero bytes up to limit + 1, one
            // byte past the limit.
            QCOMPARE(::truncate(path.constData(), limit + 1), 0);
        }
        const QString otherBackup = p.home.FilePath(QStringLiteral("other.bak"));
        // Records inode, size and modification time for everything under home, so even an
        // identical rewrite or a rename would be noticed.
        const QStringList before = FolderState(p.home.Path());
        std::map<QString, QByteArray> contents;
        for (const QString& name : {p.AlarmFileName(), p.SettingsFile(), p.BackupFile()}) {
            if (name != target) {
                contents[name] = ReadFile(name);
            }
        }

        if (command == QLatin1String("backup")) {
            p.Backup(otherBackup);
        } else {
            p.Restore(p.BackupFile());
        }
        // Backing up, or reading the backup file, fails as a read; restoring over an oversized
        // alarm or settings file fails as a write. For example, restore with alarms over gives
        // "Unable to write to <alarm file>: it is larger than " followed by LimitText(kAlarms).
        const QString reason = what == QLatin1String("fifo")
                                   ? QStringLiteral("it is not a regular file")
                                   : QStringLiteral("it is larger than %1").arg(LimitText(limit));
        const QString action = command == QLatin1String("backup") || file == QLatin1String("backup")
                                   ? QStringLiteral("Unable to read %1: %2")
                                   : QStringLiteral("Unable to write to %1: %2");
        QCOMPARE(MessagesShown(), QStringList{action.arg(target, reason)});
        QCOMPARE(FolderState(p.home.Path()), before);
        for (const auto& [name, content] : contents) {
            QCOMPARE(ReadFile(name), content);
        }
        if (what == QLatin1String("over")) {
            // The oversize file still holds its head followed by zeros, exactly limit + 1 bytes
            // long.
            QCOMPARE(ReadFile(target), head + QByteArray(limit + 1 - head.size(), '\0'));
        }
        QCOMPARE(p.Captions(), QStringList{"Kept"});
        QCOMPARE(p.trayClockRefreshes, 0);
    }

    // Cancelling the open dialog, or typing a name that does not exist, does nothing.
    void noFileChosen_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addRow("cancelled") << "";
        QTest::addRow("typed name that does not exist") << "typed.bak";
    }
    void noFileChosen()
    {
        QFETCH(QString, answer);
        Program p;
        p.Add(QStringLiteral("Kept"));
        const QByteArray alarms = ReadFile(p.AlarmFileName());
        const QByteArray settings = ReadFile(p.SettingsFile());

        // An empty answer stays empty and acts as Cancel. Otherwise a full path in home that was
        // never created is given.
        p.Restore(answer.isEmpty() ? answer : p.home.FilePath(answer));
        // Only the open dialog appeared; no message and no reload followed.
        QCOMPARE(FileDialogHook::History().size(), size_t(1));
        QCOMPARE(MessagesShown(), QStringList());
        QCOMPARE(ReadFile(p.AlarmFileName()), alarms);
        QCOMPARE(ReadFile(p.SettingsFile()), settings);
        QCOMPARE(p.trayClockRefreshes, 0);
    }
};

// Builds the application object the widgets need and runs every slot of the test class.
QTEST_MAIN(BaseBackupTest)
#include "test_basebackup.moc"
