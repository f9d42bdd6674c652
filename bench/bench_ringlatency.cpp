// How late alarms ring on the real clock: 200 alarms due at known instants over about 20
// seconds, timed from the due instant to the moment the store raises OnAlarm. Run once with the
// precise timer and once with the 900 ms pass alone, in the same process.
//
// Prints RESULT ring_latency_p99_ms <precise> <pass_only>.
#include "alarmstore/Alarms.h"
#include "common/Folders.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qv;

namespace {

constexpr int kAlarms = 200;
constexpr int kSpanMs = 20000;
constexpr int kLeadMs = 3000; // time to store the alarms before the first comes due

struct Percentiles
{
    double p50 = 0;
    double p99 = 0;
    double max = 0;
    size_t count = 0;
};

Percentiles Measure(bool precise)
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    IniFile file(DataFolder() + QLatin1String(kAlarmFileName), FileLimit::kAlarms);
    TAlarms store(&file);
    if (!precise) {
        QObject::connect(&store, &TAlarms::ListRefreshed, &store,
                         [&store] { store.PreciseTimer()->stop(); });
    }

    // Due instants spread evenly with a random jitter, so they do not line up with the pass.
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + kLeadMs;
    QRandomGenerator random(precise ? 1 : 2);
    for (int i = 0; i < kAlarms; ++i) {
        const qint64 due = start + i * (kSpanMs / kAlarms) + random.bounded(kSpanMs / kAlarms);
        TAlRecord alarm;
        alarm.Type = QStringLiteral("Once");
        alarm.DateTime = FromQDateTime(QDateTime::fromMSecsSinceEpoch(due));
        alarm.Enabled = true;
        alarm.Message = QStringLiteral("Alarm %1").arg(i);
        store.AddAlarm(alarm);
    }

    std::vector<double> latencies;
    store.OnAlarm = [&](QObject*, const TAlRecord& fired) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        latencies.push_back(double(now - ToQDateTime(fired.DateTime).toMSecsSinceEpoch()));
        if (latencies.size() == size_t(kAlarms)) {
            QCoreApplication::quit();
        }
    };
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, qApp, &QCoreApplication::quit);
    deadline.start(int(start - QDateTime::currentMSecsSinceEpoch()) + kSpanMs + 5000);
    QCoreApplication::exec();

    Percentiles p;
    p.count = latencies.size();
    if (!latencies.empty()) {
        std::sort(latencies.begin(), latencies.end());
        const auto at = [&](double q) {
            return latencies[std::min(latencies.size() - 1,
                                      size_t(q * (latencies.size() - 1) + 0.5))];
        };
        p.p50 = at(0.50);
        p.p99 = at(0.99);
        p.max = latencies.back();
    }
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    const Percentiles precise = Measure(true);
    const Percentiles passOnly = Measure(false);
    std::printf("%-22s %8s %8s %8s %6s\n", "ring latency (ms)", "p50", "p99", "max", "rang");
    std::printf("%-22s %8.1f %8.1f %8.1f %6zu\n", "precise timer", precise.p50, precise.p99,
                precise.max, precise.count);
    std::printf("%-22s %8.1f %8.1f %8.1f %6zu\n", "900 ms pass alone", passOnly.p50, passOnly.p99,
                passOnly.max, passOnly.count);
    std::printf("RESULT ring_latency_p50_ms %.1f %.1f\n", precise.p50, passOnly.p50);
    std::printf("RESULT ring_latency_p99_ms %.1f %.1f\n", precise.p99, passOnly.p99);
    return precise.count == size_t(kAlarms) && passOnly.count == size_t(kAlarms) ? 0 : 1;
}
