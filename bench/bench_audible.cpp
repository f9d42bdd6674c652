// How soon an alarm is heard: the real program on a private X server and a private PulseAudio
// server with a null sink, a recorder on the sink's monitor, one-off alarms with a message and
// Sounds/Beep.wav. Each run starts the program with two alarms ahead: the first comes due a few
// seconds after the start (cold: nothing of the sound path has been used yet), the second a few
// seconds later (warm). The floor is paplay of the same file on the same server, from its exec
// to the first sample heard.
//
// Times are from the due instant (or paplay's exec) to the first loud sample on the monitor. A
// recorded sample is timed when the recorder delivers it (small blocks, 5 ms latency), so the
// recorder's own delay counts the same in every figure, the floor's too.
//
// A third alarm of each run also runs a small program that writes the time it started
// (date +%s%N), as an alarm's "open file" does; the first two run none, so the program's start
// does not take its share of the two cores from the sound's:
//
// RESULT audible_ms_cold   median over the runs
// RESULT audible_ms_warm   median over the runs
// RESULT audible_ms_floor  median of paplay
// RESULT started_ms_warm   due to the third alarm's program running, median over the runs
// QUORVEL_BENCH_RUNS sets the number of runs (5 by default).

#include "alarmstore/Alarms.h"
#include "alarmstore/NewAlarm.h"
#include "common/DateTime.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "common/LocalInstant.h"
#include "support/PrivateBus.h"
#include "support/ProgramProcess.h"
#include "support/PulseServer.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

using namespace qv::test;

