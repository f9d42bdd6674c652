// A real NTP server, chronyd, on a high loopback port (it never touches the clock: -x), asked by
// quorvel-sntp and by the time tab with a recording clock setter. The machine's clock is the
// one both sides read, so the measured offset is close to zero.
#include "app/MainWindow.h"
#include "common/Folders.h"
#include "platform/MessageBox.h"
#include "settings/Settings.h"
#include "support/FakeSntpServer.h"
#include "support/TestSupport.h"
#include "timesync/TimePage.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <unistd.h>

using namespace qv;
using qv::test::RecordingClockSetter;
using qv::test::TempConfigHome;

namespace {

struct ToolRun
{
    // Stays -1 when the tool timed out or crashed, so it never matches 0 or 1.
    int exitCode = -1;
    QString out;
    QString err;
};

// Port 0 lets the system pick a free port; the socket closes on return, so the port is free but
// could be taken again before use. No one listens there, which the "no reply" row relies on.
quint16 FreeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

} // namespace

class SntpChronyTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_chronyd;
    quint16 m_port = 0;

    // Allows 20 seconds; on a timeout the tool is killed and the result carries exit code -1 and a
    // message.
    static ToolRun RunTool(const QStringList& arguments)
    {
        QProcess tool;
        tool.start(qv::test::BinDir() + QStringLiteral("/quorvel-sntp"), arguments);
        ToolRun run;
        if (!tool.waitForFinished(20000)) {
            tool.kill();
            tool.waitForFinished();
            run.err = QStringLiteral("quorvel-sntp did not finish");
            return run;
        }
        run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
        run.out = QString::fromUtf8(tool.readAllStandardOutput());
        run.err = QString::fromUtf8(tool.readAllStandardError());
        return run;
    }

    QString Server() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

