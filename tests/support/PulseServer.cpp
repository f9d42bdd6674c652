/*
 * Runs a throwaway PulseAudio daemon in a temporary folder and measures what reaches its null
 * sink. The constructor checks the tools, writes a configuration with a 48 kHz null sink and a
 * unix socket inside the folder, starts the daemon and polls pactl until it answers. It then
 * starts a silent keep-alive stream and points this process's PULSE_SERVER at the socket; any
 * failure stops the constructor with m_error set. Environment() is shared by every child so they
 * all reach that socket. A recording runs StartRecording, then RecordFurther as needed, then
 * StopRecording, which turns raw s16le stereo bytes into 10 ms RMS levels that FindBursts groups.
 */
#include "PulseServer.h"

#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>

namespace qv::test {
namespace {

constexpr int kRate = 48000;
// 480 frames at 48 kHz, so each level covers 10 ms; FindBursts assumes that same width.
constexpr int kWindowFrames = kRate / 100;

} // namespace

PulseServer::PulseServer()
{
    // Every tool is checked before anything starts, so a missing one gives a clear error instead
    // of a timeout later.
    for (const char* tool : {"pulseaudio", "pactl", "pacat", "parec"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            m_error = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
            return;
        }
    }
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    const QString config = m_dir.filePath(QStringLiteral("default.pa"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write the server configuration");
        return;
    }
    // auth-anonymous lets clients connect without a cookie; the socket lies in the temporary
    // folder, which Environment() also names in PULSE_SERVER.
    file.write(QStringLiteral("load-module module-null-sink sink_name=nullsink rate=48000\n"
                              "set-default-sink nullsink\n"
                              "load-module module-native-protocol-unix auth-anonymous=1 "
                              "socket=%1/native\n")
                   .arg(m_dir.path())
                   .toUtf8());
    file.close();

    m_server.setProcessEnvironment(Environment());
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -n skips the default configuration so only the file above loads, and an exit-idle-time of -1
    // keeps the daemon running while no client is connected.
    m_server.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("-F"), config, QStringLiteral("--daemonize=no"),
         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
         QStringLiteral("--disable-shm=yes"),
         QStringLiteral("--log-target=file:") + m_dir.filePath(QStringLiteral("pulse.log"))});
    if (!m_server.waitForStarted(5000)) {
        m_error = QStringLiteral("pulseaudio did not start: ") + m_server.errorString();
        return;
    }
    QDeadlineTimer deadline(10000);
    // Pactl answers empty on any failure, so this loops until the server takes requests, for up to
    // 10 s, and gives up at once if the daemon has died.
    while (Pactl({QStringLiteral("info")}).isEmpty()) {
        if (deadline.hasExpired() || m_server.state() == QProcess::NotRunning) {
            m_error = QStringLiteral("pulseaudio did not answer; its log is in ") +
                      m_dir.filePath(QStringLiteral("pulse.log"));
            // The folder is kept on failure so the log named in the error still exists to be read.
            m_dir.setAutoRemove(false);
            return;
        }
        QThread::msleep(100);
    }
    // Without a steady stream the null sink drifts to long latencies and recordings come short.
    m_keepAlive.setProcessEnvironment(Environment());
    // Plays /dev/zero for as long as it runs, which is silence, so it adds nothing to the measured
    // levels.
    m_keepAlive.start(QStringLiteral("pacat"),
                      {QStringLiteral("--playback"), QStringLiteral("--raw"),
                       QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
                       QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=20"),
                       QStringLiteral("/dev/zero")});
    if (!m_keepAlive.waitForStarted(5000)) {
        m_error = QStringLiteral("pacat did not start");
        return;
    }
    // The earlier value is kept for the destructor to restore; it is set only once everything has
    // started, so a failed constructor leaves the variable as it was.
    m_previousServer = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", Environment().value(QStringLiteral("PULSE_SERVER")).toUtf8());
}

PulseServer::~PulseServer()
{
    // Clients are stopped before the server they are connected to.
    StopProcess(m_recorder);
    StopProcess(m_keepAlive);
    StopProcess(m_server);
    // An empty saved value unsets the variable instead of setting it empty.
    if (m_previousServer.isEmpty()) {
        qunsetenv("PULSE_SERVER");
    } else {
        qputenv("PULSE_SERVER", m_previousServer);
    }
}

void PulseServer::Kill()
{
    StopProcess(m_keepAlive);
    // kill rather than terminate, so the server gets no orderly shutdown, as in a crash; the
    // keep-alive stream is stopped first.
    m_server.kill();
    m_server.waitForFinished(5000);
}

