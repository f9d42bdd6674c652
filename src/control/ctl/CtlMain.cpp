// quorvel-ctl: drives the running Quorvel from a shell, a launcher or a keyboard shortcut.
#include "CtlArguments.h"
#include "CtlOutput.h"
#include "common/Translations.h"
#include "control/ControlInterface.h"
#include "platform/SessionBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace {

using namespace qv;

// Run returns 0 on success; every failure path returns through Error (status 1) or NotRunning
// (status 2), so a script can tell a refused command from a program that cannot be reached.
constexpr int kExitError = 1;
constexpr int kExitNotRunning = 2;
// Setting the clock may wait for a time server and for the user's password.
constexpr int kCallTimeoutMs = 120000;

// QT_TRANSLATE_NOOP only marks the text for extraction under the "quorvel-ctl" context; the lookup
// happens when Run passes kHelp to QCoreApplication::translate with the same context, so the two
// context strings must stay equal.
const char kHelp[] = QT_TRANSLATE_NOOP("quorvel-ctl", R"(Usage: quorvel-ctl COMMAND [ARGUMENTS]

Drives the running Quorvel alarm clock.

Commands:
  list [--json]                   show the alarms and when the computer wakes for the next
                                  (--json: for scripts)
  add once DATE-TIME [MESSAGE]    a one-off alarm, e.g. add once 2026-12-24T07:30 "Presents"
  add in DELAY [MESSAGE]          a one-off alarm after a delay: 25m, 1h30m, 90s, 2d
  add daily TIME [--days DAYS] [MESSAGE]
                                  e.g. add daily 07:00 --days mon-fri "Get up"
                                  DAYS: mon-fri, sat,sun, mon,wed,fri, all (default all)
  add weekly|monthly|annualy TIME [MESSAGE]
                                  with --set Week=1..7 (1 = Sunday), --set DayOfMonth=1..31,
                                  --set Day=1..31 --set Month=1..12
  add hourly MINUTE [MESSAGE]     every hour at that minute
  add every INTERVAL [MESSAGE]    every 45m, 2h, ... from now
    options for add:
      --sound FILE                play this sound file
      --no-message                show no message window
      --disabled                  store the alarm switched off
      --auto-delete               delete a one-off alarm once it has rung
      --set KEY=VALUE             any key of the alarm file, e.g. --set SoundTimes=3
  enable ID | disable ID          switch an alarm on or off
  delete ID                       delete an alarm
  skip ID [COUNT]                 skip a repeating alarm's next time (or COUNT times)
  unskip ID                       undo the skip: the first skipped time still ahead rings
  history [--json] [--since DATE] the alarms that came due and how each ended
                                  (DATE: 2026-03-01 or 2026-03-01T08:00)
  snooze [MINUTES]                remind again of the ringing alarm (default 5 minutes)
  dismiss                         close the ringing alarm's window, as its OK button does
  stop                            stop the alarm sound
  show                            show the main window
  calendar                        show the calendar
  sync                            set the clock from a time server now
  --help                          this text

Times are ISO 8601 local times unless they carry an offset. Errors exit with status 1;
status 2 means Quorvel is not running.
)");

// toLocal8Bit encodes translated, non-ASCII text in the terminal's locale encoding; no newline is
// added, so every text passed here carries its own.
void Print(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

// Writes one line to stderr, prefixed with the command name, and returns kExitError so callers can
// report and exit in one statement.
int Error(const QString& text)
{
    std::fprintf(stderr, "quorvel-ctl: %s\n", text.toLocal8Bit().constData());
    return kExitError;
}

// Both lines go to stderr and the result is kExitNotRunning. The start command shown is the
// program file beside this one when that is executable, else the bare name, left to the shell's
// search path; a non-empty detail appears in parentheses after the first sentence.
int NotRunning(const QString& detail = {})
{
    // The program normally sits beside this command.
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvel");
    const QString start = QFileInfo(beside).isExecutable() ? beside : QStringLiteral("quorvel");
    const QString text =
        detail.isEmpty()
            ? QCoreApplication::translate("quorvel-ctl", "Quorvel is not running.")
            : QCoreApplication::translate("quorvel-ctl", "Quorvel is not running (%1).")
                  .arg(detail);
    const QString how = QCoreApplication::translate(
                            "quorvel-ctl", "Start it from the applications menu or with: %1 &")
                            .arg(QDir::toNativeSeparators(start));
    std::fputs((text + u'\n' + how + u'\n').toLocal8Bit().constData(), stderr);
    return kExitNotRunning;
}

// These error names mean the service is absent or went away during the call (no owner, no reply,
// connection lost); Call maps them to the not-running status instead of printing the bus's error
// text.
bool NameGone(const QDBusMessage& reply)
{
    const QString name = reply.errorName();
    return name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
           name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
           name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
           name == QLatin1String("org.freedesktop.DBus.Error.Disconnected");
}

// Every command goes to the same service name, object path and interface; only the method name and
// its arguments vary from call to call.
class Client
{
public:
    explicit Client(QDBusConnection bus) : m_bus(bus) {}

    // The reply, or nothing after telling the user why (exit status in status).
    std::optional<QDBusMessage> Call(const QString& method, const QVariantList& args, int& status)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QLatin1String(control::kServiceName), QLatin1String(control::kObjectPath),
            QLatin1String(control::kInterfaceName), method);
        call.setArguments(args);
        // A blocking call with the long timeout; an absent name or a timeout comes back as an
        // ErrorMessage reply, which the check below sorts.
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, kCallTimeoutMs);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            // Either branch has printed its message before nullopt is returned: a vanished service
            // gives status 2 through NotRunning, any other error from the program gives status 1
            // with the program's own message.
            status = NameGone(reply) ? NotRunning() : Error(reply.errorMessage());
            return std::nullopt;
        }
        status = 0;
        return reply;
    }

