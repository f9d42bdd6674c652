// What the program costs while it sits idle all day, run as a user runs it: the real executable
// on a private X server with a panel's notification area and a private session bus, a fresh home
// with the tray clock on and five alarms two hours ahead. After a 10 s settle its threads' run
// time and context switches are read from /proc across the measuring window. A bare Qt program
// with a tray icon and a menu (bench_idle_bare) is started and measured the same way, so what Qt
// and the desktop cost anyway stands beside what the program adds.
//
// RESULT idle_cpu_pct_seconds        CPU, percent of one core, the tray clock showing seconds
// RESULT idle_cpu_pct                the same with the seconds hidden
// RESULT idle_rss_mb                 resident memory at the end of the run with seconds, MB
// RESULT idle_wakeups_per_s          context switches of all threads per second, seconds hidden
// RESULT idle_wakeups_per_s_seconds  the same with the seconds shown
// RESULT startup_ms                  exec to the clock window mapped, median of 5 starts
// RESULT ..._bare                    the bare program (its start-up: exec to its icon docked)
// RESULT ..._timers_floor            the bare program running a 900 ms and a 1 s timer all day,
//                                    as the program did before its timers learnt to sleep
// RESULT ..._ratio                   ours / bare
// RESULT ..._target                  the figure it should stay at or under
// Lines starting with '#' break the figures down by thread.
// QUORVEL_BENCH_SECONDS sets the measuring window (60 by default).

#include "alarmstore/Alarms.h"
#include "alarmstore/NewAlarm.h"
#include "common/DateTime.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "common/Now.h"
#include "support/PrivateBus.h"
#include "support/ProgramProcess.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <unistd.h>
#include <vector>

using namespace qv::test;

namespace {

constexpr int kSettleMs = 10000;
constexpr int kStartTimeoutMs = 15000;
constexpr int kStartupRuns = 5;
constexpr int kAlarmCount = 5;
constexpr double kAlarmHoursAhead = 2;

constexpr double kTargetCpuPct = 0.03;
constexpr double kTargetCpuPctSeconds = 0.1;
constexpr double kTargetRssMb = 30;
constexpr double kTargetStartupMs = 100;

const QByteArray kClockWindowName = "Quorvel clock";

volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int)
{
    g_interrupted = 1;
}

void Fail(const QString& message)
{
    std::fprintf(stderr, "bench_idle: %s\n", qPrintable(message));
}

// Sleeps in short steps so that an interrupt ends the run promptly; false when interrupted.
bool Pause(qint64 ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (g_interrupted) {
            return false;
        }
        QThread::msleep(
            static_cast<unsigned long>(std::clamp<qint64>(deadline.remainingTime(), 1, 100)));
    }
    return !g_interrupted;
}

// Files under /proc report no size, so they are read to their end.
QByteArray ReadProc(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    QByteArray bytes;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

// The number of a "Key:   value [kB]" line of a /proc status file, -1 without the key.
qint64 StatusField(const QByteArray& status, const QByteArray& key)
{
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith(key + ':')) {
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLongLong();
        }
    }
    return -1;
}

