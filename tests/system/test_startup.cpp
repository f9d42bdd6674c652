// The program as a user meets it: one copy per user, where its files go, a missing tray-clock
// library, and a clean end on the signals a desktop session sends.
#include "support/PrivateBus.h"
#include "support/ProgramProcess.h"
#include "support/TestSupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <memory>

using namespace qv::test;

namespace {

// A copy of the program in a folder of its own, so fallbacks into the executable's folder
// land in the temporary folder; withLibrary decides whether libClock.so sits beside it.
QString CopyProgram(const QTemporaryDir& tmp, bool withLibrary)
{
    const QString folder = tmp.filePath(QStringLiteral("prog"));
    QDir().mkpath(folder);
    QFile::copy(BinDir() + QStringLiteral("/quorvel"), folder + QStringLiteral("/quorvel"));
    if (withLibrary) {
        QFile::copy(BinDir() + QStringLiteral("/libClock.so"),
                    folder + QStringLiteral("/libClock.so"));
    }
    return folder + QStringLiteral("/quorvel");
}

// Holds the program's name on a bus with an object that is called on this thread only: while
// the test waits for a process, calls to it go unanswered.
class SilentProgram : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quorvel.Quorvel1")

public:
    ~SilentProgram() override
    {
        if (m_connected) {
            QDBusConnection::disconnectFromBus(QStringLiteral("silent"));
        }
    }
    bool Hold(const QString& address)
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("silent"));
        m_connected = true;
        if (!bus.registerObject(QStringLiteral("/org/quorvel/Quorvel"), this,
                                QDBusConnection::ExportAllSlots) ||
            !bus.registerService(QStringLiteral("org.quorvel.Quorvel"))) {
            m_error = bus.lastError().message();
            return false;
        }
        return true;
    }
    QString Error() const { return m_error; }

public slots:
    void ShowMainWindow() {}

