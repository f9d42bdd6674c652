// The real program on a clock moved by libfaketime, so that a night's turn can be met within a
// minute or two of real time: a weekly alarm rings just before midnight, is snoozed into the
// next day, and the reminder rings there although that day is not the alarm's weekday.
#include "common/DateTime.h"
#include "common/DateTimeText.h"
#include "common/IniFile.h"
#include "support/PrivateBus.h"
#include "support/ProgramProcess.h"
#include "support/TestSupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QUdpSocket>

#include <csignal>
#include <cstdlib>

using namespace qv::test;

namespace {

const QString kService = QStringLiteral("org.quorvel.Quorvel");
const QString kPath = QStringLiteral("/org/quorvel/Quorvel");
const QString kInterface = QStringLiteral("org.quorvel.Quorvel1");
const QString kFakeTime = QStringLiteral("/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1");
// A zone of its own, so the night's turn does not depend on where the machine stands.
const QByteArray kZone = "Europe/Berlin";
const QString kConnection = QStringLiteral("shifted");
constexpr int kAlarmId = 1;

// Whether the process has the clock-shifting library loaded, i.e. really runs on the moved clock.
bool RunsShifted(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libfaketime");
}

QString Text(const QDateTime& instant)
{
    return instant.toString(Qt::ISODate) + u' ' + QLocale::c().dayName(instant.date().dayOfWeek());
}

} // namespace

// Receives the program's AlarmRang signal.
class RangRecorder : public QObject
{
    Q_OBJECT
signals:
    void Rang(int id, bool missed);
public slots:
    void OnRang(int id, bool missed) { emit Rang(id, missed); }
};