// Ended, or ended and not yet waited for.
bool ProcessGone(qint64 pid)
{
    const QByteArray stat = ReadProc(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype nameEnd = stat.lastIndexOf(')');
    return nameEnd < 0 || stat.mid(nameEnd + 2, 1) == "Z";
}

QByteArray LogTail(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray text = file.readAll();
    return text.right(2000);
}

struct ThreadCounters
{
    QByteArray name;
    qint64 runNs = 0;    // time spent on a CPU
    qint64 switches = 0; // voluntary and involuntary context switches
};

std::map<qint64, ThreadCounters> ReadThreads(qint64 pid)
{
    std::map<qint64, ThreadCounters> threads;
    const QString taskDir = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(taskDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dir = taskDir + u'/' + tid;
        const QByteArray schedstat = ReadProc(dir + QStringLiteral("/schedstat"));
        const QByteArray status = ReadProc(dir + QStringLiteral("/status"));
        if (schedstat.isEmpty() || status.isEmpty()) {
            continue; // ended meanwhile
        }
        ThreadCounters counters;
        counters.name = ReadProc(dir + QStringLiteral("/comm")).trimmed();
        counters.runNs = schedstat.split(' ').first().toLongLong();
        counters.switches = StatusField(status, "voluntary_ctxt_switches") +
                            StatusField(status, "nonvoluntary_ctxt_switches");
        threads[tid.toLongLong()] = counters;
    }
    return threads;
}

// What the threads of one process did across a window, read every second or so. A thread that
// starts inside the window counts from zero; one that ends keeps what it had at its last reading
// (at most a second of it is lost).
class ThreadLedger
{
public:
    struct Line
    {
        QByteArray name;
        int threads = 0;
        qint64 runNs = 0;
        qint64 switches = 0;
    };

    void Read(qint64 pid)
    {
        ++m_reads;
        for (const auto& [tid, now] : ReadThreads(pid)) {
            auto it = m_threads.find(tid);
            if (it == m_threads.end()) {
                Entry entry;
                entry.base = m_reads == 1 ? now : ThreadCounters{now.name, 0, 0};
                entry.startedInside = m_reads > 1;
                it = m_threads.emplace(tid, entry).first;
            }
            it->second.last = now;
            it->second.lastRead = m_reads;
        }
    }

    qint64 RunNs() const
    {
        qint64 sum = 0;
        for (const Line& line : ByName()) {
            sum += line.runNs;
        }
        return sum;
    }
    qint64 Switches() const
    {
        qint64 sum = 0;
        for (const Line& line : ByName()) {
            sum += line.switches;
        }
        return sum;
    }
    int Started() const
    {
        return int(std::count_if(m_threads.begin(), m_threads.end(),
                                 [](const auto& t) { return t.second.startedInside; }));
    }
    int Ended() const
    {
        return int(std::count_if(m_threads.begin(), m_threads.end(),
                                 [this](const auto& t) { return t.second.lastRead < m_reads; }));
    }

    // Threads of the same name summed, busiest first.
    std::vector<Line> ByName() const
    {
        std::map<QByteArray, Line> lines;
        for (const auto& [tid, entry] : m_threads) {
            Line& line = lines[entry.last.name];
            line.name = entry.last.name;
            ++line.threads;
            line.runNs += entry.last.runNs - entry.base.runNs;
            line.switches += entry.last.switches - entry.base.switches;
        }
        std::vector<Line> sorted;
        for (const auto& [name, line] : lines) {
            sorted.push_back(line);
        }
        std::sort(sorted.begin(), sorted.end(), [](const Line& a, const Line& b) {
            return a.switches != b.switches ? a.switches > b.switches : a.runNs > b.runNs;
        });
        return sorted;
    }

private:
    struct Entry
    {
        ThreadCounters base;
        ThreadCounters last;
        bool startedInside = false;
        int lastRead = 0;
    };
    std::map<qint64, Entry> m_threads;
    int m_reads = 0;
};

struct IdleCost
{
    double seconds = 0;
    double cpuPct = 0;
    double wakeupsPerS = 0;
    double rssMb = 0;
    double xServerCpuPct = 0;
    ThreadLedger threads;
};

// Settles, then reads the process's threads across the window. Nothing here touches the
// process: /proc is read from outside, and the bench sleeps in between.
std::optional<IdleCost> MeasureIdle(qint64 pid, qint64 xServerPid, int seconds)
{
    if (!Pause(kSettleMs)) {
        Fail(QStringLiteral("interrupted"));
        return std::nullopt;
    }
    if (ProcessGone(pid)) {
        Fail(QStringLiteral("the process ended while settling"));
        return std::nullopt;
    }
    IdleCost cost;
    ThreadLedger server;
    QElapsedTimer wall;
    server.Read(xServerPid);
    cost.threads.Read(pid);
    wall.start();
    const qint64 windowNs = qint64(seconds) * 1000000000;
    qint64 elapsedNs = 0;
    while ((elapsedNs = wall.nsecsElapsed()) < windowNs) {
        if (!Pause(std::min<qint64>(1000, (windowNs - elapsedNs + 999999) / 1000000))) {
            Fail(QStringLiteral("interrupted"));
            return std::nullopt;
        }
        if (ProcessGone(pid)) {
            Fail(QStringLiteral("the process ended during the measurement"));
            return std::nullopt;
        }
        cost.threads.Read(pid);
    }
    elapsedNs = wall.nsecsElapsed();
    server.Read(xServerPid);

    cost.seconds = double(elapsedNs) / 1e9;
    cost.cpuPct = double(cost.threads.RunNs()) / double(elapsedNs) * 100;
    cost.wakeupsPerS = double(cost.threads.Switches()) / cost.seconds;
    cost.xServerCpuPct = double(server.RunNs()) / double(elapsedNs) * 100;
    const QByteArray status = ReadProc(QStringLiteral("/proc/%1/status").arg(pid));
    cost.rssMb = double(StatusField(status, "VmRSS")) / 1024;
    return cost;
}

void PrintThreads(const char* run, const IdleCost& cost)
{
    std::printf("# %s: %.1f s, %d thread(s) started and %d ended in the window; X server CPU "
                "%.4f %%\n",
                run, cost.seconds, cost.threads.Started(), cost.threads.Ended(),
                cost.xServerCpuPct);
    for (const ThreadLedger::Line& line : cost.threads.ByName()) {
        std::printf("#   %-18s x%d  %8.2f wakeups/s  %8.4f %% CPU\n", line.name.constData(),
                    line.threads, double(line.switches) / cost.seconds,
                    double(line.runNs) / (cost.seconds * 1e9) * 100);
    }
}

// A connection of our own to the X server that hears of every top-level window being mapped or
// reparented, so a start is timed by the server's event instead of by polling the program.
class WindowWatcher
{
public:
    explicit WindowWatcher(const QString& display)
    {
        m_connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(m_connection)) {
            return;
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = screen->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_trayAtom = Atom("_NET_SYSTEM_TRAY_S0");
        m_pidAtom = Atom("_NET_WM_PID");
        xcb_flush(m_connection);
    }
    ~WindowWatcher() { xcb_disconnect(m_connection); }
    WindowWatcher(const WindowWatcher&) = delete;
    WindowWatcher& operator=(const WindowWatcher&) = delete;

    bool IsOpen() const { return m_root != 0 && !xcb_connection_has_error(m_connection); }

    // Forgets the events of earlier runs.
    void Drain()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            std::free(event);
        }
    }

    // Nanoseconds on the clock when a top-level window of process pid with this name was mapped;
    // -1 when none was within the time limit or the process ended.
    qint64 WaitForMapped(const QByteArray& name, qint64 pid, const QElapsedTimer& clock)
    {
        return WaitFor(pid, clock, [&](const xcb_generic_event_t* event) {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) {
                return false;
            }
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            return WindowPid(map->window) == pid && WindowName(map->window) == name;
        });
    }

    // The same for a window of process pid taken off the root window, as a tray docks an icon.
    qint64 WaitForDocked(qint64 pid, const QElapsedTimer& clock)
    {
        return WaitFor(pid, clock, [&](const xcb_generic_event_t* event) {
            if ((event->response_type & 0x7f) != XCB_REPARENT_NOTIFY) {
                return false;
            }
            const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            return reparent->parent != m_root && WindowPid(reparent->window) == pid;
        });
    }

    // Why the last wait came back empty.
    QString LastFailure() const { return m_lastFailure; }

    bool TrayOwned()
    {
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
            m_connection, xcb_get_selection_owner(m_connection, m_trayAtom), nullptr);
        const bool owned = reply && reply->owner != XCB_NONE;
        std::free(reply);
        return owned;
    }