private:
    bool m_connected = false;
    QString m_error;
};

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    // A second copy that cannot reach the running one ends as it always has, and soon.
    void secondCopyExitsWith255AndTouchesNothing_data()
    {
        QTest::addColumn<QString>("bus");
        QTest::addRow("no session bus") << "none";
        QTest::addRow("a bus address that leads nowhere") << "nowhere";
        QTest::addRow("the running copy does not answer") << "silent";
    }

    void secondCopyExitsWith255AndTouchesNothing()
    {
        QFETCH(QString, bus);
        QTemporaryDir tmp;
        ProgramRun run = PrepareRun(tmp);
        run.env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        ChildProgram first;
        QVERIFY(StartAndWaitUntilRunning(first, run));
        std::unique_ptr<PrivateBus> privateBus;
        SilentProgram silent;
        if (bus == QLatin1String("nowhere")) {
            run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + tmp.filePath(QStringLiteral("no-bus")));
        } else if (bus == QLatin1String("silent")) {
            // The name is held by an object that answers only once the test's own event loop
            // runs again, long after the second copy has given up.
            privateBus = std::make_unique<PrivateBus>();
            QVERIFY2(privateBus->IsRunning(), qPrintable(privateBus->Error()));
            QVERIFY2(silent.Hold(privateBus->Address()), qPrintable(silent.Error()));
            run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), privateBus->Address());
        }
        // The start-up save registers the program at login right after writing the settings.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(tmp.filePath(QStringLiteral("config/autostart/Tarnwick.desktop"))),
            15000);
        // The last file a first start writes: the hourly chime beside the program's sound.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(tmp.filePath(QStringLiteral("config/Quorvel/alarms.ini"))), 15000);

        const QStringList before = FolderState(tmp.path());
        QString output;
        QElapsedTimer took;
        took.start();
        QCOMPARE(RunToEnd(run, 15000, &output), 255);
        QVERIFY2(took.elapsed() < 8000, qPrintable(QString::number(took.elapsed())));
        QCOMPARE(output, QString());
        QCOMPARE(FolderState(tmp.path()), before);
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(StopWith(first, SIGTERM), 0);
    }

    // Started again -- from the application menu, say, with nothing of the program on screen --
    // the running copy shows its main window, and the second copy still ends with 255.
    void secondStartShowsTheMainWindow()
    {
        PrivateBus bus;
        QVERIFY2(bus.IsRunning(), qPrintable(bus.Error()));
        VirtualDisplay display;
        QVERIFY2(display.IsRunning(), qPrintable(display.Error()));
        QTemporaryDir tmp;
        ProgramRun run = PrepareRun(tmp, display.Display());
        run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
        // The tray clock off and no panel for the icon: nothing of the program on screen.
        WriteFile(tmp.filePath(QStringLiteral("config/Quorvel/Quorvel.ini")),
                  "[Options]\nTrayClock=0\n");
        ChildProgram first;
        QVERIFY(StartAndWaitUntilRunning(first, run));
        QDBusConnection connection =
            QDBusConnection::connectToBus(bus.Address(), QStringLiteral("second-start"));
        const auto disconnect =
            qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("second-start")); });
        QTRY_VERIFY_WITH_TIMEOUT(
            connection.interface()->isServiceRegistered(QStringLiteral("org.quorvel.Quorvel")),
            15000);
        const QStringList mainWindow = {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), QStringLiteral("^Quorvel$")};
        QCOMPARE(XdoTool(display.Display(), mainWindow), QString());

        QString output;
        QCOMPARE(RunToEnd(run, 15000, &output), 255);
        QCOMPARE(output, QString());
        QVERIFY(!WaitForNamedWindow(display.Display(), QStringLiteral("^Quorvel$")).isEmpty());
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(StopWith(first, SIGTERM), 0);
    }

    void endsCleanlyOnSignal_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addRow("SIGTERM") << int(SIGTERM);
        QTest::addRow("SIGINT") << int(SIGINT);
    }

    void endsCleanlyOnSignal()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir tmp;
        const ProgramRun run = PrepareRun(tmp);
        ChildProgram first;
        QVERIFY(StartAndWaitUntilRunning(first, run));
        // Exit code 0 rather than death by the signal: the regular exit path ran.
        QCOMPARE(StopWith(first, signalNumber), 0);

        // The lock went with the process: the next start runs normally.
        ChildProgram next;
        QVERIFY(StartAndWaitUntilRunning(next, run));
        QCOMPARE(StopWith(next, SIGTERM), 0);
    }

    void dataFolderFallback_data()
    {
        QTest::addColumn<QString>("configHome"); // relative to the temporary folder; "-" = unset
        QTest::addColumn<QString>("expectedFolder");
        QTest::addRow("config home set") << "config"
                                         << "config/Quorvel";
        QTest::addRow("config home unset") << "-"
                                           << "home/.config/Quorvel";
        QTest::addRow("config home missing") << "gone"
                                             << "prog";
    }

    void dataFolderFallback()
    {
        QFETCH(QString, configHome);
        QFETCH(QString, expectedFolder);
        QTemporaryDir tmp;
        ProgramRun run = PrepareRun(tmp);
        run.executable = CopyProgram(tmp, true);
        const bool missing = configHome == QLatin1String("gone");
        if (configHome == QLatin1String("-")) {
            run.env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        } else {
            run.env.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp.filePath(configHome));
        }
        // Without a runtime folder the lock file lives in the data folder, which shows where
        // the program put its files.
        run.env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        QCOMPARE(DataFolderOf(run), tmp.filePath(expectedFolder));

        ChildProgram program;
        program.setProcessChannelMode(QProcess::SeparateChannels);
        QVERIFY(StartAndWaitUntilRunning(program, run));
        QVERIFY(QFileInfo::exists(tmp.filePath(expectedFolder) + QStringLiteral("/Quorvel.ini")));
        // The login entry follows the settings in the same save; the moment it is written (or
        // refused) is the moment a missing configuration folder would have been made.
        QByteArray errors;
        if (missing) {
            QTRY_VERIFY_WITH_TIMEOUT(
                (errors += program.readAllStandardError()).contains("login entry is not written"),
                15000);
            QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("gone"))));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(
                QFileInfo::exists(QFileInfo(tmp.filePath(expectedFolder)).absolutePath() +
                                  QStringLiteral("/autostart/Tarnwick.desktop")),
                15000);
        }
        QCOMPARE(StopWith(program, SIGTERM), 0);
        // The closing save meets the same refusal; the user is told once.
        errors += program.readAllStandardError();
        QCOMPARE(errors.count("login entry is not written"), missing ? 1 : 0);
        QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("gone"))));
    }

    void runsOnWithoutTheClockLibrary_data()
    {
        QTest::addColumn<QByteArray>("libraryContent"); // empty: no library file at all
        QTest::addRow("missing") << QByteArray();
        QTest::addRow("not a library") << QByteArray("this is not a shared object\n");
    }

    void runsOnWithoutTheClockLibrary()
    {
        QFETCH(QByteArray, libraryContent);
        QTemporaryDir tmp;
        ProgramRun run = PrepareRun(tmp);
        run.executable = CopyProgram(tmp, false);
        if (!libraryContent.isEmpty()) {
            WriteFile(tmp.filePath(QStringLiteral("prog/libClock.so")), libraryContent);
        }
        ChildProgram program;
        program.setProcessChannelMode(QProcess::SeparateChannels);
        QVERIFY(StartAndWaitUntilRunning(program, run));
        QByteArray errors;
        QTRY_VERIFY_WITH_TIMEOUT((errors += program.readAllStandardError())
                                     .contains("showing the notification-area icon"),
                                 10000);
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(StopWith(program, SIGTERM), 0);
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "test_startup.moc"
