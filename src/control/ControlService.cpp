/*
 * Puts the alarm store and the alarm window on the session bus. Each exported slot checks its
 * input first and reports problems through Fail, which sends an error reply only when the call
 * came over D-Bus. Store changes run inside Guarded, so a thrown exception also becomes a reply.
 * Store refreshes reach callers as AlarmsChanged through a zero-interval single-shot timer, and
 * ringing alarms reach them as AlarmRang by chaining onto the store's OnAlarm callback. Register
 * has to succeed before calls can arrive, and the destructor takes back only what it registered.
 */
#include "ControlService.h"

#include "AlarmFields.h"
#include "alarmstore/Alarms.h"
#include "common/Now.h"
#include "editor/AlarmSound.h"
#include "firing/OnAlarmWindow.h"
#include "history/RingLog.h"
#include "platform/FreedMemory.h"

#include <QCheckBox>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QPointer>

#include <exception>

namespace qv {
namespace {

// The longest delay the reminder menu offers.
constexpr int kMaxSnoozeMinutes = 720;

} // namespace

TControlService::TControlService(TAlarms* store, TfrmOnAlarm* notificationWindow, QObject* parent)
    : QObject(parent), m_store(store), m_window(notificationWindow), m_bus(QStringLiteral("unset"))
{
    // Registered before Register exports the slots, so the bus can marshal the structs and lists
    // that ListAlarms, GetAlarm and History return.
    qDBusRegisterMetaType<control::AlarmInfo>();
    qDBusRegisterMetaType<control::AlarmInfoList>();
    qDBusRegisterMetaType<control::HistoryInfo>();
    qDBusRegisterMetaType<control::HistoryInfoList>();

    // Each refresh restarts this zero-interval single-shot timer, so several ListRefreshed signals
    // within one pass of the event loop give a single AlarmsChanged.
    m_changed.setSingleShot(true);
    m_changed.setInterval(0);
    connect(&m_changed, &QTimer::timeout, this, &TControlService::AlarmsChanged);
    connect(m_store, &TAlarms::ListRefreshed, &m_changed, qOverload<>(&QTimer::start));

    // The store keeps this callback and may call it after the service is destroyed. The QPointer
    // is null then, so only the earlier handler runs.
    QPointer<TControlService> self(this);
    auto previous = m_store->OnAlarm;
    m_store->OnAlarm = [self, previous](QObject* sender, const TAlRecord& alarm) {
        // Announced first: the window and the sound that follow may fail on their own.
        if (self) {
            emit self->AlarmRang(alarm.id, alarm.Missed);
        }
        // Whatever OnAlarm held before is called with the same arguments, so the announcement adds
        // to the earlier handling rather than replacing it.
        if (previous) {
            previous(sender, alarm);
        }
    };
}

TControlService::~TControlService()
{
    // m_registered is set only at the end of a successful Register, so a service that never
    // registered touches no bus here.
    if (m_registered) {
        m_bus.unregisterObject(QLatin1String(control::kObjectPath));
        if (QDBusConnectionInterface* bus = m_bus.interface()) {
            bus->unregisterService(QLatin1String(control::kServiceName));
        }
    }
}

// The object path is exported before the name is requested. If the name cannot be taken, the path
// is unregistered again, so a failure leaves nothing behind. fail stores the reason only when the
// caller passed somewhere to put it.
bool TControlService::Register(QDBusConnection bus, QString* error)
{
    auto fail = [error](const QString& text) {
        if (error) {
            *error = text;
        }
        return false;
    };
    if (!bus.isConnected()) {
        return fail(QStringLiteral("no session bus: ") + bus.lastError().message());
    }
    if (!bus.registerObject(QLatin1String(control::kObjectPath), this,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)) {
        return fail(QStringLiteral("the object path is taken"));
    }
    // With neither queueing nor replacement, a second running copy gets its answer at once instead
    // of waiting for the name. Any answer other than ServiceRegistered counts as the name being
    // taken.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(QLatin1String(control::kServiceName),
                                         QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        bus.unregisterObject(QLatin1String(control::kObjectPath));
        return fail(
            QStringLiteral("the name %1 is taken").arg(QLatin1String(control::kServiceName)));
    }
    // Kept so the destructor unregisters on the same connection.
    m_bus = bus;
    m_registered = true;
    return true;
}

// A direct C++ call has no message to answer, so the error is dropped and the caller sees only the
// slot's default return value.
void TControlService::Fail(const char* errorName, const QString& text)
{
    if (calledFromDBus()) {
        sendErrorReply(QLatin1String(errorName), text);
    }
}

