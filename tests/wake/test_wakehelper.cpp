// quorvel-wake, the real helper as a process: what it answers on each line, the wake-up timer it
// holds as the kernel shows it in /proc, who may start it, and how it ends.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <functional>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr qint64 kLeadMs = 30000;
// How long a reply may take on a loaded machine or in the sanitizer build.
constexpr int kReplyMs = 10000;
// How far the deadline the kernel reports may lie from the one the helper named: the time
// between reading /proc and reading the clock, and rounding to whole milliseconds.
constexpr qint64 kToleranceMs = 1000;

const QByteArray kRefusal = "quorvel-wake: refused a line that is not an instant\n";

qint64 NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

QString HelperPath()
{
    return qEnvironmentVariable("QUORVEL_BIN_DIR") + QStringLiteral("/quorvel-wake");
}

QByteArray Line(qint64 instantMs)
{
    return QByteArray::number(instantMs) + '\n';
}

QByteArray NoPermission(const QString& program)
{
    return "no-permission: quorvel-wake needs the capability CAP_WAKE_ALARM (sudo setcap "
           "cap_wake_alarm+ep " +
           program.toLocal8Bit() + ")";
}

// A process's timerfd as the kernel shows it in /proc/<pid>/fdinfo.
struct WakeTimer
{
    int count = 0; // timerfds the process holds
    int clockId = -1;
    unsigned settimeFlags = 0;
    qint64 remainingNs = 0; // it_value: what is left until it fires; 0 when disarmed
    qint64 deadlineMs = 0;  // that added to the clock read just after; 0 when disarmed
    quint64 ticks = 0;      // expirations not read yet
    QByteArray text;
};