private:
    qint64 WaitFor(qint64 pid, const QElapsedTimer& clock,
                   const std::function<bool(const xcb_generic_event_t*)>& match)
    {
        QDeadlineTimer deadline(kStartTimeoutMs);
        const int fd = xcb_get_file_descriptor(m_connection);
        while (!deadline.hasExpired() && !g_interrupted) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const qint64 at = clock.nsecsElapsed();
                const bool found = match(event);
                std::free(event);
                if (found) {
                    return at;
                }
            }
            if (xcb_connection_has_error(m_connection)) {
                m_lastFailure = QStringLiteral("the connection to the X server broke");
                return -1;
            }
            if (ProcessGone(pid)) {
                m_lastFailure = QStringLiteral("the program ended");
                return -1;
            }
            pollfd wake{fd, POLLIN, 0};
            ::poll(&wake, 1, 100);
        }
        m_lastFailure = g_interrupted ? QStringLiteral("interrupted")
                                      : QStringLiteral("nothing within the time limit");
        return -1;
    }

    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return atom;
    }

    QByteArray Property(xcb_window_t window, xcb_atom_t property)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr);
        QByteArray value;
        if (reply) {
            value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        }
        std::free(reply);
        return value;
    }

    QByteArray WindowName(xcb_window_t window) { return Property(window, XCB_ATOM_WM_NAME); }

    qint64 WindowPid(xcb_window_t window)
    {
        const QByteArray value = Property(window, m_pidAtom);
        if (value.size() != 4) {
            return -1;
        }
        quint32 pid = 0;
        std::memcpy(&pid, value.constData(), 4);
        return pid;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_trayAtom = XCB_NONE;
    xcb_atom_t m_pidAtom = XCB_NONE;
    QString m_lastFailure;
};

