// The history of rings in the real program on an X server and a bus of the test's own: an alarm
// answered each way gives one entry with that ending; what came due while the program was not
// running is recorded at its start; and a program killed in the middle of a burst of rings
// leaves a file whose every finished entry reads back, quorvel-ctl history --json included.
#include "common/DateTime.h"
#include "common/DateTimeText.h"
#include "support/PrivateBus.h"
#include "support/ProgramProcess.h"
#include "support/TestSupport.h"
#include "support/X11Properties.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <memory>

using namespace qv::test;

namespace {

const QString kPath = QStringLiteral("/org/quorvel/Quorvel");
const QString kInterface = QStringLiteral("org.quorvel.Quorvel1");

int AddedId(const QString& output)
{
    static const QRegularExpression added(QStringLiteral("^Alarm ([0-9]+) added"));
    const QRegularExpressionMatch m = added.match(output);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The entries quorvel-ctl reports; empty (and ok false) when its output is no JSON array.
QJsonArray History(const QProcessEnvironment& env, bool* ok = nullptr)
{
    const CtlResult result = RunCtl(env, {QStringLiteral("history"), QStringLiteral("--json")});
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(result.out.toUtf8(), &error);
    if (ok) {
        *ok = result.exitCode == 0 && error.error == QJsonParseError::NoError && document.isArray();
    }
    return document.array();
}

QList<QJsonObject> EntriesOf(const QJsonArray& entries, int id)
{
    QList<QJsonObject> of;
    for (const QJsonValue& entry : entries) {
        if (entry.toObject().value(QStringLiteral("id")).toInt() == id) {
            of << entry.toObject();
        }
    }
    return of;
}

// What a window manager sends when the user clicks a window's close box.
void AskToClose(const QString& windowId)
{
    const xcb_window_t window = windowId.toUInt();
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = x11::Atom("WM_PROTOCOLS");
    event.data.data32[0] = x11::Atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x11::Connection(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    x11::Sync();
}

// An alarm section as the program writes it, for a file made before the program starts.
QByteArray Section(int id, const QString& type, qv::TDateTime due, bool message)
{
    return QStringLiteral("[Alarm%1]\nDateTime=%2\nType=%3\nWeeks=1111111\nMessage=Alarm %1\n"
                          "id=%1\nEnabled=1\nMessageEn=%4\nSoundEn=0\n")
        .arg(id)
        .arg(qv::FloatToIniText(due), type)
        .arg(message ? 1 : 0)
        .toUtf8();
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

class HistoryTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<ChildProgram> m_program;
    ProgramRun m_run;
    QDBusConnection m_connection{QStringLiteral("none")};
    RangRecorder m_recorder;
    QString m_display;

    CtlResult Ctl(const QStringList& args) const { return RunCtl(m_run.env, args); }

    // Waits until the history has an entry for the alarm; its entries then.
    QList<QJsonObject> WaitForEntries(int id, int count = 1)
    {
        QList<QJsonObject> entries;
        const bool arrived = QTest::qWaitFor(
            [&] {
                entries = EntriesOf(History(m_run.env), id);
                return entries.size() >= count;
            },
            20000);
        if (!arrived) {
            qWarning() << "no entry for alarm" << id;
        }
        return entries;
    }

private slots:
    void initTestCase()
    {
        m_display = qEnvironmentVariable("DISPLAY");
        m_tmp = std::make_unique<QTemporaryDir>();
        m_bus = std::make_unique<PrivateBus>();
        QVERIFY2(m_bus->IsRunning(), qPrintable(m_bus->Error()));
        m_run = PrepareRun(*m_tmp, m_display);
        m_run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus->Address());
        m_connection = QDBusConnection::connectToBus(m_bus->Address(), QStringLiteral("test"));
        QVERIFY2(m_connection.isConnected(), qPrintable(m_connection.lastError().message()));
        QVERIFY(m_connection.connect(QString(), kPath, kInterface, QStringLiteral("AlarmRang"),
                                     &m_recorder, SLOT(OnRang(int, bool))));
        m_program = std::make_unique<ChildProgram>();
        QVERIFY(StartAndWaitUntilRunning(*m_program, m_run));
        QVERIFY(AnswersOnTheBus(m_run.env, 15000));
    }

    void cleanupTestCase()
    {
        if (m_program) {
            QCOMPARE(StopWith(*m_program, SIGTERM), 0);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("test"));
    }

    void eachAnswerGivesOneEntry_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("minutes");
        QTest::addRow("OK") << "ok"
                            << "ok" << 0;
        QTest::addRow("quorvel-ctl snooze") << "snooze"
                                            << "reminder" << 7;
        QTest::addRow("quorvel-ctl dismiss") << "dismiss"
                                             << "bus" << 0;
        QTest::addRow("closed by the window manager") << "close"
                                                      << "closed" << 0;
    }

    void eachAnswerGivesOneEntry()
    {
        QFETCH(QString, answer);
        QFETCH(QString, end);
        QFETCH(int, minutes);
        QSignalSpy rang(&m_recorder, &RangRecorder::Rang);
        const CtlResult added = Ctl({QStringLiteral("add"), QStringLiteral("in"),
                                     QStringLiteral("2s"), QStringLiteral("Tea ") + answer});
        const int id = AddedId(added.out);
        QVERIFY2(id > 0, qPrintable(added.out + added.err));
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const QList<QVariant>& signal : rang) {
                    if (signal.value(0).toInt() == id) {
                        return true;
                    }
                }
                return false;
            },
            20000));
        const QString window = WaitForNamedWindow(m_display, QStringLiteral("^Alarm "));
        QVERIFY2(!window.isEmpty(), "the alarm's window did not show");

        if (answer == QLatin1String("ok")) {
            // Enter presses OK wherever the focus is in the window.
            XdoTool(m_display, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
            XdoTool(m_display, {QStringLiteral("key"), QStringLiteral("Return")});
        } else if (answer == QLatin1String("snooze")) {
            QCOMPARE(Ctl({QStringLiteral("snooze"), QString::number(minutes)}).exitCode, 0);
        } else if (answer == QLatin1String("dismiss")) {
            QCOMPARE(Ctl({QStringLiteral("dismiss")}).exitCode, 0);
        } else {
            AskToClose(window);
        }

        const QList<QJsonObject> entries = WaitForEntries(id);
        QCOMPARE(entries.size(), 1);
        const QJsonObject& e = entries.first();
        QCOMPARE(e.value(QStringLiteral("end")).toString(), end);
        QCOMPARE(e.value(QStringLiteral("message")).toString(), QStringLiteral("Tea ") + answer);
        QCOMPARE(e.value(QStringLiteral("missed")).toBool(), false);
        QCOMPARE(e.value(QStringLiteral("reminder")).toBool(), false);
        if (minutes > 0) {
            QCOMPARE(e.value(QStringLiteral("minutes")).toInt(), minutes);
        } else {
            QVERIFY(e.value(QStringLiteral("minutes")).isNull());
        }
        // Due, shown and ended in that order, each an instant with its offset.
        const auto at = [&e](const char* key) {
            return QDateTime::fromString(e.value(QLatin1String(key)).toString(), Qt::ISODateWithMs);
        };
        QVERIFY(at("due").isValid() && at("shown").isValid() && at("ended").isValid());
        QVERIFY(at("due") <= at("shown"));
        QVERIFY(at("shown") <= at("ended"));
        QVERIFY(e.value(QStringLiteral("sound")).isNull());
        // Answered once: nothing more comes for it.
        QTest::qWait(500);
        QCOMPARE(EntriesOf(History(m_run.env), id).size(), 1);
    }

    void whatCameDueWhileNotRunningIsRecordedAtStart()
    {
        QTemporaryDir tmp;
        PrivateBus bus;
        QVERIFY2(bus.IsRunning(), qPrintable(bus.Error()));
        ProgramRun run = PrepareRun(tmp, m_display);
        run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
        const QString folder = DataFolderOf(run);
        QVERIFY(QDir().mkpath(folder));
        // Every day, last due three days and an hour ago: that one is shown as missed, the
        // three after it came and went unseen.
        const QDateTime stored = QDateTime::currentDateTime().addDays(-3).addSecs(-3600);
        WriteFile(folder + QStringLiteral("/alarms.ini"),
                  Section(1, QStringLiteral("Daily"), qv::FromQDateTime(stored), true));

        ChildProgram program;
        QVERIFY(StartAndWaitUntilRunning(program, run));
        QVERIFY(AnswersOnTheBus(run.env, 15000));
        QJsonArray entries;
        QVERIFY(QTest::qWaitFor(
            [&] {
                entries = History(run.env);
                return EntriesOf(entries, 1).size() >= 3;
            },
            20000));
        QList<QJsonObject> passed = EntriesOf(entries, 1);
        QCOMPARE(passed.size(), 3);
        for (int day = 0; day < 3; ++day) {
            const QJsonObject& e = passed[day];
            QCOMPARE(e.value(QStringLiteral("end")).toString(), QStringLiteral("notrunning"));
            QVERIFY(e.value(QStringLiteral("missed")).toBool());
            QVERIFY(e.value(QStringLiteral("shown")).isNull());
            const QDateTime due =
                QDateTime::fromString(e.value(QStringLiteral("due")).toString(), Qt::ISODateWithMs);
            QCOMPARE(due.toMSecsSinceEpoch() / 1000,
                     stored.addDays(day + 1).toMSecsSinceEpoch() / 1000);
        }

        // The one shown, answered, is the fourth, late.
        QVERIFY(
            !WaitForNamedWindow(run.env.value(QStringLiteral("DISPLAY")), QStringLiteral("^Alarm "))
                 .isEmpty());
        QCOMPARE(RunCtl(run.env, {QStringLiteral("dismiss")}).exitCode, 0);
        QVERIFY(QTest::qWaitFor([&] { return EntriesOf(History(run.env), 1).size() == 4; }, 20000));
        const QJsonObject shown = EntriesOf(History(run.env), 1).first();
        QCOMPARE(shown.value(QStringLiteral("end")).toString(), QStringLiteral("bus"));
        QVERIFY(shown.value(QStringLiteral("missed")).toBool());
        QCOMPARE(StopWith(program, SIGTERM), 0);
    }

    void aKillInABurstOfRingsLeavesEveryFinishedEntry()
    {
        QTemporaryDir tmp;
        PrivateBus bus;
        QVERIFY2(bus.IsRunning(), qPrintable(bus.Error()));
        ProgramRun run = PrepareRun(tmp);
        run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
        const QString folder = DataFolderOf(run);
        QVERIFY(QDir().mkpath(folder));
        // Many one-off alarms without a window, all due a moment after the start: each ring is
        // over at once and goes into the history as the next rings.
        constexpr int kAlarms = 300;
        const qv::TDateTime due = qv::FromQDateTime(QDateTime::currentDateTime().addSecs(3));
        QByteArray file;
        for (int id = 1; id <= kAlarms; ++id) {
            file += Section(id, QStringLiteral("Once"), due, false);
        }
        WriteFile(folder + QStringLiteral("/alarms.ini"), file);
        const QString historyFile = folder + QStringLiteral("/history.log");

        ChildProgram program;
        QVERIFY(StartAndWaitUntilRunning(program, run));
        // Killed once some have rung and before all have.
        qsizetype linesAtKill = 0;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         linesAtKill = ReadFile(historyFile).count('\n');
                         return linesAtKill >= 10;
                     },
                     30000),
                 "no ring reached the history");
        ::kill(pid_t(program.processId()), SIGKILL);
        QVERIFY(program.waitForFinished(10000));
        QVERIFY2(linesAtKill < kAlarms, "the burst was over before the kill");
        qInfo("killed after %lld of %d rings", qlonglong(linesAtKill), kAlarms);

        // Every line that was ended is a whole entry; at most the last was cut.
        const QByteArray left = ReadFile(historyFile);
        const QList<QByteArray> lines = left.split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            QJsonParseError error{};
            QJsonDocument::fromJson(lines[i], &error);
            QVERIFY2(error.error == QJsonParseError::NoError, lines[i].constData());
        }
        const qsizetype finished = left.count('\n');

        // Started again, the program reads them all back, and what had not rung rings late:
        // in the end every alarm is there (one that rang just before the kill, before its next
        // time was stored, may ring twice; none is lost).
        ChildProgram again;
        QVERIFY(StartAndWaitUntilRunning(again, run));
        QVERIFY(AnswersOnTheBus(run.env, 15000));
        QJsonArray entries;
        bool parsed = false;
        QVERIFY(QTest::qWaitFor(
            [&] {
                entries = History(run.env, &parsed);
                QSet<int> ids;
                for (const QJsonValue& e : entries) {
                    ids.insert(e.toObject().value(QStringLiteral("id")).toInt());
                }
                return parsed && ids.size() >= kAlarms;
            },
            60000));
        QVERIFY(entries.size() >= finished);
        for (qsizetype i = 0; i < finished; ++i) {
            const QJsonObject kept = QJsonDocument::fromJson(lines[i]).object();
            QCOMPARE(kept.value(QStringLiteral("end")).toString(), QStringLiteral("nowindow"));
        }
        QCOMPARE(StopWith(again, SIGTERM), 0);
    }
};

int main(int argc, char** argv)
{
    return RunOnVirtualDisplay<HistoryTest>(argc, argv);
}

#include "test_history.moc"