WakeTimer ReadWakeTimer(qint64 pid)
{
    WakeTimer timer;
    const QDir fdinfo(QStringLiteral("/proc/%1/fdinfo").arg(pid));
    for (const QString& name : fdinfo.entryList(QDir::Files)) {
        QFile file(fdinfo.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray text = file.readAll();
        const qint64 now = NowMs();
        if (!text.contains("\nclockid:")) {
            continue;
        }
        ++timer.count;
        timer.text = text;
        for (const QByteArray& line : text.split('\n')) {
            const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed();
            if (line.startsWith("clockid:")) {
                timer.clockId = value.toInt();
            } else if (line.startsWith("settime flags:")) {
                timer.settimeFlags = value.toUInt(nullptr, 8);
            } else if (line.startsWith("ticks:")) {
                timer.ticks = value.toULongLong();
            } else if (line.startsWith("it_value:")) { // "(sec, nsec)"
                const QList<QByteArray> parts = value.mid(1, value.size() - 2).split(',');
                timer.remainingNs = parts.value(0).trimmed().toLongLong() * 1000000000 +
                                    parts.value(1).trimmed().toLongLong();
            }
        }
        timer.deadlineMs = timer.remainingNs == 0 ? 0 : now + timer.remainingNs / 1000000;
    }
    return timer;
}

// Empty when the helper's one timer is on the wake-up clock, absolute, and due at wakeMs.
QString CheckArmedAt(qint64 pid, qint64 wakeMs)
{
    const WakeTimer timer = ReadWakeTimer(pid);
    if (timer.count != 1) {
        return QStringLiteral("%1 timerfds in /proc/%2/fdinfo, not one").arg(timer.count).arg(pid);
    }
    if (timer.clockId != CLOCK_REALTIME_ALARM || (timer.settimeFlags & 1) == 0 ||
        qAbs(timer.deadlineMs - wakeMs) > kToleranceMs) {
        return QStringLiteral(
                   "expected an absolute timer on clock %1 due at %2 (%3 ms from now):\n%4")
            .arg(CLOCK_REALTIME_ALARM)
            .arg(wakeMs)
            .arg(wakeMs - NowMs())
            .arg(QString::fromLatin1(timer.text));
    }
    return {};
}

QString CheckDisarmed(qint64 pid)
{
    const WakeTimer timer = ReadWakeTimer(pid);
    if (timer.count != 1 || timer.remainingNs != 0) {
        return QStringLiteral("expected one disarmed timer, it_value (0, 0):\n") +
               QString::fromLatin1(timer.text);
    }
    return {};
}

// Replaces <future> with an instant an hour ahead and <past> with one a second ago.
QByteArray Fill(QByteArray pattern)
{
    const qint64 now = NowMs();
    return pattern.replace("<future>", QByteArray::number(now + 3600000))
        .replace("<past>", QByteArray::number(now - 1000));
}

// The helper as the program runs it: a pipe to its stdin, its replies read line by line, each
// within a deadline.
class Helper
{
public:
    Helper(const QString& program, const QStringList& args,
           const std::function<void()>& inChild = {})
    {
        if (inChild) {
            m_process.setChildProcessModifier(inChild);
        }
        m_process.start(program, args);
        m_process.waitForStarted(kReplyMs);
    }
    ~Helper()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.closeWriteChannel();
            if (!m_process.waitForFinished(kReplyMs)) {
                m_process.kill();
                m_process.waitForFinished(kReplyMs);
            }
        }
    }

    QProcess& process() { return m_process; }
    qint64 pid() const { return m_process.processId(); }

    void send(const QByteArray& bytes)
    {
        m_process.write(bytes);
        m_process.waitForBytesWritten(kReplyMs);
    }

    // The next line on stdout without its newline, or a note of what happened instead.
    QByteArray line()
    {
        const QDeadlineTimer deadline(kReplyMs);
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(int(deadline.remainingTime()))) {
                return "(no line: " +
                       (m_process.state() == QProcess::NotRunning
                            ? "exited with " + QByteArray::number(m_process.exitCode())
                            : QByteArray("nothing within the deadline")) +
                       "; stdout " + m_process.readAllStandardOutput() + ", stderr " + errors() +
                       ")";
            }
        }
        return m_process.readLine().chopped(1);
    }

    bool waitForErrors(const QByteArray& text)
    {
        const QDeadlineTimer deadline(kReplyMs);
        m_process.setReadChannel(QProcess::StandardError);
        while (!errors().contains(text) &&
               m_process.waitForReadyRead(int(deadline.remainingTime()))) {
        }
        m_process.setReadChannel(QProcess::StandardOutput);
        return m_errors.contains(text);
    }

    // Everything on stderr so far.
    QByteArray errors() { return m_errors += m_process.readAllStandardError(); }

    // Closes stdin, as the program does when it no longer wants wake-ups, and waits for the end.
    bool finish()
    {
        m_process.closeWriteChannel();
        return m_process.waitForFinished(kReplyMs);
    }

private:
    QProcess m_process;
    QByteArray m_errors;
};

QByteArray ProcStatus(qint64 pid, const QByteArray& field)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(field + ':')) {
            return line.mid(field.size() + 1).trimmed();
        }
    }
    return {};
}

} // namespace

class WakeHelperTest : public QObject
{
    Q_OBJECT

private:
    bool m_wakeClock = false; // this computer has a real-time clock that can wake it
    QStringList m_args;       // what the helper needs here to arm at all
    QString m_cannotRun;      // why the helper cannot get its capability here
    QString m_cannotSee;      // why this test cannot read the helper's timer in /proc