QProcessEnvironment PulseServer::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("PULSE_SERVER"),
               QStringLiteral("unix:") + m_dir.path() + QStringLiteral("/native"));
    return env;
}

QByteArray PulseServer::Pactl(const QStringList& arguments) const
{
    QProcess pactl;
    pactl.setProcessEnvironment(Environment());
    pactl.start(QStringLiteral("pactl"), arguments);
    if (!pactl.waitForFinished(5000)) {
        pactl.kill();
        pactl.waitForFinished(1000);
        return {};
    }
    if (pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0) {
        return {};
    }
    const QByteArray out = pactl.readAllStandardOutput();
    // Commands that succeed silently answer "ok", so an empty answer means only failure.
    return out.isEmpty() ? QByteArray("ok") : out;
}

void PulseServer::StartRecording()
{
    m_recorder.setProcessEnvironment(Environment());
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=nullsink.monitor"), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
                      QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=20")});
    m_recorder.waitForStarted(5000);
    // The recorder takes a moment to connect; what plays before that would be lost.
    QDeadlineTimer deadline(5000);
    // Waits for 100 ms of sound (48000 / 10 frames of 4 bytes, which is 19200 bytes), which shows
    // the recorder is connected; those bytes stay buffered and are part of the recording.
    while (m_recorder.bytesAvailable() < kRate / 10 * 4 && !deadline.hasExpired()) {
        m_recorder.waitForReadyRead(100);
    }
}

bool PulseServer::RecordFurther(int ms, int timeoutMs)
{
    // Counted on from what is already buffered, at 4 bytes per stereo frame: 250 ms adds 48000 * 4
    // * 250 / 1000 = 48000 bytes.
    const qint64 target = m_recorder.bytesAvailable() + qint64(kRate) * 4 * ms / 1000;
    QDeadlineTimer deadline(timeoutMs);
    while (m_recorder.bytesAvailable() < target && !deadline.hasExpired()) {
        m_recorder.waitForReadyRead(100);
    }
    return m_recorder.bytesAvailable() >= target;
}

std::vector<double> PulseServer::StopRecording()
{
    // terminate lets parec end its stream, and what it wrote stays readable after it has finished.
    m_recorder.terminate();
    m_recorder.waitForFinished(5000);
    const QByteArray raw = m_recorder.readAllStandardOutput();
    StopProcess(m_recorder);

    const qsizetype frames = raw.size() / 4;
    std::vector<double> levels;
    // Only whole windows are measured, and a shorter tail is dropped: 1000 frames give 2 levels.
    for (qsizetype first = 0; first + kWindowFrames <= frames; first += kWindowFrames) {
        double sum = 0;
        for (qsizetype f = first; f < first + kWindowFrames; ++f) {
            qint16 samples[2];
            std::memcpy(samples, raw.constData() + f * 4, 4);
            // Left and right are averaged and scaled from the 16-bit range to about -1..1 before
            // squaring.
            const double mono = (samples[0] + samples[1]) / 2.0 / 32768.0;
            sum += mono * mono;
        }
        levels.push_back(std::sqrt(sum / kWindowFrames));
    }
    return levels;
}

std::vector<Burst> FindBursts(const std::vector<double>& levels, double threshold, int minGapMs)
{
    constexpr int kWindowMs = 10;
    std::vector<Burst> bursts;
    std::vector<std::vector<double>> inside;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] < threshold) {
            continue;
        }
        // The window index becomes a time: window 7 starts at 70 ms.
        const int at = int(i) * kWindowMs;
        // A new burst begins when the gap after the last burst's end exceeds minGapMs. With 200, a
        // loud window at 500 ms after a burst that ended at 300 ms joins it, while one at 510 ms
        // starts a new burst.
        if (bursts.empty() || at - bursts.back().endMs > minGapMs) {
            bursts.push_back({at, at + kWindowMs, 0});
            inside.emplace_back();
        }
        bursts.back().endMs = at + kWindowMs;
        inside.back().push_back(levels[i]);
    }
    for (size_t b = 0; b < bursts.size(); ++b) {
        std::vector<double>& values = inside[b];
        // nth_element puts the middle value in place without a full sort, and for an even count
        // the upper of the two middles is taken; every burst has at least one value, added when it
        // was created.
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        bursts[b].level = values[values.size() / 2];
    }
    return bursts;
}

} // namespace qv::test