private slots:
    void initTestCase()
    {
        // Only these two folders are searched, not PATH.
        const QString chronyd = QStandardPaths::findExecutable(
            QStringLiteral("chronyd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        if (chronyd.isEmpty()) {
            QSKIP("chronyd is not installed (package chrony): no NTP server to ask");
        }
        QVERIFY(m_dir.isValid());
        // "local stratum 8" lets chronyd answer without an upstream source, which is where the
        // tool test's stratum=8 comes from; pidfile and driftfile stay in the temporary folder.
        m_port = FreeUdpPort();
        const QString config = m_dir.filePath(QStringLiteral("chrony.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("port %1\n"
                                  "local stratum 8\n"
                                  "allow 127.0.0.1\n"
                                  "cmdport 0\n"
                                  "bindcmdaddress /\n"
                                  "pidfile %2/chronyd.pid\n"
                                  "driftfile %2/chrony.drift\n")
                       .arg(m_port)
                       .arg(m_dir.path())
                       .toUtf8());
        file.close();
        // -x: the clock is never touched; -d: stays in the foreground, logs to stderr.
        QStringList arguments{QStringLiteral("-x"), QStringLiteral("-d"), QStringLiteral("-f"),
                              config};
        // As root it keeps root as its user; otherwise -U lets it start without root.
        arguments += geteuid() == 0 ? QStringList{QStringLiteral("-u"), QStringLiteral("root")}
                                    : QStringList{QStringLiteral("-U")};
        m_chronyd.setProcessChannelMode(QProcess::MergedChannels);
        m_chronyd.start(chronyd, arguments);
        QVERIFY2(m_chronyd.waitForStarted(5000), "chronyd did not start");

        // Ready once it answers.
        ToolRun run;
        QDeadlineTimer deadline(30000);
        // Queries again until one succeeds, the deadline passes or chronyd exits; each try already
        // waits for the tool to finish.
        while (run.exitCode != 0 && !deadline.hasExpired() &&
               m_chronyd.state() == QProcess::Running) {
            run = RunTool({Server()});
        }
        // On failure, shows the tool's error and chronyd's merged output.
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + QString::fromUtf8(m_chronyd.readAll())));
        MessageBoxHook::AnswerAutomatically(true);
    }

    void cleanupTestCase() { test::StopProcess(m_chronyd); }

    void toolPrintsOffsetDelayAndStratum()
    {
        const ToolRun run = RunTool({Server()});
        QCOMPARE(run.exitCode, 0);
        // The output must be exactly one line, for example "offset=0.000123 delay=0.000456
        // stratum=8\n".
        const QRegularExpression line(
            QStringLiteral(R"(^offset=(-?\d+\.\d+) delay=(-?\d+\.\d+) stratum=(\d+)\n$)"));
        const QRegularExpressionMatch match = line.match(run.out);
        QVERIFY2(match.hasMatch(), qPrintable(run.out));
        qInfo().noquote() << "quorvel-sntp" << Server() << "->" << run.out.trimmed();
        // Both sides read the same clock, so the offset must stay under 5 ms and the delay between
        // 0 and 0.5.
        QVERIFY2(std::abs(match.captured(1).toDouble()) < 0.005, qPrintable(run.out));
        QVERIFY2(match.captured(2).toDouble() >= 0 && match.captured(2).toDouble() < 0.5,
                 qPrintable(run.out));
        QCOMPARE(match.captured(3), QStringLiteral("8"));
        QVERIFY(run.err.isEmpty());
    }

    void toolFailures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        // A port just found free, so nothing answers; 70000 lies above 65535; with no argument the
        // tool prints its usage.
        QTest::addRow("no reply") << QStringList{QStringLiteral("127.0.0.1:%1").arg(FreeUdpPort())}
                                  << "no reply";
        QTest::addRow("bad port") << QStringList{QStringLiteral("127.0.0.1:70000")}
                                  << "no port number";
        QTest::addRow("no argument") << QStringList{} << "usage";
    }
    void toolFailures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const ToolRun run = RunTool(arguments);
        // Every failure exits with 1 and writes nothing to standard output.
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    }

    void timeTabGetsAndAdjusts()
    {
        TempConfigHome home;
        SetProgramFolder(home.Path());
        // Settings go to a temporary folder and start from default values, so no earlier state
        // carries over.
        SettingsMemory() = TOptionValues();
        RecordingClockSetter setter;
        TfrmClock main;
        TTimePage* page = main.TimePage();
        // The recording setter takes each step in place of a change to the clock.
        page->SetClockSetter(&setter);
        main.findChild<QComboBox*>(QStringLiteral("cbServer"))->setEditText(Server());
        main.ShowTimeTab();
        auto* diff = main.findChild<QLabel*>(QStringLiteral("lbDiff"));

        // Waiting in a real event loop: the reply is read the moment it arrives.
        QSignalSpy got(page->SNTP(), &TIdSNTP::QueryFinished);
        QSignalSpy adjusted(page->SNTP(), &TIdSNTP::AdjustFinished);
        main.findChild<QPushButton*>(QStringLiteral("bGet"))->click();
        QVERIFY(got.wait(15000));
        // A sign, zero hours, minutes and seconds, then one to three fraction digits, for example
        // "+ 00:00:00.12".
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^[+-] 00:00:00\.\d{1,3}$)"))
                     .match(diff->text())
                     .hasMatch(),
                 qPrintable(diff->text()));

        main.findChild<QPushButton*>(QStringLiteral("bUpdate"))->click();
        QVERIFY(adjusted.wait(15000));
        QCOMPARE(diff->text(), QStringLiteral("Local time was successfully adjusted"));
        // One step, under 5000 µs, and interactive because it came from the button.
        QCOMPARE(setter.calls.size(), 1);
        QVERIFY2(std::abs(setter.calls[0].offsetUsec) < 5000,
                 qPrintable(QString::number(setter.calls[0].offsetUsec)));
        QVERIFY(setter.calls[0].interactive);

        // The automatic adjustment, due at once on a first run.
        main.findChild<QComboBox*>(QStringLiteral("cbEvery"))->setCurrentIndex(1);
        // It asks first whether the system synchronises the clock itself (here it does not).
        QMetaObject::invokeMethod(page->TimerSync(), "timeout", Qt::DirectConnection);
        QVERIFY(adjusted.wait(15000));
        QCOMPARE(setter.calls.size(), 2);
        // The timer-driven adjustment passes interactive as false.
        QVERIFY(!setter.calls[1].interactive);
        QCOMPARE(diff->text(), QStringLiteral("Local time was successfully adjusted"));
    }
};

QTEST_MAIN(SntpChronyTest)
#include "test_sntpchrony.moc"
