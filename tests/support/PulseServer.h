// A private PulseAudio server with one null sink, started and stopped by a test, and a recorder
// of what reaches that sink. While the server runs, this process's sound goes to it.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace qv::test {

class PulseServer
{
public:
    PulseServer();
    ~PulseServer();
    // Empty when the server runs; otherwise why it could not be started.
    QString StartError() const { return m_error; }
    // Runs pactl against the server; returns its output (empty on failure).
    QByteArray Pactl(const QStringList& arguments) const;
    // Kills the server as a crash would; whatever plays through it loses its stream.
    void Kill();

    void StartRecording();
    // Waits until the recorder has delivered ms more of sound than it has so far (bounded by
    // timeoutMs): what was still on its way to the sink is then in the recording, however slowly
    // a busy machine moves it along.
    bool RecordFurther(int ms, int timeoutMs = 10000);
    // Stops recording and returns the sound as mono levels: the RMS of each 10 ms, 0..1.
    std::vector<double> StopRecording();

private:
    QProcessEnvironment Environment() const;

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_keepAlive;
    QProcess m_recorder;
    QString m_error;
    QByteArray m_previousServer;
};

// A burst: where the level stays above a threshold, with gaps shorter than minGapMs joined.
struct Burst
{
    int startMs = 0;
    int endMs = 0;
    double level = 0; // median RMS inside the burst
};
std::vector<Burst> FindBursts(const std::vector<double>& levels, double threshold = 0.02,
                              int minGapMs = 200);

} // namespace qv::test
