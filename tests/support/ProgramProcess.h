// Runs the real program as a child process with its own config home and runtime folder, and a
// virtual X display started by the test when one is needed.
#pragma once

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <memory>

namespace qv::test {

// An Xvfb server on a free display number, stopped when the object goes away.
class VirtualDisplay
{
public:
    VirtualDisplay();
    ~VirtualDisplay();
    bool IsRunning() const { return !m_display.isEmpty(); }
    QString Display() const { return m_display; } // ":N"
    QString Error() const { return m_error; }
    qint64 ProcessId() const { return m_server.processId(); }

private:
    QProcess m_server;
    QString m_display;
    QString m_error;
};

// Runs a test class as a widget application on an X server of its own. The server has to exist
// before the application connects to it.
template <typename TestClass> int RunOnVirtualDisplay(int argc, char** argv)
{
    VirtualDisplay display;
    if (!display.IsRunning()) {
        std::fprintf(stderr, "no X server: %s\n", qPrintable(display.Error()));
        return 1;
    }
    qputenv("DISPLAY", display.Display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}

// A child process that is killed when the test leaves its scope early, so no program outlives a
// failed test.
class ChildProgram : public QProcess
{
public:
    ~ChildProgram() override
    {
        if (state() != QProcess::NotRunning) {
            kill();
            waitForFinished(2000);
        }
    }
};

struct ProgramRun
{
    QString executable;      // the quorvel binary to start
    QProcessEnvironment env; // its whole environment
};

// A run environment with private folders: XDG_CONFIG_HOME=<tmp>/config,
// XDG_RUNTIME_DIR=<tmp>/runtime, HOME=<tmp>/home, the offscreen platform unless a display is
// given.
ProgramRun PrepareRun(const QTemporaryDir& tmp, const QString& display = {});

// The folder the program will keep its files in for this run: $XDG_CONFIG_HOME/Quorvel, or
// $HOME/.config/Quorvel without the variable, or the executable's folder when the configured
// folder does not exist.
QString DataFolderOf(const ProgramRun& run);

// Starts the program; true once it holds the single-instance lock (a second copy is turned
// away) and, when there was no settings file yet, has finished starting, which the first save
// of that file marks; within the time limit.
bool StartAndWaitUntilRunning(QProcess& process, const ProgramRun& run, int timeoutMs = 15000);
// Whether process pid holds the flock on lockFile (read from /proc/locks).
bool HoldsLock(qint64 pid, const QString& lockFile);
// Runs a second copy to its end and returns its exit code (-1 when it did not end in time).
int RunToEnd(const ProgramRun& run, int timeoutMs = 15000, QString* output = nullptr);
// Sends a signal and waits for the end; returns the exit code, or -1 for a crash or timeout.
int StopWith(QProcess& process, int signalNumber, int timeoutMs = 15000);

// What quorvel-ctl answered: its exit code (-1 for a crash or no end within 30 s) and output.
struct CtlResult
{
    int exitCode = -1;
    QString out;
    QString err;
};
CtlResult RunCtl(const QProcessEnvironment& env, const QStringList& args);

// Names of all files below a folder with their sizes and modification times.
QStringList FolderState(const QString& folder);
// The inode, type, size and modification time of what a path names (a link itself, not what it
// points to): equal states mean nothing replaced, wrote or touched it.
QString EntryState(const QString& path);

// Whether `quorvel-ctl list` succeeds within timeoutMs, asked again until it does.
bool AnswersOnTheBus(const QProcessEnvironment& env, int timeoutMs);

// Runs xdotool on the display and returns its trimmed output (empty after 10 s).
QString XdoTool(const QString& display, const QStringList& args);
// The id of the first visible window whose name matches the pattern, waiting up to timeoutMs;
// empty when none appeared.
QString WaitForNamedWindow(const QString& display, const QString& namePattern,
                           int timeoutMs = 15000);

} // namespace qv::test
