// The program's own alarm file beyond what one can be -- larger than its limit, or a FIFO --
// under the real program on a bus of the test's own: it starts and answers within seconds, says
// on stderr that it left the file unread, refuses every change to the alarms with a message
// naming the file, and leaves the file exactly as it was, also after it would have written it.
#include "common/BoundedFile.h"
#include "support/PrivateBus.h"
#include "support/ProgramProcess.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv::test;

namespace {

// From the program's start to its first answer, on a loaded machine or in the sanitizer build.
constexpr int kAnswerWithinMs = 10000;

} // namespace

class DataFilesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<VirtualDisplay> m_display;

private slots:
    void initTestCase()
    {
        m_bus = std::make_unique<PrivateBus>();
        QVERIFY2(m_bus->IsRunning(), qPrintable(m_bus->Error()));
        m_display = std::make_unique<VirtualDisplay>();
        QVERIFY2(m_display->IsRunning(), qPrintable(m_display->Error()));
    }

    void alarmFileBeyondItsKind_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addRow("one byte over %s", qPrintable(qv::LimitText(qv::FileLimit::kAlarms)))
            << "over";
        QTest::addRow("a FIFO") << "fifo";
    }

    void alarmFileBeyondItsKind()
    {
        QFETCH(QString, what);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        ProgramRun run = PrepareRun(tmp, m_display->Display());
        run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus->Address());
        const QString folder = DataFolderOf(run);
        QVERIFY(QDir().mkpath(folder));
        const QString alarmFile = folder + QStringLiteral("/alarms.ini");
        const QByteArray path = QFile::encodeName(alarmFile);
        const QByteArray head = "[Alarm1]\nDateTime=46095.5\nType=Once\nMessage=Kept\nid=1\n"
                                "Enabled=1\nMessageEn=1\n";
        if (what == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else {
            WriteFile(alarmFile, head);
            QCOMPARE(::truncate(path.constData(), qv::FileLimit::kAlarms + 1), 0);
        }
        const QString before = EntryState(alarmFile);

        ChildProgram program;
        QByteArray said; // everything on its stderr so far
        const auto saidSoFar = [&] {
            QCoreApplication::processEvents(); // takes in what waits in the pipe
            return said += program.readAllStandardError();
        };
        QElapsedTimer sinceStart;
        sinceStart.start();
        QVERIFY2(StartAndWaitUntilRunning(program, run), saidSoFar().constData());
        QVERIFY2(AnswersOnTheBus(run.env, int(kAnswerWithinMs - sinceStart.elapsed())),
                 saidSoFar().constData());

        // What the program would write into the file is refused, with the file named.
        const CtlResult added = RunCtl(run.env, {QStringLiteral("add"), QStringLiteral("in"),
                                                 QStringLiteral("1h"), QStringLiteral("Tea")});
        QCOMPARE(added.exitCode, 1);
        QVERIFY2(added.err.contains(alarmFile), qPrintable(added.err));
        const CtlResult listed =
            RunCtl(run.env, {QStringLiteral("list"), QStringLiteral("--json")});
        QCOMPARE(listed.exitCode, 0);
        const QJsonDocument alarms = QJsonDocument::fromJson(listed.out.toUtf8());
        QVERIFY2(alarms.isArray() && alarms.array().isEmpty(), qPrintable(listed.out));
        QCOMPARE(program.state(), QProcess::Running);

        const QString told = QString::fromLocal8Bit(saidSoFar());
        QVERIFY2(told.contains(QStringLiteral("Quorvel: ") + alarmFile + u' '), qPrintable(told));
        QCOMPARE(StopWith(program, SIGTERM), 0);
        QCOMPARE(EntryState(alarmFile), before);
        if (what == QLatin1String("over")) {
            QCOMPARE(ReadFile(alarmFile),
                     head + QByteArray(qv::FileLimit::kAlarms + 1 - head.size(), '\0'));
        }
    }
};

QTEST_GUILESS_MAIN(DataFilesTest)
#include "test_datafiles.moc"