private:
    QDBusConnection m_bus;
};

// When the program will wake the computer; nothing from a program too old to say.
ctl::WakeUp NextWakeUp(QDBusConnection bus)
{
    // Called without Client, so a failing call prints nothing: an error reply carries no map, the
    // cast yields an empty map, and the WakeUp has an empty at, which AlarmTable and AlarmJson
    // treat as no wake-up.
    const QDBusMessage reply =
        bus.call(QDBusMessage::createMethodCall(
                     QLatin1String(control::kServiceName), QLatin1String(control::kObjectPath),
                     QLatin1String(control::kInterfaceName), QStringLiteral("NextWakeUp")),
                 QDBus::Block, kCallTimeoutMs);
    const QVariantMap map = qdbus_cast<QVariantMap>(reply.arguments().value(0));
    return {map.value(QStringLiteral("at")).toString(), map.value(QStringLiteral("for")).toString(),
            map.value(QStringLiteral("alarm")).toInt()};
}

// Only positive integers pass: "7" gives 7, while "0", "-3" and "abc" all give nullopt, so each
// caller reports a bad id with one test.
std::optional<int> AlarmId(const QString& text)
{
    bool ok = false;
    const int id = text.toInt(&ok);
    return ok && id > 0 ? std::optional<int>(id) : std::nullopt;
}

