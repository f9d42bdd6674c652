// How the alarm store scales with the number of alarms: rebuilding the list and the due-time
// table, adding an alarm, reading one alarm. The list rebuild is compared with one read and
// parse of the same file, its floor: the store should cost little beyond that.
//
// Then the real program with 1,000 and 10,000 alarms on a private session bus: start to
// answering on the bus, resident memory, and quorvel-ctl add and list --json as a user runs
// them (RESULT start_ms_N, rss_mb_N, ctl_add_ms_N, ctl_list_json_ms_N; the 10,000 figures
// against ten times the 1,000 ones as ratios).

#include "alarmstore/Alarms.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "common/Now.h"
#include "support/PrivateBus.h"
#include "support/ProgramProcess.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

using namespace qv;

namespace {

constexpr int kRuns = 15;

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

// An alarm section as the program writes it, with a mix of types, messages and options.
QByteArray AlarmSection(int id, double firstDue)
{
    static const char* const kTypes[] = {"Once",    "Hourly",  "Daily",  "Weekly",
                                         "Monthly", "Annualy", "Regular"};
    const double due = firstDue + id * 0.37 + (id % 48) / 48.0;
    QByteArray s;
    s += "[Alarm" + QByteArray::number(id) + "]\n";
    s += "DateTime=" + QByteArray::number(due, 'g', 15) + "\n";
    s += "AfterTime=0.375\nBeforeTime=0.916666666666667\n";
    s += QByteArray("Type=") + kTypes[id % 7] + "\n";
    s += "Weeks=0111110\n";
    s += "Message=Alarm number " + QByteArray::number(id) +
         "#13Take the pills and water the plants\n";
    s += "SoundFile=/usr/share/quorvel/Sounds/Chime.wav\n";
    s += "OpenFile=" + QByteArray(id % 5 ? "" : "/home/user/Documents/agenda.odt") + "\n";
    s += "ParamFile=\nShutDown=shutdown\n";
    s += "id=" + QByteArray::number(id) + "\n";
    s += "Week=" + QByteArray::number(id % 7 + 1) + "\n";
    s += "DayOfMonth=" + QByteArray::number(id % 28 + 1) + "\n";
    s += "Day=" + QByteArray::number(id % 28 + 1) + "\nMonth=" + QByteArray::number(id % 12 + 1) +
         "\n";
    s += "Min=" + QByteArray::number(id % 60) + "\nIcon=" + QByteArray::number(id % 30) + "\n";
    s += "WindowStyle=0\nSoundPause=1\nSoundTimes=3\nSoundVolume=80\nSoundFadeIn=5\n";
    s += "Enabled=" + QByteArray(id % 3 ? "1" : "0") + "\n";
    s += "MessageEn=1\nSoundEn=1\nSoundLoop=0\nSoundChimes=0\nSoundCustVol=1\n";
    s += "OpenfileEn=" + QByteArray(id % 5 ? "0" : "1") + "\n";
    s += "ShutdownEn=0\nForceClose=0\nAutoDelete=0\nActiveTime=0\n";
    if (id % 10 == 0) {
        s += "RDateTime=" + QByteArray::number(due + 0.00347222222222222, 'g', 15) + "\n";
    }
    return s;
}

// The alarms come due from firstDue on (a date-time value; by default in March 2026).
QByteArray AlarmFileContent(int count, double firstDue = 46095.0)
{
    QByteArray content;
    for (int id = 1; id <= count; ++id) {
        content += AlarmSection(id, firstDue);
    }
    return content;
}

void WriteWhole(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(fileName));
    }
}

TAlRecord NewAlarm()
{
    TAlRecord r;
    r.DateTime = 46100.3125;
    r.AfterTime = 0.375;
    r.BeforeTime = 0.9375;
    r.Type = QStringLiteral("Daily");
    r.Weeks = QStringLiteral("0111110");
    r.Message = QStringLiteral("Stand-up meeting\nRoom 4");
    r.SoundFile = QStringLiteral("/usr/share/quorvel/Sounds/Chime.wav");
    r.ShutDown = QStringLiteral("shutdown");
    r.Icon = 3;
    r.Enabled = r.MessageEn = r.SoundEn = true;
    r.SoundPause = 1;
    r.SoundTimes = 2;
    r.SoundVolume = 70;
    return r;
}

struct ProgramFigures
{
    double startMs = 0;
    double rssMb = 0;
    double addMs = 0;
    double listMs = 0;
};

double RssMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return -1;
}

// Runs quorvel-ctl to its end; its wall time in ms, or -1 when it failed.
double RunCtl(const QProcessEnvironment& env, const QStringList& args)
{
    QProcess ctl;
    ctl.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    ctl.start(qv::test::BinDir() + QStringLiteral("/quorvel-ctl"), args);
    if (!ctl.waitForFinished(30000) || ctl.exitCode() != 0) {
        return -1;
    }
    return timer.nsecsElapsed() / 1e6;
}