// Only std::exception is turned into an error reply; the text from what() is read as local 8-bit.
bool TControlService::Guarded(const std::function<void()>& change)
{
    try {
        change();
        return true;
    } catch (const std::exception& e) {
        Fail(control::kErrorFailed, QString::fromLocal8Bit(e.what()));
        return false;
    }
}

bool TControlService::KnownAlarm(int id)
{
    // Ids of zero or below never name an alarm; otherwise the id's section in the alarm file
    // decides.
    if (id > 0 && m_store->AlarmFile().SectionExists(TAlarms::SectionName(id))) {
        return true;
    }
    Fail(control::kErrorUnknownAlarm, tr("There is no alarm %1").arg(id));
    return false;
}

bool TControlService::AlarmShowing()
{
    // A null window pointer counts the same as a hidden window.
    if (m_window && m_window->isVisible()) {
        return true;
    }
    Fail(control::kErrorNoAlarmShowing, tr("No alarm is showing"));
    return false;
}

control::AlarmInfoList TControlService::ListAlarms()
{
    control::AlarmInfoList list;
    Guarded([&] {
        // One snapshot for the whole list: each alarm as it stood at the same moment.
        const std::shared_ptr<const IniDocument> file = m_store->AlarmFile().Read();
        for (const QString& section : file->SectionNames()) {
            const int id = TAlarms::SectionNumber(section);
            // Sections whose name yields no positive number are not alarms and are left out.
            if (id <= 0) {
                continue;
            }
            list.append(InfoOf(TAlarms::SummaryOf(*file, id), id));
        }
    });
    // The list and its message on the bus are gone once the answer is out.
    ReturnFreedMemorySoon();
    return list;
}

control::AlarmInfo TControlService::GetAlarm(int id)
{
    if (!KnownAlarm(id)) {
        // An unknown id is answered with an error, and the empty AlarmInfo returned has id 0.
        return {};
    }
    return InfoOf(m_store->ReadAlarm(id), id);
}

control::AlarmInfo TControlService::InfoOf(const TAlRecord& r, int id)
{
    control::AlarmInfo info;
    info.id = id;
    info.type = r.Type;
    info.enabled = r.Enabled;
    // Empty text means no due time when DateTime is zero or less, and no reminder when RDateTime
    // is zero.
    info.next = r.DateTime > 0 ? control::InstantIsoText(r.DueInstant()) : QString();
    // The record's message is decoded already.
    info.message = r.Message;
    // Line ends are sent to scripts as single newlines: "a\r\nb" goes out as "a\nb".
    info.message.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    info.reminder = r.RDateTime != 0 ? control::InstantIsoText(r.ReminderInstant()) : QString();
    return info;
}

int TControlService::AddAlarm(const QVariantMap& fields)
{
    // The fields are checked against the current time. Invalid and Refused map to different error
    // names, so a script can tell bad input from a request the program turns down. Both return 0.
    control::FieldsResult built = control::AlarmFromFields(fields, CurrentDateTime());
    if (built.kind == control::FieldsResult::Invalid) {
        Fail(control::kErrorInvalidArgument, built.text);
        return 0;
    }
    if (built.kind == control::FieldsResult::Refused) {
        Fail(control::kErrorRefused, built.text);
        return 0;
    }
    // As the editor's OK stores a new alarm (which refreshes the list).
    if (!Guarded([&] { m_store->AddAlarm(built.record); })) {
        return 0;
    }
    // Zero is never a valid id, so 0 alone marks a failed add.
    return built.record.id;
}

void TControlService::SetAlarmEnabled(int id, bool on)
{
    if (KnownAlarm(id)) {
        Guarded([&] { m_store->SetAlarmEnabled(id, on); });
    }
}

void TControlService::DeleteAlarm(int id)
{
    if (KnownAlarm(id)) {
        Guarded([&] {
            m_store->DeleteAlarm(id);
            // The refresh raises ListRefreshed, which the constructor's timer turns into
            // AlarmsChanged.
            m_store->RefreshList();
        });
    }
}