int Run(const QStringList& args)
{
    // No words at all prints the help but exits 1, as a misuse; an explicit --help, -h or help
    // exits 0.
    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h") ||
        args[0] == QLatin1String("help")) {
        Print(QCoreApplication::translate("quorvel-ctl", kHelp));
        return args.isEmpty() ? kExitError : 0;
    }
    const QString command = args[0];
    const QStringList rest = args.mid(1);

    // Everything that can be wrong with the words is said before the program is asked.
    QVariantList callArgs;
    QString method;
    bool json = false;
    // Set for skip and unskip, whose replies carry only the next due time; the printed line still
    // needs the id.
    int subject = 0; // the alarm a command is about
    if (command == QLatin1String("list")) {
        // Either nothing or exactly "--json" is accepted; "list foo" and "list --json x" both fail
        // before the bus is touched.
        if (rest.size() > 1 || (rest.size() == 1 && rest[0] != QLatin1String("--json"))) {
            return Error(QCoreApplication::translate("quorvel-ctl", "list takes only --json"));
        }
        json = !rest.isEmpty();
        method = QStringLiteral("ListAlarms");
    } else if (command == QLatin1String("add")) {
        const ctl::AddRequest request = ctl::ParseAdd(rest);
        if (!request.error.isEmpty()) {
            return Error(request.error);
        }
        method = QStringLiteral("AddAlarm");
        callArgs << request.fields;
    } else if (command == QLatin1String("enable") || command == QLatin1String("disable") ||
               command == QLatin1String("delete")) {
        // Exactly one word holding a positive id; "delete 3 4" fails because rest.size() is 2.
        const std::optional<int> id = rest.size() == 1 ? AlarmId(rest[0]) : std::nullopt;
        if (!id) {
            return Error(QCoreApplication::translate("quorvel-ctl",
                                                     "%1 needs one alarm id, as list shows it")
                             .arg(command));
        }
        if (command == QLatin1String("delete")) {
            method = QStringLiteral("DeleteAlarm");
            callArgs << *id;
        } else {
            method = QStringLiteral("SetAlarmEnabled");
            // Enable and disable share one method; the bool argument chooses between them, true
            // for enable.
            callArgs << *id << (command == QLatin1String("enable"));
        }
    } else if (command == QLatin1String("skip")) {
        const std::optional<int> id =
            rest.size() == 1 || rest.size() == 2 ? AlarmId(rest[0]) : std::nullopt;
        if (!id) {
            return Error(QCoreApplication::translate(
                "quorvel-ctl", "skip needs one alarm id, as list shows it, and at most a count"));
        }
        int count = 1;
        if (rest.size() == 2) {
            bool ok = false;
            count = rest[1].toInt(&ok);
            // The count must lie in 1..control::kMaxSkipCount; "skip 4 0" and "skip 4 x" are
            // refused with the range named in the message.
            if (!ok || count < 1 || count > control::kMaxSkipCount) {
                return Error(QCoreApplication::translate(
                                 "quorvel-ctl", "\"%1\" is not a number of times from 1 to %2")
                                 .arg(rest[1])
                                 .arg(control::kMaxSkipCount));
            }
        }
        method = QStringLiteral("Skip");
        callArgs << *id << count;
        subject = *id;
    } else if (command == QLatin1String("unskip")) {
        const std::optional<int> id = rest.size() == 1 ? AlarmId(rest[0]) : std::nullopt;
        if (!id) {
            return Error(QCoreApplication::translate("quorvel-ctl",
                                                     "%1 needs one alarm id, as list shows it")
                             .arg(command));
        }
        method = QStringLiteral("UndoSkip");
        callArgs << *id;
        subject = *id;
    } else if (command == QLatin1String("history")) {
        QString since;
        for (int i = 0; i < rest.size(); ++i) {
            if (rest[i] == QLatin1String("--json")) {
                json = true;
            } else if (rest[i] == QLatin1String("--since") && i + 1 < rest.size()) {
                since = rest[++i];
                // Either a plain date or a date with a time passes; the text is sent as typed, not
                // reformatted.
                const bool date = QDate::fromString(since, Qt::ISODate).isValid() ||
                                  QDateTime::fromString(since, Qt::ISODate).isValid();
                if (!date) {
                    return Error(QCoreApplication::translate(
                                     "quorvel-ctl",
                                     "\"%1\" is not a date such as 2026-03-01 or 2026-03-01T08:00")
                                     .arg(since));
                }
            } else {
                return Error(QCoreApplication::translate(
                    "quorvel-ctl", "history takes only --json and --since DATE"));
            }
        }
        method = QStringLiteral("History");
        // An empty string is sent when --since was not given.
        callArgs << since;
    } else if (command == QLatin1String("snooze")) {
        // Five minutes when no number is given; only non-numbers and values below 1 are refused
        // here.
        int minutes = 5;
        if (rest.size() > 1) {
            return Error(
                QCoreApplication::translate("quorvel-ctl", "snooze takes at most the minutes"));
        }
        if (rest.size() == 1) {
            bool ok = false;
            minutes = rest[0].toInt(&ok);
            if (!ok || minutes < 1) {
                return Error(
                    QCoreApplication::translate("quorvel-ctl", "\"%1\" is not a number of minutes")
                        .arg(rest[0]));
            }
        }
        method = QStringLiteral("Snooze");
        callArgs << minutes;
    } else {
        // Commands that take no words map straight to a method name; a command that is neither
        // here nor handled above leaves method empty and is reported as unknown.
        static const QList<std::pair<const char*, const char*>> plain = {
            {"dismiss", "Dismiss"},
            {"stop", "StopSound"},
            {"show", "ShowMainWindow"},
            {"calendar", "ShowCalendar"},
            {"sync", "AdjustClockNow"}};
        for (const auto& [word, name] : plain) {
            if (command == QLatin1String(word)) {
                method = QLatin1String(name);
            }
        }
        if (method.isEmpty()) {
            return Error(
                QCoreApplication::translate("quorvel-ctl", "unknown command \"%1\" (see --help)")
                    .arg(command));
        }
        // The check for extra words comes after the lookup, so a mistyped command is reported as
        // unknown rather than as taking no arguments.
        if (!rest.isEmpty()) {
            return Error(
                QCoreApplication::translate("quorvel-ctl", "%1 takes no arguments").arg(command));
        }
    }

    // All parsing is finished before the bus is sought; with no session bus the status is 2, with
    // "no session bus" as the detail.
    const std::optional<QDBusConnection> sessionBus = SessionBusIfPresent();
    if (!sessionBus) {
        return NotRunning(QCoreApplication::translate("quorvel-ctl", "no session bus"));
    }
    QDBusConnection bus = *sessionBus;
    // Asking the bus daemon first turns an absent program into status 2 at once, instead of a
    // failed method call; an invalid answer from the daemon counts as absent too.
    const QDBusReply<bool> owned =
        bus.interface()->isServiceRegistered(QLatin1String(control::kServiceName));
    if (!owned.isValid() || !owned.value()) {
        return NotRunning();
    }

    Client client(bus);
    int status = 0;
    const std::optional<QDBusMessage> reply = client.Call(method, callArgs, status);
    if (!reply) {
        return status;
    }
    // Only commands whose reply carries data print anything; the rest succeed silently with status
    // 0.
    if (method == QLatin1String("ListAlarms")) {
        const auto alarms =
            qdbus_cast<control::AlarmInfoList>(reply->arguments().value(0).value<QDBusArgument>());
        // The wake time is fetched in a second call after the list and shown above the table, or
        // as wakeAt in the JSON.
        const ctl::WakeUp wake = NextWakeUp(bus);
        if (json) {
            std::fputs(ctl::AlarmJson(alarms, wake).constData(), stdout);
        } else {
            Print(ctl::AlarmTable(alarms, wake));
        }
    } else if (method == QLatin1String("AddAlarm")) {
        // The program returns the new alarm's id as the first reply argument.
        const int id = reply->arguments().value(0).toInt();
        // Say when it rings, as the program worked it out.
        int getStatus = 0;
        // If GetAlarm fails, Call has already printed why, but the alarm is stored, so the line
        // below is printed without the due time and Run still returns 0.
        const std::optional<QDBusMessage> added =
            client.Call(QStringLiteral("GetAlarm"), {id}, getStatus);
        QString due;
        if (added) {
            due = qdbus_cast<control::AlarmInfo>(added->arguments().value(0).value<QDBusArgument>())
                      .next;
        }
        Print(due.isEmpty() ? QCoreApplication::translate("quorvel-ctl", "Alarm %1 added\n").arg(id)
                            : QCoreApplication::translate("quorvel-ctl", "Alarm %1 added, due %2\n")
                                  .arg(id)
                                  .arg(ctl::LocalText(due)));
    } else if (method == QLatin1String("Skip") || method == QLatin1String("UndoSkip")) {
        // The reply's only argument is the next due time in ISO form; LocalText shows "-" when it
        // is empty.
        const QString due = ctl::LocalText(reply->arguments().value(0).toString());
        Print(method == QLatin1String("Skip")
                  ? QCoreApplication::translate("quorvel-ctl", "Alarm %1 skipped, next due %2\n")
                        .arg(subject)
                        .arg(due)
                  : QCoreApplication::translate("quorvel-ctl",
                                                "Alarm %1 no longer skipped, next due %2\n")
                        .arg(subject)
                        .arg(due));
    } else if (method == QLatin1String("History")) {
        const auto entries = qdbus_cast<control::HistoryInfoList>(
            reply->arguments().value(0).value<QDBusArgument>());
        if (json) {
            std::fputs(ctl::HistoryJson(entries).constData(), stdout);
        } else {
            Print(ctl::HistoryTable(entries));
        }
    } else if (method == QLatin1String("AdjustClockNow")) {
        // The reply's bool says whether the clock was set; false exits with status 1.
        if (!reply->arguments().value(0).toBool()) {
            return Error(QCoreApplication::translate("quorvel-ctl", "the clock was not set"));
        }
        Print(QCoreApplication::translate("quorvel-ctl", "The clock was set\n"));
    }
    return 0;
}

} // namespace

// The application name and the user's translations are set before Run, so every translate call,
// the help text included, finds the user's language.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel-ctl"));
    UseUserLanguage(TranslationFolders(QCoreApplication::applicationDirPath()));
    // The custom types must be registered with Qt D-Bus before qdbus_cast can read them out of the
    // replies in Run.
    qDBusRegisterMetaType<control::AlarmInfo>();
    qDBusRegisterMetaType<control::AlarmInfoList>();
    qDBusRegisterMetaType<control::HistoryInfo>();
    qDBusRegisterMetaType<control::HistoryInfoList>();
    // mid(1) drops the program path, so args[0] in Run is the command word.
    return Run(QCoreApplication::arguments().mid(1));
}
