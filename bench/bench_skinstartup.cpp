// Start-up of the real program over many user skins, against the same start with none: exec to
// the first answer on the session bus, with 1,000 calendar skins and 1,000 tray-clock skins
// (each with an "images" subfolder) in the user's skin folders.
//
// RESULT skins_startup_ms_none     median of 7 starts without user skins, ms
// RESULT skins_startup_ms_1000     median of 7 starts with 1,000 of each, ms
// RESULT skins_startup_extra_ms    the difference
// RESULT skins_startup_ratio       1,000 / none
// RESULT skins_startup_extra_ms_target  the difference it should stay at or under
#include "support/PrivateBus.h"
#include "support/ProgramProcess.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <vector>

using namespace qv::test;

namespace {

constexpr int kStarts = 7;
constexpr int kSkins = 1000;
constexpr double kTargetExtraMs = 300;

bool MakeSkins(const QString& data, int count)
{
    for (int i = 0; i < count; ++i) {
        for (const char* kind : {"Calendars", "skins"}) {
            if (!QDir().mkpath(QStringLiteral("%1/quorvel/%2/Skin%3/images")
                                   .arg(data, QLatin1String(kind))
                                   .arg(i))) {
                return false;
            }
        }
    }
    return true;
}

// Milliseconds from exec to the first answer of "quorvel-ctl list"; -1 on failure.
double OneStart(const QTemporaryDir& tmp, const PrivateBus& bus, const QString& data)
{
    ProgramRun run = PrepareRun(tmp);
    run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
    run.env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    ChildProgram program;
    program.setProcessEnvironment(run.env);
    QElapsedTimer clock;
    clock.start();
    program.start(run.executable, {});
    if (!program.waitForStarted()) {
        return -1;
    }
    while (RunCtl(run.env, {QStringLiteral("list")}).exitCode != 0) {
        if (clock.elapsed() > 60000 || program.state() != QProcess::Running) {
            return -1;
        }
        QThread::msleep(5);
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    StopWith(program, SIGTERM);
    return ms;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QUORVEL_BIN_DIR")) {
        qputenv("QUORVEL_BIN_DIR",
                QFile::encodeName(QCoreApplication::applicationDirPath() + "/../bin"));
    }
    PrivateBus bus;
    QTemporaryDir tmp;
    const QString none = tmp.filePath(QStringLiteral("none"));
    const QString many = tmp.filePath(QStringLiteral("many"));
    if (!bus.IsRunning() || !QDir().mkpath(none) || !MakeSkins(many, kSkins)) {
        std::fprintf(stderr, "cannot set up: %s\n", qPrintable(bus.Error()));
        return 1;
    }
    std::vector<double> withNone;
    std::vector<double> withMany;
    // In turns, so a busy moment of the machine falls on both alike.
    for (int i = 0; i < kStarts; ++i) {
        withNone.push_back(OneStart(tmp, bus, none));
        withMany.push_back(OneStart(tmp, bus, many));
        if (withNone.back() < 0 || withMany.back() < 0) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
    }
    const double a = Median(withNone);
    const double b = Median(withMany);
    std::printf("RESULT skins_startup_ms_none %.1f\n", a);
    std::printf("RESULT skins_startup_ms_1000 %.1f\n", b);
    std::printf("RESULT skins_startup_extra_ms %.1f\n", b - a);
    std::printf("RESULT skins_startup_ratio %.2f\n", b / a);
    std::printf("RESULT skins_startup_extra_ms_target %.0f\n", kTargetExtraMs);
    return 0;
}