class ShiftedClockTest : public QObject
{
    Q_OBJECT

private slots:
    void snoozeAcrossMidnightRingsOnTheNextDay()
    {
        if (!QFileInfo::exists(kFakeTime)) {
            QSKIP("libfaketime is not installed (Debian package libfaketime)");
        }
        const QTimeZone zone(kZone);
        if (!zone.isValid() ||
            !QFileInfo::exists(QStringLiteral("/usr/share/zoneinfo/") + QLatin1String(kZone))) {
            QSKIP("the time zone Europe/Berlin is not installed (Debian package tzdata)");
        }
        QElapsedTimer realTime;
        realTime.start();

        PrivateBus bus;
        QVERIFY2(bus.IsRunning(), qPrintable(bus.Error()));
        VirtualDisplay display;
        QVERIFY2(display.IsRunning(), qPrintable(display.Error()));
        QTemporaryDir tmp;
        ProgramRun run = PrepareRun(tmp, display.Display());
        run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
        run.env.insert(QStringLiteral("TZ"), QLatin1String(kZone));
        // quorvel-ctl reads no clock of its own: only the program runs shifted.
        const QProcessEnvironment ctlEnv = run.env;
        auto listed = [&ctlEnv]() -> QJsonObject {
            const CtlResult list =
                RunCtl(ctlEnv, {QStringLiteral("list"), QStringLiteral("--json")});
            for (const QJsonValue& item : QJsonDocument::fromJson(list.out.toUtf8()).array()) {
                if (item.toObject().value(QStringLiteral("id")).toInt() == kAlarmId) {
                    return item.toObject();
                }
            }
            return {};
        };
        auto instant = [](const QJsonObject& alarm, const char* key) {
            return QDateTime::fromString(alarm.value(QLatin1String(key)).toString(), Qt::ISODate);
        };

        QDBusConnection connection = QDBusConnection::connectToBus(bus.Address(), kConnection);
        const auto disconnect =
            qScopeGuard([] { QDBusConnection::disconnectFromBus(kConnection); });
        QVERIFY2(connection.isConnected(), qPrintable(connection.lastError().message()));
        RangRecorder recorder;
        QVERIFY(connection.connect(QString(), kPath, kInterface, QStringLiteral("AlarmRang"),
                                   &recorder, SLOT(OnRang(int, bool))));
        QSignalSpy rang(&recorder, &RangRecorder::Rang);
        auto rings = [&rang] {
            QList<bool> missed;
            for (const QList<QVariant>& signal : rang) {
                if (signal.value(0).toInt() == kAlarmId) {
                    missed << signal.value(1).toBool();
                }
            }
            return missed;
        };

        // The time server is one of ours that never answers: a program on a moved clock must
        // never get to set this machine's clock.
        QUdpSocket silentServer;
        QVERIFY(silentServer.bind(QHostAddress::LocalHost, 0));
        const QString dataFolder = DataFolderOf(run);
        QVERIFY(QDir().mkpath(dataFolder));
        WriteFile(dataFolder + QStringLiteral("/Quorvel.ini"),
                  QStringLiteral("[Options]\nServer=-1\nServerName=127.0.0.1:%1\nEvery=0\n")
                      .arg(silentServer.localPort())
                      .toUtf8());

        // The alarm is due ten seconds after the program's clock starts: time enough to start,
        // little enough to wait for. Seeded in the file, so a slow start cannot push it a week
        // ahead as adding it later could.
        const QDate day = QDateTime::currentDateTime().toTimeZone(zone).date();
        const QDateTime alarmAt(day, QTime(23, 59, 50), zone);
        const QDateTime nextWeek(day.addDays(7), QTime(23, 59, 50), zone);
        // The wall time as the file keeps it, whatever this process's own zone is.
        const qv::TDateTime due = qv::FromQDateTime(QDateTime(day, QTime(23, 59, 50)));
        qv::IniFile alarms(dataFolder + QStringLiteral("/alarms.ini"));
        alarms.Update([&](qv::IniDocument& doc) {
            const QString section = QStringLiteral("Alarm%1").arg(kAlarmId);
            doc.SetInteger(section, QStringLiteral("id"), kAlarmId);
            doc.SetValue(section, QStringLiteral("Type"), QStringLiteral("Weekly"));
            doc.SetValue(section, QStringLiteral("DateTime"), qv::FloatToIniText(due));
            doc.SetInteger(section, QStringLiteral("Week"), qv::DayOfWeek(due));
            doc.SetValue(section, QStringLiteral("Message"), QStringLiteral("Bins out"));
            doc.SetBool(section, QStringLiteral("Enabled"), true);
            doc.SetBool(section, QStringLiteral("MessageEn"), true);
            doc.SetBool(section, QStringLiteral("SoundEn"), false);
        });

        const qint64 offset =
            alarmAt.addSecs(-10).toSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch();
        run.env.insert(QStringLiteral("LD_PRELOAD"), kFakeTime);
        run.env.insert(QStringLiteral("FAKETIME"),
                       (offset < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
                           QString::number(std::abs(offset)));
        // Qt's timers keep real time; only the wall clock moves.
        run.env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
        // A sanitized build wants its runtime loaded first; the preloaded clock comes before it.
        const QString asan = run.env.value(QStringLiteral("ASAN_OPTIONS"));
        run.env.insert(QStringLiteral("ASAN_OPTIONS"),
                       (asan.isEmpty() ? QString() : asan + u':') +
                           QStringLiteral("verify_asan_link_order=0"));

        ChildProgram program;
        QVERIFY2(StartAndWaitUntilRunning(program, run),
                 qPrintable(QStringLiteral("the program did not start: ") +
                            QString::fromLocal8Bit(program.readAllStandardError())));
        QVERIFY2(RunsShifted(program.processId()),
                 "the program does not have libfaketime loaded: its clock is not shifted");
        QTRY_VERIFY_WITH_TIMEOUT(connection.interface()->isServiceRegistered(kService).value(),
                                 15000);

        // The program's clock reaches 23:59:50 about ten real seconds after its start.
        QVERIFY2(QTest::qWaitFor([&] { return !rings().isEmpty(); }, 45000),
                 qPrintable(QStringLiteral("the weekly alarm due %1 on the shifted clock did not "
                                           "ring")
                                .arg(Text(alarmAt))));
        // A start slower than the alarm's lead makes the first ring a missed one; the reminder
        // is what this test is about, and a missed alarm's window snoozes the same.
        if (rings().first()) {
            qWarning("the program started after the alarm's time; it rang as missed");
        }

        const CtlResult snoozed = RunCtl(ctlEnv, {QStringLiteral("snooze"), QStringLiteral("1")});
        QVERIFY2(snoozed.exitCode == 0, qPrintable(snoozed.err));
        const QJsonObject afterSnooze = listed();
        const QDateTime reminderAt = instant(afterSnooze, "reminder");
        QVERIFY2(reminderAt.isValid(), qPrintable(QJsonDocument(afterSnooze).toJson()));
        // It lies on the next day, which is not the alarm's weekday.
        QVERIFY2(reminderAt.toTimeZone(zone).date() == day.addDays(1),
                 qPrintable(Text(reminderAt)));
        QVERIFY2(reminderAt >= alarmAt.addSecs(60), qPrintable(Text(reminderAt)));
        QCOMPARE(instant(afterSnooze, "next"), nextWeek);

        // The reminder comes due a minute after the snooze. Until then, and a little after, the
        // list is watched too: a reminder cleared without a ring is the fault this looks for, and
        // is told as such rather than waited out.
        QDeadlineTimer deadline(90000);
        QDeadlineTimer clearedGrace(QDeadlineTimer::Forever);
        QDeadlineTimer nextLook(0);
        while (rings().size() < 2 && !deadline.hasExpired() && !clearedGrace.hasExpired()) {
            QTest::qWait(200);
            if (nextLook.hasExpired() && clearedGrace.isForever()) {
                nextLook.setRemainingTime(2000);
                const QJsonObject now = listed();
                if (!now.isEmpty() && now.value(QStringLiteral("reminder")).isNull()) {
                    // Its ring is signalled before the store is written; allow for the signal
                    // to be on its way.
                    clearedGrace.setRemainingTime(5000);
                }
            }
        }
        QVERIFY2(rings().size() >= 2,
                 qPrintable(
                     QStringLiteral("the reminder due %1 (snoozed across midnight from the weekly "
                                    "alarm of %2) did not ring: %3")
                         .arg(Text(reminderAt), Text(alarmAt),
                              clearedGrace.isForever()
                                  ? QStringLiteral("still waiting after 90 s")
                                  : QStringLiteral("it was cleared from the list without a "
                                                   "ring"))));
        QCOMPARE(rings().at(1), false);

        // Its window is on the screen; a picture of it is kept for people to look at.
        const QString window =
            WaitForNamedWindow(display.Display(), QStringLiteral("^Alarm "), 15000);
        QVERIFY2(!window.isEmpty(), "the reminder's window did not appear");
        const QString shot = tmp.filePath(QStringLiteral("reminder.png"));
        QProcess grab;
        grab.setProcessEnvironment(ctlEnv);
        grab.start(QStringLiteral("import"),
                   {QStringLiteral("-window"), window, QStringLiteral("png:") + shot});
        if (grab.waitForFinished(10000) && !QImage(shot).isNull()) {
            const QString folder = BinDir() + QStringLiteral("/../screenshots");
            QDir().mkpath(folder);
            QImage(shot).save(folder + QStringLiteral("/shiftedclock-reminder-after-midnight.png"));
        } else {
            grab.kill();
            grab.waitForFinished(1000);
            qWarning("no screenshot of the reminder's window could be taken");
        }

        // Rung, the reminder is gone, and the alarm keeps its own weekday.
        QTRY_VERIFY_WITH_TIMEOUT(listed().value(QStringLiteral("reminder")).isNull(), 10000);
        QCOMPARE(instant(listed(), "next"), nextWeek);

        QCOMPARE(StopWith(program, SIGTERM), 0);
        qInfo("real time taken: %lld s", realTime.elapsed() / 1000);
    }
};

QTEST_GUILESS_MAIN(ShiftedClockTest)
#include "test_shiftedclock.moc"