void TControlService::Snooze(int minutes)
{
    // Checked before anything else, so 0 or 721 minutes is refused even with no alarm showing.
    if (minutes < 1 || minutes > kMaxSnoozeMinutes) {
        Fail(control::kErrorInvalidArgument,
             tr("Minutes must be from 1 to %1").arg(kMaxSnoozeMinutes));
        return;
    }
    if (!AlarmShowing()) {
        return;
    }
    // The window stores a reminder only for a single alarm; with several shown, or a trial
    // run, its menu would change a caption and nothing else.
    if (m_window->Tag() == 0) {
        Fail(control::kErrorNoAlarmShowing,
             tr("The alarm window shows more than one alarm or a trial run; "
                "there is no single alarm to remind of"));
        return;
    }
    // The alarm may have been deleted since it rang, from the alarms page or by another call:
    // the window would then take the reminder and store nothing.
    const int id = m_window->Tag();
    const auto deleted = [this, id] {
        Fail(control::kErrorNoAlarmShowing,
             tr("Alarm %1 was deleted after it rang; there is no alarm to remind of").arg(id));
    };
    if (!m_store->AlarmFile().SectionExists(TAlarms::SectionName(id))) {
        deleted();
        return;
    }
    if (!Guarded([&] { m_window->ChooseReminder(minutes); })) {
        return;
    }
    // Only a reminder that reached the file is a snooze; otherwise the window is left open.
    if (m_store->ReadAlarm(id).RDateTime == 0) {
        deleted();
        return;
    }
    PressWindowOK();
}

void TControlService::Dismiss()
{
    if (!AlarmShowing()) {
        return;
    }
    // The history tells a script's answer from the user's own.
    RingLog().WindowAnswered(TRingEnd::Bus);
    PressWindowOK();
}

void TControlService::PressWindowOK()
{
    // With Delete ticked OK asks first; the question must not hold up the caller's reply.
    if (m_window->DeleteCheckBox()->isChecked()) {
        // The press is queued for a later turn of the event loop, after this call's reply. The
        // QPointer and the visibility test skip it if the window was destroyed or closed
        // meanwhile.
        QTimer::singleShot(0, m_window, [window = QPointer<TfrmOnAlarm>(m_window)] {
            if (window && window->isVisible()) {
                window->PressOK();
            }
        });
        return;
    }
    // Without the question, OK is pressed now, so a thrown error still becomes this call's reply.
    Guarded([&] { m_window->PressOK(); });
}

QString TControlService::SkipAnswer(int id, int result, qint64 nextDue)
{
    // The store's result arrives as an int and is turned back into SkipResult. Only Done yields
    // text (the due time as ISO 8601); every other case sends its error and returns an empty
    // string.
    switch (TAlarms::SkipResult(result)) {
    case TAlarms::SkipResult::Done:
        return control::InstantIsoText(nextDue);
    case TAlarms::SkipResult::UnknownAlarm:
        Fail(control::kErrorUnknownAlarm, tr("There is no alarm %1").arg(id));
        break;
    case TAlarms::SkipResult::OneOff:
        Fail(control::kErrorRefused,
             tr("Alarm %1 rings only once; there is no later time to skip to").arg(id));
        break;
    case TAlarms::SkipResult::NoNextTime:
        Fail(control::kErrorRefused, tr("Alarm %1 has no next time to skip").arg(id));
        break;
    case TAlarms::SkipResult::NothingSkipped:
        Fail(control::kErrorRefused, tr("Alarm %1 has no skipped time").arg(id));
        break;
    }
    return {};
}

QString TControlService::Skip(int id, int count)
{
    // The count is checked before the id, so Skip(0, 0) is answered about the count.
    if (count < 1 || count > control::kMaxSkipCount) {
        Fail(control::kErrorInvalidArgument,
             tr("The count must be from 1 to %1").arg(control::kMaxSkipCount));
        return {};
    }
    if (!KnownAlarm(id)) {
        return {};
    }
    // next starts as never, and SkipAnswer uses it only for Done.
    Instant next = kNeverInstant;
    TAlarms::SkipResult result = TAlarms::SkipResult::Done;
    if (!Guarded([&] { result = m_store->SkipOccurrences(id, count, &next); })) {
        return {};
    }
    return SkipAnswer(id, int(result), next);
}

QString TControlService::UndoSkip(int id)
{
    if (!KnownAlarm(id)) {
        return {};
    }
    Instant next = kNeverInstant;
    TAlarms::SkipResult result = TAlarms::SkipResult::Done;
    if (!Guarded([&] { result = m_store->UndoSkip(id, &next); })) {
        return {};
    }
    return SkipAnswer(id, int(result), next);
}

