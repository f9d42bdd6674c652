// What the tray clock costs while it sits on the screen all day: the clock showing seconds on a
// private Xvfb for a while, its CPU time against the same process idling without it, how often
// it repainted and how long one repaint takes.
//
// RESULT trayclock_cpu_pct        CPU of the clock, percent of one core (idle process subtracted)
// RESULT trayclock_paint_ms_p99   one repaint of the clock, 99th percentile, ms
// RESULT trayclock_paint_ms_p50   the same, median
// RESULT trayclock_paints_per_s   paints per second during the run
// RESULT trayclock_xserver_cpu_pct  the X server's CPU meanwhile, percent of one core
// QUORVEL_BENCH_SECONDS sets the run's length (60 by default).

#include "common/Folders.h"
#include "common/IniFile.h"
#include "platform/DisplayPlatform.h"
#include "support/ProgramProcess.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using SetClockTray30Fn = void (*)(QObject*, int, const char*, const char*);
using KillHooksFn = void (*)(QObject*);

double ProcessCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// CPU time of another process, all its threads, in seconds: the scheduler's nanosecond count,
// as the tick-based utime/stime could not tell a second's few hundred microseconds apart.
double OtherProcessCpuSeconds(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    double seconds = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task) + QStringLiteral("/schedstat"));
        if (file.open(QIODevice::ReadOnly)) {
            seconds += double(file.readAll().split(' ').value(0).toLongLong()) / 1e9;
        }
    }
    return seconds;
}

void RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

QWidget* FindClock()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("trayClock")) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = std::max(5, qEnvironmentVariableIntValue("QUORVEL_BENCH_SECONDS") > 0
                                        ? qEnvironmentVariableIntValue("QUORVEL_BENCH_SECONDS")
                                        : 60);
    qv::test::VirtualDisplay server;
    if (!server.IsRunning()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.Error()));
        return 1;
    }
    QTemporaryDir home;
    qputenv("DISPLAY", server.Display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));

    int result = 0;
    {
        // Connected as the program connects.
        auto picturesThroughSocket = std::make_unique<qv::WindowPicturesThroughSocket>();
        QApplication app(argc, argv);
        picturesThroughSocket.reset();
        const QString binDir = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
        QLibrary library(binDir + QStringLiteral("/libClock.so"));
        if (!library.load()) {
            std::fprintf(stderr, "%s\n", qPrintable(library.errorString()));
            return 1;
        }
        auto setClockTray30 = reinterpret_cast<SetClockTray30Fn>(library.resolve("SetClockTray30"));
        auto killHooks = reinterpret_cast<KillHooksFn>(library.resolve("KillHooks"));

        qv::IniFile settings(qv::DataFolder() + QLatin1String(qv::kSettingsFileName));
        settings.WriteInteger(QStringLiteral("Options"), QStringLiteral("ShowSeconds"), 1);
        settings.WriteInteger(QStringLiteral("Options"), QStringLiteral("ShowDate"), 1);
        settings.WriteString(QStringLiteral("Options"), QStringLiteral("SkinName"),
                             QStringLiteral("Gold"));

        // The same process without the clock, for as long: what is left is the clock's.
        const int baselineMs = std::min(seconds, 20) * 1000;
        RunFor(1000);
        double start = ProcessCpuSeconds();
        RunFor(baselineMs);
        const double baselineRate = (ProcessCpuSeconds() - start) / (baselineMs / 1000.0);

        QObject window;
        const QByteArray skins = QFile::encodeName(binDir + QStringLiteral("/skins/"));
        setClockTray30(&window, -1, skins.constData(), "0");
        QWidget* clock = FindClock();
        if (!clock) {
            std::fprintf(stderr, "no clock window\n");
            return 1;
        }
        PaintCounter counter;
        clock->installEventFilter(&counter);
        RunFor(2000); // shown and settled

        counter.paints = 0;
        start = ProcessCpuSeconds();
        const double serverStart = OtherProcessCpuSeconds(server.ProcessId());
        QElapsedTimer wall;
        wall.start();
        RunFor(seconds * 1000);
        const double elapsed = double(wall.elapsed()) / 1000.0;
        const double clockCpu = ProcessCpuSeconds() - start - baselineRate * elapsed;
        const double serverCpu = OtherProcessCpuSeconds(server.ProcessId()) - serverStart;
        const int paints = counter.paints;

        std::vector<double> paintMs;
        for (int i = 0; i < 300; ++i) {
            QElapsedTimer timer;
            timer.start();
            clock->repaint();
            paintMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(paintMs.begin(), paintMs.end());
        const double p99 = paintMs[paintMs.size() * 99 / 100];
        const double p50 = paintMs[paintMs.size() / 2];

        std::printf("RESULT trayclock_cpu_pct %.4f\n", std::max(0.0, clockCpu) / elapsed * 100);
        std::printf("RESULT trayclock_paint_ms_p99 %.3f\n", p99);
        std::printf("RESULT trayclock_paint_ms_p50 %.3f\n", p50);
        std::printf("RESULT trayclock_paints_per_s %.2f\n", paints / elapsed);
        std::printf("RESULT trayclock_xserver_cpu_pct %.4f\n", serverCpu / elapsed * 100);
        std::printf("RESULT trayclock_baseline_cpu_pct %.4f\n", baselineRate * 100);
        std::fflush(stdout);

        clock->removeEventFilter(&counter);
        killHooks(&window);
        result = library.unload() ? 0 : 1;
    }
    return result;
}
