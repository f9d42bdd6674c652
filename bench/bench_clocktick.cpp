// What the tray clock's one-second timer costs the program between two seconds: one tick with a
// library that does nothing, so only the program's own share is measured (the option boxes,
// the clock read, the hour rule and the full-screen check of the platform it runs on). The
// baseline is one read of the program's clock, which every tick needs anyway.

#include "common/Now.h"
#include "platform/ClockLibrary.h"
#include "trayclock/TrayClock.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace qv;

namespace {

constexpr int kRuns = 15;
constexpr int kTicks = 20000;

// Bound, but drawing nothing.
class SilentLibrary : public ClockLibrary
{
public:
    bool IsBound() const override { return true; }
    void SetClockTray30(QObject*, int, const char*, const char*) override {}
    void Restart(QObject*, const char*) override {}
    void RepainClock() override {}
    void KillHooks(QObject*) override {}
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Nanoseconds per call of work, median of several runs.
double PerCallNs(const std::function<void()>& work)
{
    std::vector<double> runs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kTicks; ++i) {
            work();
        }
        runs.push_back(double(timer.nsecsElapsed()) / kTicks);
    }
    return Median(runs);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The main window's controls the timer reads, among as many others as the real window has.
    QWidget main;
    for (int i = 0; i < 300; ++i) {
        new QWidget(&main);
    }
    for (const char* name : {"chbTrayClock", "chbUpTime", "chbEnglishTime"}) {
        auto* box = new QCheckBox(&main);
        box->setObjectName(QLatin1String(name));
    }
    main.findChild<QCheckBox*>(QStringLiteral("chbTrayClock"))->setChecked(true);
    SilentLibrary library;
    char skins[] = "skins/";
    char colored[] = "Colored";
    TTrayClockHost host;
    host.main = &main;
    TTrayClock tray(&library, skins, colored, host);

    volatile qint64 sink = 0;
    const double clockRead = PerCallNs([&] { sink = sink + CurrentDateTime().time().hour(); });
    const double tick = PerCallNs([&] { tray.ClockTimerTick(); });
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("RESULT clock_read_ns %.0f\n", clockRead);
    std::printf("RESULT clock_tick_ns %.0f\n", tick);
    std::printf("RESULT clock_tick_vs_clock_read %.2f\n", tick / clockRead);
    return 0;
}
