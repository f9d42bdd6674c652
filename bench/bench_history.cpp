// The history of rings at its bound of 10,000 entries: one append (median, and the worst, which
// is the rare rewrite that trims the file), against a bare open-write-close of the same line;
// the history window shown and painted with all 10,000; and the real program answering
// quorvel-ctl history --json over a private bus, against quorvel-ctl list --json of no alarms,
// the floor of any quorvel-ctl call.
//
// RESULT history_append_ms, history_append_max_ms, history_append_floor_ms, history_view_ms,
// history_json_ms, ctl_floor_ms. Targets: an append within 2 ms, the window and --json within
// 200 ms.

#include "common/Folders.h"
#include "common/Now.h"
#include "history/HistoryWindow.h"
#include "history/RingHistory.h"
#include "support/PrivateBus.h"
#include "support/ProgramProcess.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace qv;

namespace {

constexpr int kEntries = THistoryFile::kMaxEntries;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double ElapsedMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// A ring as the program records one, of an alarm of ten with a message of a usual length.
THistoryEntry Ring(int n, Instant due)
{
    static const TRingEnd kEnds[] = {TRingEnd::Ok,        TRingEnd::Reminder, TRingEnd::Closed,
                                     TRingEnd::Bus,       TRingEnd::NoWindow, TRingEnd::Skipped,
                                     TRingEnd::NotRunning};
    THistoryEntry e;
    e.id = n % 10 + 1;
    e.message = QStringLiteral("Alarm %1\nTake the pills and water the plants").arg(e.id);
    e.due = due;
    e.end = kEnds[n % 7];
    if (e.end != TRingEnd::Skipped && e.end != TRingEnd::NotRunning) {
        e.shown = due + 2;
        e.sound = due + 30;
    }
    e.minutes = e.end == TRingEnd::Reminder ? 10 : 0;
    e.ended = due + 45000;
    return e;
}

// count entries, an hour apart, the last due an hour ago.
QByteArray HistoryContent(int count)
{
    const Instant now = CurrentMSecsSinceEpoch();
    QByteArray bytes;
    for (int n = 0; n < count; ++n) {
        bytes += Ring(n, now - qint64(count - n) * 3600000).ToJson() + '\n';
    }
    return bytes;
}

void WriteWhole(const QString& fileName, const QByteArray& bytes)
{
    QFile out(fileName);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(fileName));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The program and quorvel-ctl are beside this build's benchmarks.
    if (!qEnvironmentVariableIsSet("QUORVEL_BIN_DIR")) {
        qputenv("QUORVEL_BIN_DIR", QFile::encodeName(QCoreApplication::applicationDirPath() +
                                                     QStringLiteral("/../bin")));
    }
    QTemporaryDir home;
    if (!home.isValid()) {
        qFatal("no temporary folder");
    }
    const QString fileName = home.filePath(QStringLiteral("history.log"));
    const QByteArray content = HistoryContent(kEntries);

    // Appends onto a full file: 2,000 of them pass the tenth over the bound once, so one of
    // them rewrites the file.
    WriteWhole(fileName, content);
    THistoryFile file(fileName);
    std::vector<double> appends;
    const Instant now = CurrentMSecsSinceEpoch();
    for (int n = 0; n < 2000; ++n) {
        const THistoryEntry entry = Ring(n, now + n);
        appends.push_back(ElapsedMs([&] {
            if (!file.Append(entry)) {
                qFatal("append failed");
            }
        }));
    }
    const double appendMs = Median(appends);
    const double appendMaxMs = *std::max_element(appends.begin(), appends.end());
    const int kept = int(file.Load().entries.size());
    // The floor: the same line written with no more than the system calls it takes.
    const QByteArray line = Ring(1, now).ToJson() + '\n';
    const QByteArray path = QFile::encodeName(home.filePath(QStringLiteral("floor.log")));
    std::vector<double> floors;
    for (int n = 0; n < 2000; ++n) {
        floors.push_back(ElapsedMs([&] {
            const int fd =
                ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
            if (fd < 0 || ::write(fd, line.constData(), size_t(line.size())) != line.size()) {
                qFatal("cannot write the floor file");
            }
            ::close(fd);
        }));
    }
    std::printf("append onto %d entries: median %.4f ms, worst %.2f ms (the rewrite to %d "
                "entries), bare open-write-close %.4f ms\n",
                kEntries, appendMs, appendMaxMs, kept, Median(floors));

    // Reading the whole file back, which the window and quorvel-ctl both start with.
    WriteWhole(fileName, content);
    std::vector<double> loads;
    for (int run = 0; run < 7; ++run) {
        loads.push_back(ElapsedMs([&] {
            if (file.Load().entries.size() != size_t(kEntries)) {
                qFatal("the file lost entries");
            }
        }));
    }
    std::printf("reading %d entries back: %.1f ms\n", kEntries, Median(loads));

    // The window: read, sorted newest first, shown and painted.
    std::vector<double> views;
    for (int run = 0; run < 7; ++run) {
        TfrmHistory window(&file);
        views.push_back(ElapsedMs([&] {
            window.ShowHistory();
            window.grab();
        }));
        if (window.List()->model()->rowCount() != kEntries) {
            qFatal("the window shows %d entries", window.List()->model()->rowCount());
        }
    }
    std::printf("history window with %d entries: %.1f ms\n", kEntries, Median(views));

    // The real program answering quorvel-ctl.
    test::PrivateBus bus;
    if (!bus.IsRunning()) {
        qFatal("no bus: %s", qPrintable(bus.Error()));
    }
    QTemporaryDir runFolder;
    test::ProgramRun run = test::PrepareRun(runFolder);
    run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
    const QString folder = test::DataFolderOf(run);
    QDir().mkpath(folder);
    WriteWhole(folder + QStringLiteral("/history.log"), content);
    test::ChildProgram program;
    if (!test::StartAndWaitUntilRunning(program, run) || !test::AnswersOnTheBus(run.env, 15000)) {
        qFatal("the program did not answer on the bus");
    }
    std::vector<double> json;
    std::vector<double> floor;
    for (int run_ = 0; run_ < 9; ++run_) {
        json.push_back(ElapsedMs([&] {
            const test::CtlResult result =
                test::RunCtl(run.env, {QStringLiteral("history"), QStringLiteral("--json")});
            if (result.exitCode != 0 || result.out.count(QStringLiteral("\"due\"")) != kEntries) {
                qFatal("history --json failed: %s", qPrintable(result.err));
            }
        }));
        floor.push_back(ElapsedMs([&] {
            test::RunCtl(run.env, {QStringLiteral("list"), QStringLiteral("--json")});
        }));
    }
    test::StopWith(program, SIGTERM);
    std::printf("quorvel-ctl history --json with %d entries: %.1f ms; list --json of no alarms "
                "%.1f ms\n",
                kEntries, Median(json), Median(floor));

    std::printf("RESULT history_append_ms %.4f\n", appendMs);
    std::printf("RESULT history_append_max_ms %.2f\n", appendMaxMs);
    std::printf("RESULT history_append_floor_ms %.4f\n", Median(floors));
    std::printf("RESULT history_load_ms %.1f\n", Median(loads));
    std::printf("RESULT history_view_ms %.1f\n", Median(views));
    std::printf("RESULT history_json_ms %.1f\n", Median(json));
    std::printf("RESULT ctl_floor_ms %.1f\n", Median(floor));
    return 0;
}
