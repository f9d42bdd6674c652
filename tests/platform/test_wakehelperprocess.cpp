// The program's side of the wake helper: starting it, what its answers mean, and its end. Stand-in
// helpers are small shell scripts speaking the helper's lines; the installed helper is asked
// too, and must answer as this machine allows.
#include "common/LocalInstant.h"
#include "platform/WakeHelper.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <fcntl.h>
#include <unistd.h>

using namespace qv;
using Refusal = TWakeHelper::Refusal;

namespace {

// Arms half a minute ahead, as the helper does; an empty line disarms; the instant 1 stands for
// a timer that goes off.
const QByteArray kAnswering = R"sh(echo ready
while IFS= read -r line; do
  if [ -z "$line" ]; then echo disarmed
  elif [ "$line" = 1 ]; then echo expired
  else echo "armed $((line - 30000))"; fi
done
)sh";

} // namespace

class WakeHelperProcessTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Script(const QString& name, const QByteArray& body)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            return {};
        }
        file.write("#!/bin/sh\n" + body);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

private slots:
    void answersAreFollowed()
    {
        TWakeHelperProcess helper(Script(QStringLiteral("answering"), kAnswering));
        QSignalSpy ready(&helper, &TWakeHelper::Ready);
        QSignalSpy armed(&helper, &TWakeHelper::Armed);
        QSignalSpy refused(&helper, &TWakeHelper::Refused);
        helper.Start();
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 10000);

        helper.WakeFor(1'800'000'030'000);
        QTRY_COMPARE_WITH_TIMEOUT(armed.size(), 1, 10000);
        QCOMPARE(armed.at(0).at(0).toLongLong(), 1'800'000'000'000);
        helper.WakeFor(kNeverInstant);
        QTRY_COMPARE_WITH_TIMEOUT(armed.size(), 2, 10000);
        QCOMPARE(armed.at(1).at(0).toLongLong(), 0);
        QSignalSpy expired(&helper, &TWakeHelper::Expired);
        helper.WakeFor(1);
        QTRY_COMPARE_WITH_TIMEOUT(expired.size(), 1, 10000);

        // Ended by the program: no refusal, and started again it works as before.
        helper.Stop();
        QTest::qWait(50);
        QCOMPARE(refused.size(), 0);
        helper.Start();
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 2, 10000);
    }

    void refusalsAreTold_data()
    {
        QTest::addColumn<QByteArray>("body"); // empty: no helper at that path
        QTest::addColumn<int>("reason");
        QTest::addRow("no permission")
            << QByteArray("echo 'no-permission: needs CAP_WAKE_ALARM'; exit 1")
            << int(Refusal::NoPermission);
        QTest::addRow("no wake clock")
            << QByteArray("echo 'no-wake-clock: no real-time clock'; exit 1")
            << int(Refusal::NoWakeClock);
        QTest::addRow("ends without a word") << QByteArray("exit 3") << int(Refusal::Stopped);
        QTest::addRow("says something else") << QByteArray("echo hello; sleep 5")
                                             << int(Refusal::Stopped);
        QTest::addRow("dies after ready")
            << QByteArray("echo ready; read line; exit 0") << int(Refusal::Stopped);
        QTest::addRow("not there") << QByteArray() << int(Refusal::Missing);
    }
    void refusalsAreTold()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, reason);
        const QString program = body.isEmpty() ? m_dir.filePath(QStringLiteral("absent"))
                                               : Script(QString::fromLatin1(QTest::currentDataTag()), body);
        TWakeHelperProcess helper(program);
        QSignalSpy ready(&helper, &TWakeHelper::Ready);
        QSignalSpy refused(&helper, &TWakeHelper::Refused);
        helper.Start();
        if (body.contains("ready")) {
            QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 10000);
            helper.WakeFor(1'800'000'000'000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1, 10000);
        QCOMPARE(refused.at(0).at(0).value<Refusal>(), Refusal(reason));
        // Told once, however it ended.
        QTest::qWait(50);
        QCOMPARE(refused.size(), 1);
    }

    // The helper holds a capability: a descriptor this process was handed without
    // close-on-exec must not reach it, whatever its number.
    void onlyStandardDescriptorsReachTheHelper()
    {
        int fds[2] = {::open("/dev/null", O_RDONLY), -1}; // no O_CLOEXEC, as a shell hands it over
        QVERIFY(fds[0] > STDERR_FILENO);
        fds[1] = ::fcntl(fds[0], F_DUPFD, 1000);
        QVERIFY(fds[1] >= 1000);
        const auto closeThem = qScopeGuard([&fds] {
            ::close(fds[0]);
            ::close(fds[1]);
        });
        // What the stand-in finds it tells by a file's name: a redirection would make the shell
        // itself open descriptors.
        const QString out = m_dir.filePath(QStringLiteral("inherited"));
        const QByteArray body = "for fd in " + QByteArray::number(fds[0]) + ' ' +
                                QByteArray::number(fds[1]) +
                                "; do [ -e /proc/$$/fd/$fd ] && touch '" + QFile::encodeName(out) +
                                ".'$fd; done\n"
                                "echo ready\n"
                                "while read -r line; do :; done\n";
        TWakeHelperProcess helper(Script(QStringLiteral("inheriting"), body));
        QSignalSpy ready(&helper, &TWakeHelper::Ready);
        helper.Start();
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 10000);
        for (const int fd : fds) {
            QVERIFY2(!QFile::exists(out + u'.' + QString::number(fd)),
                     qPrintable(QStringLiteral("descriptor %1 reached the helper").arg(fd)));
        }
        helper.Stop();
    }

    // The helper built with the program, asked as this test runs: it needs CAP_WAKE_ALARM (a
    // root test has it) and a real-time clock that can wake the computer.
    void installedHelperAnswersForThisMachine()
    {
        const QString program = test::BinDir() + QStringLiteral("/quorvel-wake");
        if (!QFile::exists(program)) {
            QSKIP("the wake helper is not built");
        }
        timespec resolution{};
        const bool wakeClock = clock_getres(CLOCK_REALTIME_ALARM, &resolution) == 0;
        TWakeHelperProcess helper(program);
        QSignalSpy ready(&helper, &TWakeHelper::Ready);
        QSignalSpy refused(&helper, &TWakeHelper::Refused);
        helper.Start();
        QTRY_COMPARE_WITH_TIMEOUT(ready.size() + refused.size(), 1, 10000);
        if (!wakeClock) {
            QCOMPARE(refused.size(), 1);
            QCOMPARE(refused.at(0).at(0).value<Refusal>(), Refusal::NoWakeClock);
        } else if (geteuid() != 0) {
            // Unless the build folder's copy was given the capability.
            QVERIFY(ready.size() == 1 ||
                    refused.at(0).at(0).value<Refusal>() == Refusal::NoPermission);
        } else {
            QCOMPARE(ready.size(), 1);
        }
    }
};

QTEST_GUILESS_MAIN(WakeHelperProcessTest)
#include "test_wakehelperprocess.moc"