// The program as a user runs it, with count alarms in its file; nothing when it failed.
std::optional<ProgramFigures> MeasureProgram(int count, const QString& busAddress)
{
    QTemporaryDir home;
    qv::test::ProgramRun run = qv::test::PrepareRun(home);
    run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    const QString folder = qv::test::DataFolderOf(run);
    QDir().mkpath(folder);
    // All ahead, as a user's alarms are: nothing rings while the program is measured.
    WriteWhole(folder + u'/' + QLatin1String(kAlarmFileName),
               AlarmFileContent(count, std::floor(qv::Now()) + 1));
    // Settings of a user who has run it before: no first-start work in the figure.
    WriteWhole(folder + QStringLiteral("/Quorvel.ini"), "[Options]\nTrayClock=0\n");

    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, QStringLiteral("bench"));
    QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.quorvel.Quorvel"), QStringLiteral("/org/quorvel/Quorvel"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    qv::test::ChildProgram program;
    program.setProcessEnvironment(run.env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    program.start(run.executable, {});
    ProgramFigures figures;
    for (;;) {
        if (bus.call(ping, QDBus::Block, 1000).type() == QDBusMessage::ReplyMessage) {
            break;
        }
        if (program.state() == QProcess::NotRunning || timer.elapsed() > 30000) {
            std::fprintf(stderr, "the program with %d alarms did not answer on the bus\n", count);
            return std::nullopt;
        }
        QThread::msleep(5);
    }
    figures.startMs = timer.nsecsElapsed() / 1e6;
    std::vector<double> adds;
    std::vector<double> lists;
    for (int i = 0; i < 5; ++i) {
        adds.push_back(RunCtl(run.env, {QStringLiteral("add"), QStringLiteral("in"),
                                        QStringLiteral("5h"), QStringLiteral("Bench")}));
        lists.push_back(RunCtl(run.env, {QStringLiteral("list"), QStringLiteral("--json")}));
    }
    if (std::count(adds.begin(), adds.end(), -1.0) ||
        std::count(lists.begin(), lists.end(), -1.0)) {
        std::fprintf(stderr, "quorvel-ctl failed with %d alarms\n", count);
        return std::nullopt;
    }
    figures.addMs = Median(adds);
    figures.listMs = Median(lists);
    // What it holds once the burst is over, as it sits for the rest of the day.
    QThread::msleep(3000);
    figures.rssMb = RssMb(program.processId());
    qv::test::StopWith(program, SIGTERM);
    QDBusConnection::disconnectFromBus(QStringLiteral("bench"));
    return figures;
}