namespace {

constexpr int kRate = 48000;
constexpr int kFrameBytes = 4; // s16le, two channels
constexpr double kLoud = 0.02; // of full scale
constexpr qint64 kColdAfterStartMs = 6000;
constexpr qint64 kWarmAfterColdMs = 4000;

qint64 RealtimeUs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

double Median(std::vector<double> values)
{
    if (values.empty()) {
        return std::nan("");
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

[[noreturn]] void Fail(const QString& message)
{
    std::fprintf(stderr, "bench_audible: %s\n", qPrintable(message));
    std::exit(1);
}

// The sink's monitor as a stream of samples, each with its wall time.
class MonitorRecorder
{
public:
    void Start()
    {
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("--device=nullsink.monitor"), QStringLiteral("--raw"),
                       QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
                       QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=5")});
        if (!m_parec.waitForStarted(5000)) {
            Fail(QStringLiteral("parec did not start"));
        }
        QDeadlineTimer deadline(5000);
        while (m_bytes.size() < kRate / 10 * kFrameBytes) {
            if (deadline.hasExpired()) {
                Fail(QStringLiteral("the recorder delivers nothing"));
            }
            Pump(20);
        }
    }

    ~MonitorRecorder()
    {
        m_parec.kill();
        m_parec.waitForFinished(2000);
    }

    // Reads what has arrived, waiting up to ms for more.
    void Pump(int ms)
    {
        m_parec.waitForReadyRead(ms);
        const QByteArray more = m_parec.readAll();
        if (more.isEmpty()) {
            return;
        }
        m_bytes += more;
        m_arrivals.push_back({m_bytes.size() / kFrameBytes, RealtimeUs()});
    }

    void PumpUntil(qint64 wallUs)
    {
        while (RealtimeUs() < wallUs) {
            Pump(5);
        }
    }

    // When the first loud sample that arrived after fromUs reached us, if one has.
    std::optional<qint64> FirstLoudAfter(qint64 fromUs) const
    {
        auto chunk = std::find_if(m_arrivals.begin(), m_arrivals.end(),
                                  [&](const Arrival& a) { return a.atUs >= fromUs; });
        qint64 f = chunk == m_arrivals.begin() ? 0 : std::prev(chunk)->endFrame;
        for (; chunk != m_arrivals.end(); ++chunk) {
            for (; f < chunk->endFrame; ++f) {
                qint16 s[2];
                std::memcpy(s, m_bytes.constData() + f * kFrameBytes, sizeof s);
                const double level = std::max(std::abs(s[0]), std::abs(s[1])) / 32768.0;
                if (level > kLoud) {
                    return chunk->atUs;
                }
            }
        }
        return std::nullopt;
    }

private:
    QProcess m_parec;
    QByteArray m_bytes;
    struct Arrival
    {
        qint64 endFrame; // the frames received so far
        qint64 atUs;
    };
    std::vector<Arrival> m_arrivals;
};

// Pumps the recorder until a sound after fromUs is heard; ms from fromUs, or nothing.
std::optional<double> HeardAfter(MonitorRecorder& recorder, qint64 fromUs, int timeoutMs)
{
    const qint64 until = RealtimeUs() + qint64(timeoutMs) * 1000;
    while (RealtimeUs() < until) {
        recorder.Pump(10);
        if (const auto at = recorder.FirstLoudAfter(fromUs)) {
            return (*at - fromUs) / 1000.0;
        }
    }
    return std::nullopt;
}

// Writes the two alarms of a run; returns their due instants, read back as the program will.
std::vector<qint64> PrepareAlarms(const ProgramRun& run, const QString& sound, qint64 coldDue,
                                  const QString& program, const QString& startsFile)
{
    const QString folder = DataFolderOf(run);
    QDir().mkpath(folder);
    qv::IniFile alarmFile(folder + u'/' + QLatin1String(qv::kAlarmFileName));
    qv::TAlarms alarms(&alarmFile);
    alarms.AlarmTimer()->stop();
    std::vector<qint64> due;
    for (const qint64 at : {coldDue, coldDue + kWarmAfterColdMs, coldDue + 2 * kWarmAfterColdMs}) {
        const bool withProgram = at != coldDue && at != coldDue + kWarmAfterColdMs;
        qv::TAlRecord alarm = qv::NewAlarmRecord();
        alarm.Type = QStringLiteral("Once");
        alarm.DateTime = qv::FromQDateTime(QDateTime::fromMSecsSinceEpoch(at));
        alarm.Message = QStringLiteral("Time to listen");
        alarm.MessageEn = true;
        alarm.SoundEn = true;
        alarm.SoundFile = sound;
        alarm.SoundTimes = 1;
        alarm.SoundLoop = false;
        alarm.SoundChimes = false;
        alarm.SoundCustVol = false;
        alarm.OpenfileEn = withProgram;
        alarm.OpenFile = program;
        alarm.ParamFile = startsFile;
        alarms.AddAlarm(alarm);
        due.push_back(qv::InstantOf(alarms.ReadAlarm(alarm.id).DateTime));
    }
    return due;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString benchDir = QCoreApplication::applicationDirPath();
    if (qEnvironmentVariableIsEmpty("QUORVEL_BIN_DIR")) {
        qputenv("QUORVEL_BIN_DIR", QFile::encodeName(QDir::cleanPath(benchDir + "/../bin")));
    }
    const int runs = qEnvironmentVariableIsSet("QUORVEL_BENCH_RUNS")
                         ? qEnvironmentVariableIntValue("QUORVEL_BENCH_RUNS")
                         : 5;
    const QString sound = BinDir() + QStringLiteral("/Sounds/Beep.wav");
    if (!QFileInfo(sound).isFile()) {
        Fail(sound + QStringLiteral(" is missing"));
    }

    PulseServer pulse; // sets PULSE_SERVER for this process and its children
    if (!pulse.StartError().isEmpty()) {
        Fail(pulse.StartError());
    }
    VirtualDisplay display;
    if (!display.IsRunning()) {
        Fail(QStringLiteral("no X server: ") + display.Error());
    }
    PrivateBus bus;
    if (!bus.IsRunning()) {
        Fail(QStringLiteral("no session bus: ") + bus.Error());
    }
    MonitorRecorder recorder;
    recorder.Start();

    std::vector<double> floor;
    for (int i = 0; i < runs; ++i) {
        recorder.PumpUntil(RealtimeUs() + 300000); // silence between plays
        QProcess paplay;
        const qint64 exec = RealtimeUs();
        paplay.start(QStringLiteral("paplay"), {sound});
        const auto heard = HeardAfter(recorder, exec, 5000);
        paplay.waitForFinished(5000);
        if (!heard) {
            Fail(QStringLiteral("paplay was not heard"));
        }
        floor.push_back(*heard);
    }

    std::vector<double> cold;
    std::vector<double> warm;
    std::vector<double> startedWarm;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir home;
        ProgramRun run = PrepareRun(home, display.Display());
        // The alarm's program: notes when it started, in ns since the epoch.
        const QString program = home.filePath(QStringLiteral("started.sh"));
        const QString startsFile = home.filePath(QStringLiteral("starts.txt"));
        {
            QFile script(program);
            if (!script.open(QIODevice::WriteOnly) ||
                script.write("#!/bin/sh\ndate +%s%N >> \"$1\"\n") < 0) {
                Fail(QStringLiteral("cannot write ") + program);
            }
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
        run.env.insert(QStringLiteral("PULSE_SERVER"), qEnvironmentVariable("PULSE_SERVER"));
        const std::vector<qint64> due =
            PrepareAlarms(run, sound, QDateTime::currentMSecsSinceEpoch() + kColdAfterStartMs,
                          program, startsFile);
        ChildProgram child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        if (!StartAndWaitUntilRunning(child, run)) {
            Fail(QStringLiteral("the program did not start"));
        }
        if (QDateTime::currentMSecsSinceEpoch() > due[0] - 1000) {
            Fail(QStringLiteral("the program took too long to start for its first alarm"));
        }
        std::vector<double>* figures[] = {&cold, &warm};
        for (size_t a = 0; a < 2; ++a) {
            recorder.PumpUntil(due[a] * 1000 - 200000);
            const auto heard = HeardAfter(recorder, due[a] * 1000, 5000);
            if (!heard) {
                Fail(QStringLiteral("alarm %1 of run %2 was not heard").arg(a + 1).arg(i + 1));
            }
            figures[a]->push_back(*heard);
        }
        // The third alarm's program, against its due instant.
        recorder.PumpUntil(due[2] * 1000);
        QList<QByteArray> starts;
        for (QDeadlineTimer deadline(5000); starts.isEmpty() && !deadline.hasExpired();
             QThread::msleep(20)) {
            QFile file(startsFile);
            starts =
                file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
            starts.removeAll(QByteArray());
        }
        if (starts.isEmpty()) {
            Fail(QStringLiteral("the alarm's program did not run in run %1").arg(i + 1));
        }
        startedWarm.push_back((starts[0].toLongLong() - due[2] * 1000000) / 1e6);
        StopWith(child, SIGTERM);
        std::printf("run %d: cold %.1f ms, warm %.1f ms, floor %.1f ms; program started after "
                    "%.1f ms\n",
                    i + 1, cold.back(), warm.back(), floor[i], startedWarm.back());
        std::fflush(stdout);
    }

    std::printf("RESULT audible_ms_cold %.1f\n", Median(cold));
    std::printf("RESULT audible_ms_warm %.1f\n", Median(warm));
    std::printf("RESULT audible_ms_floor %.1f\n", Median(floor));
    std::printf("RESULT audible_ratio_warm %.2f\n", Median(warm) / Median(floor));
    std::printf("RESULT started_ms_warm %.1f\n", Median(startedWarm));
    return 0;
}