// A panel's notification area, as on a desktop, so icons dock and the program sees a tray.
bool StartTray(QProcess& trayer, const QString& display, WindowWatcher& watcher)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    trayer.setProcessEnvironment(env);
    trayer.setStandardOutputFile(QProcess::nullDevice());
    trayer.setStandardErrorFile(QProcess::nullDevice());
    trayer.start(QStringLiteral("trayer"),
                 {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                  QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                  QStringLiteral("--height"), QStringLiteral("32")});
    if (!trayer.waitForStarted(5000)) {
        Fail(QStringLiteral("trayer could not be started: ") + trayer.errorString());
        return false;
    }
    QDeadlineTimer deadline(10000);
    while (!watcher.TrayOwned()) {
        if (deadline.hasExpired() || ProcessGone(trayer.processId()) || !Pause(50)) {
            Fail(QStringLiteral("trayer did not take the notification area"));
            return false;
        }
    }
    return true;
}

// One start of a program with a home of its own; the process is killed if it is still running
// when this goes away.
struct Launch
{
    QTemporaryDir home;
    ProgramRun run;
    ChildProgram process;
    qint64 readyNs = -1; // exec to the clock window mapped, or to the bare icon docked

    QString LogFile() const { return home.filePath(QStringLiteral("output.log")); }

    void FailWithLog(const QString& message) const
    {
        Fail(message);
        std::fprintf(stderr, "--- its output ---\n%s\n---\n", LogTail(LogFile()).constData());
    }

    // Exit code after SIGTERM, -1 for a crash or hang.
    int Stop() { return StopWith(process, SIGTERM); }
};