struct SizeResult
{
    int count = 0;
    double refreshMs = 0;
    double parseMs = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QTemporaryDir home;
    if (!home.isValid()) {
        qFatal("no temporary folder");
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    const QString fileName = DataFolder() + QLatin1String(kAlarmFileName);
    IniFile file(fileName, FileLimit::kAlarms);
    TAlarms store(&file);
    store.AlarmTimer()->stop();

    std::vector<SizeResult> results;
    for (const int count : {10, 100, 1000, 10000}) {
        const QByteArray content = AlarmFileContent(count);
        std::vector<double> refresh;
        std::vector<double> parse;
        std::vector<double> cached;
        for (int run = 0; run < kRuns; ++run) {
            // The INI layer keeps its last parse while the file's bytes are unchanged, so an
            // untouched file would time only the model. Each pass therefore starts from a file
            // another program has just rewritten with different bytes (a leading comment that
            // changes every pass): RefreshList then pays the whole read and parse, exactly the
            // work it is compared with.
            WriteWhole(fileName, "; pass " + QByteArray::number(run) + "\n" + content);
            refresh.push_back(ElapsedMs([&] { store.RefreshList(); }));
            if (store.AlarmSchedule().size() != size_t(count)) {
                qFatal("the list holds %zu alarms, not %d", store.AlarmSchedule().size(), count);
            }
            parse.push_back(ElapsedMs([&] {
                QFile in(fileName);
                if (!in.open(QIODevice::ReadOnly)) {
                    qFatal("cannot read %s", qPrintable(fileName));
                }
                const IniDocument doc = IniDocument::Parse(in.readAll());
                if (doc.SectionNames().size() != count) {
                    qFatal("parse lost sections");
                }
            }));
            // Unchanged bytes: the parse is reused, what is left is the store's own work.
            cached.push_back(ElapsedMs([&] { store.RefreshList(); }));
        }
        results.push_back({count, Median(refresh), Median(parse)});
        std::printf("%5d alarms (%7lld bytes): RefreshList %8.3f ms, read+parse %8.3f ms, "
                    "ratio %.2f; RefreshList with the parse cached %8.3f ms\n",
                    count, static_cast<long long>(content.size()), results.back().refreshMs,
                    results.back().parseMs, results.back().refreshMs / results.back().parseMs,
                    Median(cached));
    }

    // Adding into a file of 1000 and of 10,000 alarms, refresh included. The added alarm is
    // deleted again (untimed) so every pass starts from the same alarms with the parse already
    // cached, as after any earlier change the program made itself.
    std::vector<std::pair<int, double>> adds;
    for (const int count : {1000, 10000}) {
        WriteWhole(fileName, AlarmFileContent(count));
        store.RefreshList();
        std::vector<double> add;
        for (int run = 0; run < (count > 1000 ? 5 : kRuns); ++run) {
            TAlRecord record = NewAlarm();
            add.push_back(ElapsedMs([&] { store.AddAlarm(record); }));
            if (record.id != count + 1) {
                qFatal("the new alarm got id %d", record.id);
            }
            store.DeleteAlarm(record.id);
            store.RefreshList();
        }
        adds.emplace_back(count, Median(add));
        std::printf("%5d alarms: AddAlarm (one atomic write + RefreshList) %8.3f ms\n", count,
                    adds.back().second);
    }

    // ReadAlarm right after a write (the file's timestamps are too fresh to trust, so each read
    // compares the file's bytes) and on a file that has been quiet for a while.
    const auto readAlarms = [&](int calls) {
        return ElapsedMs([&] {
                   for (int i = 0; i < calls; ++i) {
                       if (store.ReadAlarm(i % 1000 + 1).id != i % 1000 + 1) {
                           qFatal("ReadAlarm lost an alarm");
                       }
                   }
               }) *
               1000.0 / calls;
    };
    WriteWhole(fileName, AlarmFileContent(1000));
    store.RefreshList();
    const double freshUs = readAlarms(50);
    QThread::msleep(400);
    store.RefreshList();
    const double quietUs = readAlarms(5000);
    std::printf(" 1000 alarms: ReadAlarm %8.1f us per call on a just-written file, %8.1f us on a "
                "quiet file\n",
                freshUs, quietUs);

    if (qEnvironmentVariableIsEmpty("QUORVEL_BIN_DIR")) {
        qputenv("QUORVEL_BIN_DIR",
                QFile::encodeName(QCoreApplication::applicationDirPath() + "/../bin"));
    }
    qv::test::PrivateBus bus;
    if (!bus.IsRunning()) {
        qFatal("no session bus: %s", qPrintable(bus.Error()));
    }
    const std::optional<ProgramFigures> measuredSmall = MeasureProgram(1000, bus.Address());
    const std::optional<ProgramFigures> measuredLarge =
        measuredSmall ? MeasureProgram(10000, bus.Address()) : std::nullopt;
    if (!measuredLarge) {
        return 1;
    }
    const ProgramFigures& small = *measuredSmall;
    const ProgramFigures& large = *measuredLarge;
    for (const auto& [count, f] : {std::pair{1000, small}, std::pair{10000, large}}) {
        std::printf("%5d alarms, the program: start to answering %8.1f ms, resident %6.1f MB, "
                    "quorvel-ctl add %7.1f ms, list --json %7.1f ms\n",
                    count, f.startMs, f.rssMb, f.addMs, f.listMs);
    }

    for (const SizeResult& r : results) {
        std::printf("RESULT refreshlist_ratio_%d %.3f\n", r.count, r.refreshMs / r.parseMs);
    }
    for (const auto& [count, ms] : adds) {
        std::printf("RESULT addalarm_ms_%d %.3f\n", count, ms);
    }
    std::printf("RESULT start_ms_1000 %.1f\nRESULT start_ms_10000 %.1f\n", small.startMs,
                large.startMs);
    std::printf("RESULT rss_mb_1000 %.1f\nRESULT rss_mb_10000 %.1f\n", small.rssMb, large.rssMb);
    std::printf("RESULT ctl_add_ms_1000 %.1f\nRESULT ctl_add_ms_10000 %.1f\n", small.addMs,
                large.addMs);
    std::printf("RESULT ctl_list_json_ms_1000 %.1f\nRESULT ctl_list_json_ms_10000 %.1f\n",
                small.listMs, large.listMs);
    // Linear growth gives 1; above it, the 10,000 alarms cost more than ten times 1,000.
    std::printf("RESULT growth_ratio_start %.2f\n", large.startMs / (10 * small.startMs));
    std::printf("RESULT growth_ratio_ctl_add %.2f\n", large.addMs / (10 * small.addMs));
    return 0;
}