control::HistoryInfoList TControlService::History(const QString& since)
{
    control::HistoryInfoList list;
    // Negative never lies before every due time, so with since empty no entry is filtered out.
    Instant from = -kNeverInstant;
    if (!since.isEmpty()) {
        // A bare date is its local midnight; a time without an offset is local.
        const QDate day = QDate::fromString(since, Qt::ISODate);
        const QDateTime at =
            day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateTime::fromString(since, Qt::ISODate);
        if (!at.isValid()) {
            Fail(control::kErrorInvalidArgument,
                 tr("\"%1\" is not an ISO 8601 date or date and time").arg(since));
            return list;
        }
        from = at.toMSecsSinceEpoch();
    }
    // Checked after since, so a bad since is reported even when no history is hooked.
    if (!HistoryHook) {
        Fail(control::kErrorNotAvailable, tr("The history is not available"));
        return list;
    }
    THistoryLoad load = HistoryHook();
    if (!load.error.isEmpty()) {
        Fail(control::kErrorFailed, tr("The history cannot be read: %1").arg(load.error));
        return list;
    }
    // stable_sort keeps entries due at the same instant in the order the file holds them.
    std::stable_sort(load.entries.begin(), load.entries.end(),
                     [](const THistoryEntry& a, const THistoryEntry& b) { return a.due < b.due; });
    // With milliseconds: the window showed and the sound started moments apart.
    const auto text = [](Instant at) {
        // Instants at or past never become empty text, so a ring that never showed or never
        // sounded gets an empty field.
        return at < kNeverInstant ? HistoryInstantText(at) : QString();
    };
    // Room is reserved for every entry; entries before from are skipped and leave part of it
    // unused.
    list.reserve(qsizetype(load.entries.size()));
    for (const THistoryEntry& e : load.entries) {
        if (e.due < from) {
            continue;
        }
        list.append({e.id, e.message, e.reminder, text(e.due), text(e.shown), text(e.sound),
                     e.missed, RingEndName(e.end), e.minutes, text(e.ended)});
    }
    ReturnFreedMemorySoon();
    return list;
}

void TControlService::StopSound()
{
    // Reports success whenever neither call throws, whether or not a sound was playing.
    Guarded([] {
        AlarmSound().StopAlarmSound();
        AlarmSound().RestoreAlarmVolume();
    });
}

void TControlService::ShowMainWindow()
{
    if (!ShowMainWindowHook) {
        Fail(control::kErrorNotAvailable, tr("The main window is not available"));
        return;
    }
    Guarded(ShowMainWindowHook);
}

void TControlService::ShowCalendar()
{
    if (!ShowCalendarHook) {
        Fail(control::kErrorNotAvailable,
             tr("The calendar is not available in this version of Quorvel"));
        return;
    }
    Guarded(ShowCalendarHook);
}

QVariantMap TControlService::NextWakeUp()
{
    // An unset hook and a hook that returns nothing both give the same empty map; this slot never
    // answers "not available".
    const std::optional<WakeUp> wake = WakeUpHook ? WakeUpHook() : std::nullopt;
    if (!wake) {
        return {};
    }
    return {{QStringLiteral("at"), control::InstantIsoText(wake->at)},
            {QStringLiteral("for"), control::InstantIsoText(wake->dueAt)},
            {QStringLiteral("alarm"), wake->alarm}};
}

bool TControlService::AdjustClockNow()
{
    if (!AdjustClockNowHook) {
        Fail(control::kErrorNotAvailable,
             tr("Time synchronisation is not available in this version of Quorvel"));
        return false;
    }
    // The exchange takes up to seconds on the event loop; the caller gets its answer then.
    if (!calledFromDBus()) {
        return false;
    }
    // With a delayed reply, the false returned below is not sent. The request and the connection
    // are copied because the call's context lasts only while this slot runs.
    setDelayedReply(true);
    const QDBusMessage request = message();
    QDBusConnection bus = connection();
    const bool started =
        AdjustClockNowHook([request, bus](bool set, const QString& reason) mutable {
            // A clock left as it was is an error with its reason, so a script can say why.
            bus.send(set ? request.createReply(true)
                         : request.createErrorReply(QLatin1String(control::kErrorFailed),
                                                    tr("The clock was not set: %1").arg(reason)));
        });
    // When the hook cannot start an exchange, the refusal is sent at once as this call's answer.
    if (!started) {
        bus.send(request.createErrorReply(
            QLatin1String(control::kErrorRefused),
            tr("The clock is being synchronised already; try again in a moment")));
    }
    return false;
}

} // namespace qv