// A new user's folder with the tray clock on and five alarms due two hours from now, stored
// through the alarm store as the program's own editor stores them.
bool PrepareHome(const ProgramRun& run, bool showSeconds)
{
    const QString folder = DataFolderOf(run);
    if (!QDir().mkpath(folder)) {
        Fail(QStringLiteral("cannot make ") + folder);
        return false;
    }
    try {
        qv::IniFile settings(folder + u'/' + QLatin1String(qv::kSettingsFileName));
        settings.WriteInteger(QStringLiteral("Options"), QStringLiteral("TrayClock"), 1);
        settings.WriteInteger(QStringLiteral("Options"), QStringLiteral("ShowSeconds"),
                              showSeconds ? 1 : 0);
        qv::IniFile alarmFile(folder + u'/' + QLatin1String(qv::kAlarmFileName));
        qv::TAlarms alarms(&alarmFile);
        const qv::TDateTime now = qv::Now();
        for (int i = 0; i < kAlarmCount; ++i) {
            qv::TAlRecord alarm = qv::NewAlarmRecord();
            alarm.DateTime = now + kAlarmHoursAhead / qv::kHoursPerDay + i * qv::kOneMinute;
            alarm.Message += QStringLiteral("meeting %1").arg(i + 1);
            if (qv::CheckAlarmRecord(alarm, qv::CurrentMSecsSinceEpoch()) !=
                qv::AlarmRefusal::None) {
                Fail(QStringLiteral("the alarm store refused a test alarm"));
                return false;
            }
            alarms.AddAlarm(alarm);
        }
    } catch (const std::exception& error) {
        Fail(QString::fromLocal8Bit(error.what()));
        return false;
    }
    return true;
}

void PrepareProcess(Launch& launch, const QString& busAddress)
{
    launch.run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    launch.process.setProcessEnvironment(launch.run.env);
    launch.process.setProcessChannelMode(QProcess::MergedChannels);
    launch.process.setStandardOutputFile(launch.LogFile());
}

// Starts the program and waits until its clock window is mapped and it holds its
// single-instance lock.
bool StartProgram(Launch& launch, const QString& display, const QString& busAddress,
                  WindowWatcher& watcher, bool showSeconds)
{
    launch.run = PrepareRun(launch.home, display);
    if (!PrepareHome(launch.run, showSeconds)) {
        return false;
    }
    PrepareProcess(launch, busAddress);
    watcher.Drain();
    QElapsedTimer clock;
    clock.start();
    launch.process.start(launch.run.executable, {});
    if (!launch.process.waitForStarted(5000)) {
        Fail(launch.run.executable + QStringLiteral(" could not be started: ") +
             launch.process.errorString());
        return false;
    }
    const qint64 pid = launch.process.processId();
    launch.readyNs = watcher.WaitForMapped(kClockWindowName, pid, clock);
    if (launch.readyNs < 0) {
        launch.FailWithLog(QStringLiteral("the clock window did not appear: ") +
                           watcher.LastFailure());
        return false;
    }
    const QString lockFile =
        launch.run.env.value(QStringLiteral("XDG_RUNTIME_DIR")) + QStringLiteral("/Brelvon.lock");
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!HoldsLock(pid, lockFile)) {
        if (deadline.hasExpired() || ProcessGone(pid) || !Pause(20)) {
            launch.FailWithLog(QStringLiteral("the program did not finish starting"));
            return false;
        }
    }
    return true;
}

