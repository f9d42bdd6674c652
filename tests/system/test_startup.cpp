// The program as a user meets it: one copy per user, where its files go, a missing tray-clock
// library, and a clean end on the signals a desktop session sends.
#include "ProgramProcess.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>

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

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void secondCopyExitsWith255AndTouchesNothing()
    {
        QTemporaryDir tmp;
        const ProgramRun run = PrepareRun(tmp);
        ChildProgram first;
        QVERIFY(StartAndWaitUntilRunning(first, run));
        // The first copy has finished starting once its first save registered it at login.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(tmp.filePath(QStringLiteral("config/autostart/Tarnwick.desktop"))),
            15000);

        const QStringList before = FolderState(tmp.path());
        QString output;
        QCOMPARE(RunToEnd(run, 15000, &output), 255);
        QCOMPARE(output, QString());
        QCOMPARE(FolderState(tmp.path()), before);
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
        if (configHome == QLatin1String("-")) {
            run.env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        } else {
            run.env.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp.filePath(configHome));
        }
        // Without a runtime folder the lock file lives in the data folder, which shows where
        // the program put its files.
        run.env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        const QString lockFile = tmp.filePath(expectedFolder) + QStringLiteral("/.Brelvon.lock");

        ChildProgram program;
        program.setProcessEnvironment(run.env);
        program.start(run.executable, {});
        QVERIFY(program.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(HoldsLock(program.processId(), lockFile), 15000);
        QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("gone"))));
        QCOMPARE(StopWith(program, SIGTERM), 0);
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
        QTRY_VERIFY_WITH_TIMEOUT(
            (errors += program.readAllStandardError()).contains("showing the notification-area icon"),
            10000);
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(StopWith(program, SIGTERM), 0);
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "test_startup.moc"