    // Why a test that runs the helper, and maybe reads its timer, cannot run here; or nothing.
    QString cannot(bool readsTimer) const
    {
        return !m_cannotRun.isEmpty() || !readsTimer ? m_cannotRun : m_cannotSee;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(HelperPath()).isExecutable(), qPrintable(HelperPath()));
        timespec resolution{};
        m_wakeClock = clock_getres(CLOCK_REALTIME_ALARM, &resolution) == 0;
        if (!m_wakeClock) {
            m_args = QStringList{QStringLiteral("--arm-without-rtc")};
        }
        Helper helper(HelperPath(), m_args);
        const QByteArray first = helper.line();
        if (first.startsWith("no-permission:") && geteuid() != 0) {
            m_cannotRun = QStringLiteral("not root, and %1 has not the capability "
                                         "CAP_WAKE_ALARM (sudo setcap cap_wake_alarm+ep %1)")
                              .arg(HelperPath());
            return;
        }
        QCOMPARE(first, QByteArray("ready"));
        if (ReadWakeTimer(helper.pid()).count == 0 && geteuid() != 0) {
            m_cannotSee = QStringLiteral("a process with a raised capability shows its "
                                         "/proc/<pid>/fdinfo to root only");
        }
    }

    void arguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        const QByteArray usage = "usage: quorvel-wake [--arm-without-rtc]\n";
        QTest::addRow("an unknown option") << QStringList{"--wake"} << 2 << QByteArray() << usage;
        QTest::addRow("the option twice")
            << QStringList{"--arm-without-rtc", "--arm-without-rtc"} << 2 << QByteArray() << usage;
        QTest::addRow("an instant as an argument")
            << QStringList{"1797225931875"} << 2 << QByteArray() << usage;
        QTest::addRow("an empty argument") << QStringList{""} << 2 << QByteArray() << usage;
        QTest::addRow("help") << QStringList{"--help"} << 0 << usage << QByteArray();
    }

    void arguments()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        Helper helper(HelperPath(), args);
        QVERIFY(helper.finish());
        QCOMPARE(helper.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.process().exitCode(), exitCode);
        const QByteArray said = helper.process().readAllStandardOutput();
        QVERIFY2(out.isEmpty() ? said.isEmpty() : said.startsWith(out), said.constData());
        QCOMPARE(helper.errors(), err);
    }

    // The program hides the option with this reason on a computer whose timers cannot wake it.
    void refusesWithoutWakeClock()
    {
        if (m_wakeClock) {
            QSKIP("this computer has a real-time clock that can wake it");
        }
        if (!m_cannotRun.isEmpty()) {
            QSKIP(qPrintable(m_cannotRun)); // the missing capability is told first
        }
        Helper helper(HelperPath(), {});
        QCOMPARE(helper.line(),
                 QByteArray("no-wake-clock: no real-time clock on this computer can wake it from "
                            "sleep"));
        QVERIFY(helper.finish());
        QCOMPARE(helper.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.process().exitCode(), 1);
        QCOMPARE(helper.process().readAllStandardOutput(), QByteArray());
    }

    void arms_data()
    {
        QTest::addColumn<qint64>("ahead"); // the alarm, from now
        QTest::addColumn<qint64>("lead");  // how long before it the computer wakes
        QTest::addRow("a day ahead") << qint64(86400000) << kLeadMs;
        QTest::addRow("ten minutes ahead") << qint64(600000) << kLeadMs;
        QTest::addRow("a minute ahead") << qint64(60000) << kLeadMs;
        // Too close for the lead: the computer wakes at the alarm itself.
        QTest::addRow("exactly the lead ahead") << kLeadMs << qint64(0);
        QTest::addRow("ten seconds ahead") << qint64(10000) << qint64(0);
    }

    void arms()
    {
        QFETCH(qint64, ahead);
        QFETCH(qint64, lead);
        if (const QString why = cannot(true); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        Helper helper(HelperPath(), m_args);
        QCOMPARE(helper.line(), QByteArray("ready"));
        QCOMPARE(CheckDisarmed(helper.pid()), QString()); // nothing before the first instant
        const qint64 instant = NowMs() + ahead;
        helper.send(Line(instant));
        QCOMPARE(helper.line(), "armed " + QByteArray::number(instant - lead));
        QCOMPARE(CheckArmedAt(helper.pid(), instant - lead), QString());
        QVERIFY(helper.finish());
        QCOMPARE(helper.process().exitCode(), 0);
        QCOMPARE(helper.errors(), QByteArray());
    }

    // Each new instant moves the one timer; lines may come in pieces or several at once.
    void rearms()
    {
        if (const QString why = cannot(true); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        Helper helper(HelperPath(), m_args);
        QCOMPARE(helper.line(), QByteArray("ready"));
        const qint64 now = NowMs();
        const QByteArray first = Line(now + 600000);
        helper.send(first.left(5));
        helper.send(first.mid(5));
        QCOMPARE(helper.line(), "armed " + QByteArray::number(now + 600000 - kLeadMs));
        QCOMPARE(CheckArmedAt(helper.pid(), now + 600000 - kLeadMs), QString());

        helper.send(Line(now + 1200000) + Line(now + 300000));
        QCOMPARE(helper.line(), "armed " + QByteArray::number(now + 1200000 - kLeadMs));
        QCOMPARE(helper.line(), "armed " + QByteArray::number(now + 300000 - kLeadMs));
        QCOMPARE(CheckArmedAt(helper.pid(), now + 300000 - kLeadMs), QString());
    }

    // The longest instant taken lies far beyond what the kernel's timers reach; it waits as
    // long as they can.
    void farthestInstant()
    {
        if (const QString why = cannot(true); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        Helper helper(HelperPath(), m_args);
        QCOMPARE(helper.line(), QByteArray("ready"));
        helper.send("9999999999999999\n");
        QCOMPARE(helper.line(), QByteArray("armed 9999999999969999"));
        const WakeTimer timer = ReadWakeTimer(helper.pid());
        QVERIFY2(timer.remainingNs / 1000000000 > 100LL * 365 * 86400, timer.text.constData());
    }

    void disarms_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addRow("an empty line") << QByteArray("\n");
        QTest::addRow("an instant a second ago") << QByteArray("<past>\n");
        QTest::addRow("the epoch") << QByteArray("0\n");
        QTest::addRow("leading zeros") << QByteArray("0000000000000001\n");
        QTest::addRow("within the lead of the epoch") << QByteArray("29999\n");
    }

    void disarms()
    {
        QFETCH(QByteArray, line);
        if (const QString why = cannot(true); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        Helper helper(HelperPath(), m_args);
        QCOMPARE(helper.line(), QByteArray("ready"));
        const qint64 instant = NowMs() + 600000;
        helper.send(Line(instant));
        QCOMPARE(helper.line(), "armed " + QByteArray::number(instant - kLeadMs));
        helper.send(Fill(line));
        QCOMPARE(helper.line(), QByteArray("disarmed"));
        QCOMPARE(CheckDisarmed(helper.pid()), QString());
        QCOMPARE(helper.errors(), QByteArray());
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("line"); // without its newline
        QTest::addRow("letters") << QByteArray("abc");
        QTest::addRow("a minus sign") << QByteArray("-5");
        QTest::addRow("a plus sign") << QByteArray("+<future>");
        QTest::addRow("a space inside") << QByteArray("12 34");
        QTest::addRow("a leading space") << QByteArray(" <future>");
        QTest::addRow("a trailing space") << QByteArray("<future> ");
        QTest::addRow("an exponent") << QByteArray("1e9");
        QTest::addRow("hexadecimal") << QByteArray("0x10");
        QTest::addRow("a carriage return") << QByteArray("<future>\r");
        QTest::addRow("only a carriage return") << QByteArray("\r");
        QTest::addRow("a NUL byte") << QByteArray("<future>\0", 9);
        QTest::addRow("17 digits") << QByteArray("10000000000000000");
        QTest::addRow("100 bytes") << QByteArray(100, '1');
        QTest::addRow("10,000 bytes") << QByteArray(10000, '7');
    }

    // A refused line changes nothing: no reply, the timer as it was; the next line is read.
    void refuses()
    {
        QFETCH(QByteArray, line);
        if (const QString why = cannot(true); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        Helper helper(HelperPath(), m_args);
        QCOMPARE(helper.line(), QByteArray("ready"));
        const qint64 wake = NowMs() + 600000 - kLeadMs;
        helper.send(Line(wake + kLeadMs));
        QCOMPARE(helper.line(), "armed " + QByteArray::number(wake));

        helper.send(Fill(line) + '\n');
        QVERIFY2(helper.waitForErrors(kRefusal), helper.errors().constData());
        QCOMPARE(CheckArmedAt(helper.pid(), wake), QString());
        helper.send("\n");
        QCOMPARE(helper.line(), QByteArray("disarmed")); // nothing was said about the refused line
        QVERIFY(helper.finish());
        QCOMPARE(helper.process().exitCode(), 0);
        QCOMPARE(helper.errors(), kRefusal); // once, however long the line
    }

    void expires()
    {
        if (const QString why = cannot(true); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        Helper helper(HelperPath(), m_args);
        QCOMPARE(helper.line(), QByteArray("ready"));
        const qint64 instant = NowMs() + 2000;
        helper.send(Line(instant));
        QCOMPARE(helper.line(), "armed " + QByteArray::number(instant));
        QCOMPARE(helper.line(), QByteArray("expired"));
        QVERIFY2(NowMs() >= instant, "expired early");
        const WakeTimer timer = ReadWakeTimer(helper.pid());
        QCOMPARE(timer.remainingNs, qint64(0));
        QCOMPARE(timer.ticks, quint64(0)); // the expiry was read, so it is not told again
        // and the helper goes on taking instants
        helper.send(Line(instant + 600000));
        QCOMPARE(helper.line(), "armed " + QByteArray::number(instant + 600000 - kLeadMs));
    }

    void endsWhenStdinCloses_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("reply");
        QTest::addRow("at once") << QByteArray() << QByteArray();
        QTest::addRow("armed") << QByteArray("<future>\n") << QByteArray("armed");
        QTest::addRow("after part of a line") << QByteArray("<future>") << QByteArray();
    }

    void endsWhenStdinCloses()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, reply);
        if (const QString why = cannot(false); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        Helper helper(HelperPath(), m_args);
        QCOMPARE(helper.line(), QByteArray("ready"));
        helper.send(Fill(sent));
        if (!reply.isEmpty()) {
            QVERIFY(helper.line().startsWith(reply));
        }
        QVERIFY(helper.finish());
        QCOMPARE(helper.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.process().exitCode(), 0);
        QCOMPARE(helper.process().readAllStandardOutput(),
                 QByteArray()); // a partial line is no instant
        QCOMPARE(helper.errors(), QByteArray());
    }

    // When the program stops reading, the helper's next reply finds no reader and it ends
    // quietly, not killed by SIGPIPE.
    void endsWhenStdoutCloses()
    {
        if (const QString why = cannot(false); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        int pipeFds[2];
        QCOMPARE(pipe2(pipeFds, O_CLOEXEC), 0);
        const int writeEnd = pipeFds[1];
        Helper helper(HelperPath(), m_args, [writeEnd] { dup2(writeEnd, STDOUT_FILENO); });
        close(pipeFds[1]);
        pollfd readable{pipeFds[0], POLLIN, 0};
        QCOMPARE(poll(&readable, 1, kReplyMs), 1);
        char ready[16] = {};
        QCOMPARE(read(pipeFds[0], ready, sizeof ready), ssize_t(6));
        QCOMPARE(QByteArray(ready), QByteArray("ready\n"));
        close(pipeFds[0]);
        helper.send("\n");
        QVERIFY(helper.process().waitForFinished(kReplyMs));
        QCOMPARE(helper.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.process().exitCode(), 0);
    }

    void whoMayWake_data()
    {
        QTest::addColumn<QStringList>("runner"); // the command that starts the helper
        QTest::addColumn<QString>("program");    // the build's helper, or a copy
        QTest::addColumn<QByteArray>("uid");     // as whom it runs, when it may wake the computer
        const QStringList nobody{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        QTest::addRow("root") << QStringList() << "<build>" << QByteArray("0");
        QTest::addRow("an unprivileged user, the file with the capability")
            << nobody << "<with capability>" << QByteArray("65534");
        QTest::addRow("an unprivileged user, the file without it")
            << nobody << "<without capability>" << QByteArray();
        // setpriv keeps its own capabilities across the change of user; a second one, started
        // as that user, has none left when it forbids new ones.
        QTest::addRow("an unprivileged user with no new privileges")
            << nobody + QStringList{"setpriv", "--no-new-privs"} << "<with capability>"
            << QByteArray();
        QTest::addRow("root without the capability in its bounding set")
            << QStringList{"setpriv", "--inh-caps=-all", "--bounding-set=-wake_alarm"} << "<build>"
            << QByteArray();
    }

    // The capability comes from being root or from the file; the helper keeps only that one.
    void whoMayWake()
    {
        QFETCH(QStringList, runner);
        QFETCH(QString, program);
        QFETCH(QByteArray, uid);
        if (geteuid() != 0) {
            QSKIP("only root can give a file a capability and start a program as another user");
        }
        if (!runner.isEmpty() && QStandardPaths::findExecutable(runner.first()).isEmpty()) {
            QSKIP("setpriv is not installed (util-linux)");
        }
        QTemporaryDir copies;
        QVERIFY(copies.isValid());
        if (program == QLatin1String("<build>")) {
            program = HelperPath();
        } else {
            // A copy the unprivileged user can reach: the build folder may lie where it cannot.
            for (QFileInfo folder(copies.path()); !folder.isRoot();
                 folder = QFileInfo(folder.path())) {
                if (folder.filePath() == copies.path()) {
                    QVERIFY(QFile::setPermissions(folder.filePath(),
                                                  QFile::permissions(folder.filePath()) |
                                                      QFile::ExeOther | QFile::ReadOther));
                } else if (!(folder.permissions() & QFile::ExeOther)) {
                    QSKIP(qPrintable(folder.filePath() + " cannot be passed by other users"));
                }
            }
            const bool withCapability = program == QLatin1String("<with capability>");
            program = copies.filePath(QStringLiteral("quorvel-wake"));
            QVERIFY(QFile::copy(HelperPath(), program));
            if (withCapability) {
                QProcess setcap;
                setcap.setProcessChannelMode(QProcess::MergedChannels);
                setcap.start(QStringLiteral("setcap"), {"cap_wake_alarm+ep", program});
                if (!setcap.waitForFinished(kReplyMs) || setcap.exitCode() != 0) {
                    QSKIP(qPrintable("setcap failed (libcap2-bin; a file system with "
                                     "extended attributes): " +
                                     setcap.readAll()));
                }
            }
        }
        Helper helper(runner.isEmpty() ? program : runner.first(),
                      runner.isEmpty() ? m_args : runner.mid(1) + QStringList{program} + m_args);
        if (uid.isEmpty()) {
            QCOMPARE(helper.line(), NoPermission(program));
            QVERIFY(helper.finish());
            QCOMPARE(helper.process().exitStatus(), QProcess::NormalExit);
            QCOMPARE(helper.process().exitCode(), 1);
            return;
        }
        QCOMPARE(helper.line(), QByteArray("ready"));
        QCOMPARE(ProcStatus(helper.pid(), "Uid").split('\t').value(1), uid); // the effective one
        const QByteArray onlyWakeAlarm = "0000000800000000"; // bit 35, CAP_WAKE_ALARM
        QCOMPARE(ProcStatus(helper.pid(), "CapEff"), onlyWakeAlarm);
        QCOMPARE(ProcStatus(helper.pid(), "CapPrm"), onlyWakeAlarm);
        QCOMPARE(ProcStatus(helper.pid(), "CapInh"), QByteArray("0000000000000000"));
        QCOMPARE(ProcStatus(helper.pid(), "CapAmb"), QByteArray("0000000000000000"));
        QCOMPARE(ProcStatus(helper.pid(), "NoNewPrivs"), QByteArray("1"));
        // and with that one it still sets the timer
        const qint64 instant = NowMs() + 600000;
        helper.send(Line(instant));
        QCOMPARE(helper.line(), "armed " + QByteArray::number(instant - kLeadMs));
        QCOMPARE(CheckArmedAt(helper.pid(), instant - kLeadMs), QString());
    }

    // Started by root with stdin or stdout closed, the kernel fills neither gap: the helper
    // must, or its timer takes the free number and becomes its input, or its answers go to
    // its timer.
    void startedWithAStandardDescriptorClosed_data()
    {
        QTest::addColumn<int>("closed");
        QTest::addRow("fd 0 closed") << STDIN_FILENO;
        QTest::addRow("fd 1 closed") << STDOUT_FILENO;
    }
    void startedWithAStandardDescriptorClosed()
    {
        QFETCH(int, closed);
        if (const QString why = cannot(closed == STDOUT_FILENO); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        Helper helper(HelperPath(), m_args, [closed] { close(closed); });
        if (closed == STDIN_FILENO) {
            // No instant can reach it: it says it is ready and ends, as when its input closes.
            QCOMPARE(helper.line(), QByteArray("ready"));
            QVERIFY(helper.process().waitForFinished(kReplyMs));
        } else {
            // Its answers go nowhere, but it takes the instants and arms its timer.
            const qint64 instant = NowMs() + 600000;
            helper.send(Line(instant));
            QTRY_COMPARE_WITH_TIMEOUT(CheckArmedAt(helper.pid(), instant - kLeadMs), QString(),
                                      kReplyMs);
            QVERIFY(helper.finish());
        }
        QCOMPARE(helper.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.process().exitCode(), 0);
        QCOMPARE(helper.errors(), QByteArray());
    }

    // The helper goes with the program that started it, however that ends: here a shell that
    // started it is killed while the helper still has its stdin open.
    void endsWithItsParent()
    {
        if (const QString why = cannot(false); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        // The helper, orphaned, comes to this process, which can then see how it ended.
        QCOMPARE(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        const auto stopReaping = qScopeGuard([] { prctl(PR_SET_CHILD_SUBREAPER, 0); });
        // Its stdin is a pipe of this test that stays open, so only its parent's end can end it.
        int input[2];
        QCOMPARE(pipe2(input, O_CLOEXEC), 0);
        const int inputEnd = input[0];
        const auto closeInput = qScopeGuard([&] {
            close(input[0]);
            close(input[1]);
        });
        // A list started with & reads /dev/null unless told otherwise, hence the copy on 3.
        Helper shell(
            QStringLiteral("/bin/sh"),
            QStringList{"-c", "exec 3<&0; \"$0\" \"$@\" <&3 3<&- & echo $!; wait", HelperPath()} +
                m_args,
            [inputEnd] { dup2(inputEnd, STDIN_FILENO); });
        QByteArray lines[2] = {shell.line(), shell.line()}; // the pid and "ready", in any order
        if (lines[0] == "ready") {
            std::swap(lines[0], lines[1]);
        }
        QCOMPARE(lines[1], QByteArray("ready"));
        bool isPid = false;
        const pid_t helperPid = lines[0].toInt(&isPid);
        QVERIFY2(isPid, lines[0].constData());
        const int pidfd = int(syscall(SYS_pidfd_open, helperPid, 0));
        if (pidfd < 0 && errno == ENOSYS) {
            QSKIP("this kernel cannot watch another process's end (pidfd_open)");
        }
        QVERIFY(pidfd >= 0);
        const auto closePidfd = qScopeGuard([pidfd] { close(pidfd); });

        shell.process().kill();
        pollfd ended{pidfd, POLLIN, 0};
        const int polled = poll(&ended, 1, kReplyMs);
        if (polled != 1) {
            kill(helperPid, SIGKILL);
        }
        int status = 0;
        const pid_t reaped = waitpid(helperPid, &status, 0); // it has ended: no wait
        QCOMPARE(polled, 1);
        QCOMPARE(reaped, helperPid);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM,
                 qPrintable(QStringLiteral("status %1").arg(status)));
    }
};

QTEST_GUILESS_MAIN(WakeHelperTest)

#include "test_wakehelper.moc"