// Starts the bare program and waits until its icon is docked.
bool StartBare(Launch& launch, const QString& executable, const QString& display,
               const QString& busAddress, WindowWatcher& watcher, const QStringList& arguments = {})
{
    launch.run = PrepareRun(launch.home, display);
    launch.run.executable = executable;
    PrepareProcess(launch, busAddress);
    watcher.Drain();
    QElapsedTimer clock;
    clock.start();
    launch.process.start(launch.run.executable, arguments);
    if (!launch.process.waitForStarted(5000)) {
        Fail(executable + QStringLiteral(" could not be started: ") + launch.process.errorString());
        return false;
    }
    launch.readyNs = watcher.WaitForDocked(launch.process.processId(), clock);
    if (launch.readyNs < 0) {
        launch.FailWithLog(QStringLiteral("the bare program's icon did not dock: %1; %2")
                               .arg(watcher.LastFailure(),
                                    watcher.TrayOwned() ? QStringLiteral("a tray is there")
                                                        : QStringLiteral("no tray is there")));
        return false;
    }
    return true;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintStarts(const char* what, const std::vector<double>& ms)
{
    std::printf("# %s:", what);
    for (double value : ms) {
        std::printf(" %.1f", value);
    }
    std::printf(" ms\n");
}

void Result(const char* name, double value, int decimals)
{
    std::printf("RESULT %s %.*f\n", name, decimals, value);
}

void Ratio(const char* name, double ours, double bare)
{
    if (bare > 0) {
        Result(name, ours / bare, 2);
    } else {
        std::printf("# %s: the bare figure is 0\n", name);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signalNumber, &action, nullptr);
    }
    const int configured = qEnvironmentVariableIntValue("QUORVEL_BENCH_SECONDS");
    const int seconds = configured > 0 ? configured : 60;

    const QString benchDir = QCoreApplication::applicationDirPath();
    if (qEnvironmentVariableIsEmpty("QUORVEL_BIN_DIR")) {
        qputenv("QUORVEL_BIN_DIR", QFile::encodeName(QDir::cleanPath(benchDir + "/../bin")));
    }
    const QString bare = benchDir + QStringLiteral("/bench_idle_bare");
    for (const QString& executable : {BinDir() + QStringLiteral("/quorvel"), bare}) {
        if (!QFileInfo(executable).isExecutable()) {
            Fail(executable + QStringLiteral(" is missing; build it first"));
            return 1;
        }
    }

    VirtualDisplay display;
    if (!display.IsRunning()) {
        Fail(display.Error());
        return 1;
    }
    PrivateBus bus;
    if (!bus.IsRunning()) {
        Fail(bus.Error());
        return 1;
    }
    WindowWatcher watcher(display.Display());
    if (!watcher.IsOpen()) {
        Fail(QStringLiteral("cannot connect to ") + display.Display());
        return 1;
    }
    ChildProgram trayer;
    if (!StartTray(trayer, display.Display(), watcher)) {
        return 1;
    }
    std::printf("# idle cost: %d s measured after a %d s settle; display %s; %d alarm(s) "
                "%.0f h ahead\n",
                seconds, kSettleMs / 1000, qPrintable(display.Display()), kAlarmCount,
                kAlarmHoursAhead);
    // Everyone shares this machine; a busy one slows the starts most.
    std::printf("# load average: %s\n",
                ReadProc(QStringLiteral("/proc/loadavg")).trimmed().constData());
    std::fflush(stdout);

    std::vector<double> startups;
    std::vector<double> bareStartups;
    for (int i = 0; i < kStartupRuns; ++i) {
        Launch launch;
        if (!StartProgram(launch, display.Display(), bus.Address(), watcher, true)) {
            return 1;
        }
        startups.push_back(double(launch.readyNs) / 1e6);
        if (const int code = launch.Stop(); code != 0) {
            std::printf("# the program ended with %d on SIGTERM\n", code);
        }
    }
    for (int i = 0; i < kStartupRuns; ++i) {
        Launch launch;
        if (!StartBare(launch, bare, display.Display(), bus.Address(), watcher)) {
            return 1;
        }
        bareStartups.push_back(double(launch.readyNs) / 1e6);
        launch.Stop();
    }
    PrintStarts("starts, exec to the clock window mapped", startups);
    PrintStarts("bare starts, exec to the icon docked", bareStartups);
    Result("startup_ms", Median(startups), 1);
    Result("startup_ms_bare", Median(bareStartups), 1);
    Ratio("startup_ratio", Median(startups), Median(bareStartups));
    Result("startup_ms_target", kTargetStartupMs, 0);
    std::fflush(stdout);

    const auto measureProgram = [&](bool showSeconds) -> std::optional<IdleCost> {
        Launch launch;
        if (!StartProgram(launch, display.Display(), bus.Address(), watcher, showSeconds)) {
            return std::nullopt;
        }
        std::optional<IdleCost> cost =
            MeasureIdle(launch.process.processId(), display.ProcessId(), seconds);
        if (!cost) {
            launch.FailWithLog(QStringLiteral("no idle figures for the program"));
        }
        launch.Stop();
        return cost;
    };
    const std::optional<IdleCost> withSeconds = measureProgram(true);
    if (!withSeconds) {
        return 1;
    }
    PrintThreads("program, seconds shown", *withSeconds);
    Result("idle_cpu_pct_seconds", withSeconds->cpuPct, 4);
    Result("idle_wakeups_per_s_seconds", withSeconds->wakeupsPerS, 2);
    Result("idle_rss_mb", withSeconds->rssMb, 1);
    std::fflush(stdout);

    const std::optional<IdleCost> withoutSeconds = measureProgram(false);
    if (!withoutSeconds) {
        return 1;
    }
    PrintThreads("program, seconds hidden", *withoutSeconds);
    Result("idle_cpu_pct", withoutSeconds->cpuPct, 4);
    Result("idle_wakeups_per_s", withoutSeconds->wakeupsPerS, 2);
    std::printf("# resident memory with the seconds hidden: %.1f MB\n", withoutSeconds->rssMb);
    std::fflush(stdout);

    const auto measureBare = [&](const QStringList& arguments,
                                 const QString& what) -> std::optional<IdleCost> {
        Launch launch;
        if (!StartBare(launch, bare, display.Display(), bus.Address(), watcher, arguments)) {
            return std::nullopt;
        }
        const std::optional<IdleCost> cost =
            MeasureIdle(launch.process.processId(), display.ProcessId(), seconds);
        if (!cost) {
            launch.FailWithLog(QStringLiteral("no idle figures for ") + what);
            return std::nullopt;
        }
        launch.Stop();
        return cost;
    };
    const std::optional<IdleCost> bareCost = measureBare({}, QStringLiteral("the bare program"));
    if (!bareCost) {
        return 1;
    }
    PrintThreads("bare program", *bareCost);
    Result("idle_cpu_pct_bare", bareCost->cpuPct, 4);
    Result("idle_wakeups_per_s_bare", bareCost->wakeupsPerS, 2);
    Result("idle_rss_mb_bare", bareCost->rssMb, 1);

    // What two timers running all day cost: the same bare program with a 900 ms and a 1 s timer.
    const std::optional<IdleCost> floorCost =
        measureBare({QStringLiteral("--timers")}, QStringLiteral("the bare program with timers"));
    if (!floorCost) {
        return 1;
    }
    Result("idle_cpu_pct_timers_floor", floorCost->cpuPct, 4);
    Result("idle_wakeups_per_s_timers_floor", floorCost->wakeupsPerS, 2);
    Ratio("idle_cpu_ratio_timers_floor", withoutSeconds->cpuPct, floorCost->cpuPct);

    Ratio("idle_cpu_ratio", withoutSeconds->cpuPct, bareCost->cpuPct);
    Ratio("idle_cpu_ratio_seconds", withSeconds->cpuPct, bareCost->cpuPct);
    Ratio("idle_wakeups_ratio", withoutSeconds->wakeupsPerS, bareCost->wakeupsPerS);
    Ratio("idle_rss_ratio", withSeconds->rssMb, bareCost->rssMb);

    Result("idle_cpu_pct_target", kTargetCpuPct, 2);
    Result("idle_cpu_pct_seconds_target", kTargetCpuPctSeconds, 2);
    Result("idle_rss_mb_target", kTargetRssMb, 0);
    std::fflush(stdout);
    return 0;
}
