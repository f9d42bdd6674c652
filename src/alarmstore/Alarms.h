// The alarm store: every alarm is one section "Alarm<id>" of the alarm file, read and written
// as a whole record. Beside the file the store keeps the list shown on the alarms page (a model
// it owns) and the small due-time table that the alarm check scans.
#pragma once

#include "AlRecord.h"
#include "AlarmListModel.h"
#include "common/IniFile.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

namespace qv {

// Occurrences of a repeating alarm that the user chose not to hear: the alarm stays silent until
// the instant until, which its due time then holds; first is the first occurrence left out and
// count how many were. Kept in the alarm's section under the key "Skipped", as
// "<count>,<first>,<until>" with both instants in ISO 8601 with milliseconds and the offset.
struct TSkip
{
    int count = 0;
    Instant first = kNeverInstant;
    Instant until = kNeverInstant;

    bool operator==(const TSkip&) const = default;
    QString Text() const;
    // Nothing for text that is not a skip as written here (a hand-edit, a damaged line).
    static std::optional<TSkip> FromText(const QString& text);
};

// How an occurrence that came due without ringing passed.
enum class TPassedBy
{
    Skipped,    // the user skipped it beforehand
    NotRunning, // it came due while the program was not running
    Unseen,     // it came due while the program could not ring it (the computer slept)
};

class TAlarms : public QObject
{
    Q_OBJECT
public:
    // The list model's roles and columns (see TAlarmListModel).
    enum ListRole
    {
        IdRole = TAlarmListModel::IdRole,
        IconIndexRole = TAlarmListModel::IconIndexRole,
        SortRole = TAlarmListModel::SortRole,
    };
    enum ListColumn
    {
        ColumnAlarm = TAlarmListModel::ColumnAlarm,
        ColumnDateTime = TAlarmListModel::ColumnDateTime,
        ColumnFrequency = TAlarmListModel::ColumnFrequency
    };

    // Starts the 900 ms alarm timer and fills the list from the file (which lets the pass sleep
    // when nothing is due soon).
    explicit TAlarms(IniFile* alarmFile, QObject* parent = nullptr);
    ~TAlarms() override;

    IniFile& AlarmFile() const { return *m_file; }
    TAlarmListModel* ListModel() { return &m_model; }
    const std::vector<TAlScheduleItem>& AlarmSchedule() const { return m_schedule; }
    QTimer* AlarmTimer() { return &m_alarmTimer; }

    void RefreshList();
    TAlRecord ReadAlarm(int id) const;
    // The alarm as ReadAlarm gives it, from a snapshot of the file: for reading many at once.
    static TAlRecord RecordOf(const IniDocument& file, int id);
    // Only what a list of alarms shows (id, type, enabled, due time, reminder, message), read
    // as RecordOf reads it; the other fields keep their defaults.
    static TAlRecord SummaryOf(const IniDocument& file, int id);
    // Stores the record under the lowest free id (also set in the record), then refreshes.
    void AddAlarm(TAlRecord& record);
    // Rewrites the record's 33 keys in section "Alarm" + record.id; no refresh.
    void UpdateAlarm(const TAlRecord& record);
    // Erases section "Alarm" + id; no refresh.
    void DeleteAlarm(int id);
    // id 0 does nothing; otherwise writes "Enabled" and refreshes.
    void SetAlarmEnabled(int id, bool enabled);
    QString NewSectionName() const;

    static QString SectionName(int id);
    // The number in a section name "Alarm<N>", or -1 for any other name. This number, not the
    // section's "id" key, is the alarm's id everywhere, so no operation writes a section other
    // than the one it read.
    static int SectionNumber(const QString& section);

    // Schedule arithmetic.
    // A copy of the alarm with its next due time; an alarm that has no next due time (a broken
    // hand-edited entry) comes back switched off with its DateTime kept.
    static TAlRecord NextAlarmTime(const TAlRecord& alarm);
    // The same, as the rules give it at the instant now.
    static TAlRecord NextAlarmTime(const TAlRecord& alarm, Instant now);
    // The alarm at the occurrence after its current due time, by the same rules applied as if it
    // had rung right at that time; switched off when there is none.
    static TAlRecord OccurrenceAfter(const TAlRecord& alarm);
    // The alarm at the next occurrence after its current one that rings by the rules of its type
    // (an hourly alarm passes the hours outside its active period); nothing when there is none.
    static std::optional<TAlRecord> NextRingingOccurrence(const TAlRecord& alarm);
    // Whether an alarm that came due rings, by the rules of its type applied to the day of the
    // occurrence that came due.
    static bool AlarmRings(const TAlRecord& fired);
    // Raises OnAlarm when the alarm rings, then stores the next due time and refreshes.
    void ProcessDueAlarm(const TAlRecord& alarm);
    // A reminder came due: it rings whatever the alarm's rules (with the reminder's time as the
    // fired record's DateTime), then it is cleared; the alarm's own schedule is left alone.
    void ProcessDueReminder(const TAlRecord& alarm);
    // Sets (or with clear, removes) a reminder minutes from now, counted in real time. Writes
    // only into an existing alarm; id 0 does nothing.
    void PostponeAlarm(int id, int minutes, bool clear);
    // After the system clock was set by stepMs, or the time zone changed (step 0): every
    // recurring alarm gets its next due time anew from the new clock, one-off alarms keep theirs,
    // and reminders and regular intervals keep the real time they had left. The caller
    // refreshes.
    void RecalculateAlarms(qint64 stepMs = 0);
    // After the program's own correction of the clock by stepMs: reminders and regular intervals
    // keep the real time they had left, hourly alarms take the next hour of the corrected clock,
    // and the other alarms keep their times, so none rings twice. The caller refreshes.
    void KeepAlarmsAcrossOwnStep(qint64 stepMs);

    // Skipping: the alarm's next count occurrences that ring are left out, on top of any skipped
    // already, and its due time moves to the one after them; UndoSkip puts back the first that
    // is still ahead. Each writes once and refreshes; nextDue gets the new due instant.
    enum class SkipResult
    {
        Done,
        UnknownAlarm,
        OneOff,         // a one-off alarm has no later time to move to
        NoNextTime,     // a broken or never-ringing schedule
        NothingSkipped, // UndoSkip of an alarm without a skip in force
    };
    static constexpr int kMaxSkipCount = 1000;
    SkipResult SkipOccurrences(int id, int count, Instant* nextDue = nullptr);
    SkipResult UndoSkip(int id, Instant* nextDue = nullptr);
    // The skip in force for an alarm of the file: written as TSkip says, and the alarm still due
    // at its end. A skip whose end has come, or whose alarm changed its schedule, is no longer.
    static std::optional<TSkip> SkipOf(const IniDocument& file, int id);
    // What the list's date column shows for an alarm under a skip.
    static QString SkippedDateText(const TSkip& skip);

    // The master switch of the alarm check.
    void SetAlarmsEnabled(bool enabled);
    bool AlarmsEnabled() const { return m_alarmsEnabled; }
    // Fires right after the earliest pending due time, so alarms ring on time rather than at
    // the next 900 ms pass.
    QTimer* PreciseTimer() { return &m_preciseTimer; }
    // Aims the precise timer anew, e.g. after the wall clock jumped, and lets the 900 ms pass
    // run only while something comes due within kPassLeadMs; otherwise the pass sleeps and
    // PassWakeTimer starts it again that long before the earliest due time.
    void ArmPreciseTimer();
    QTimer* PassWakeTimer() { return &m_passWake; }
    // The instant the next alarm or reminder comes due (ms since the epoch), kNeverInstant when
    // nothing will ring; as the precise timer was last aimed. NextDueChanged tells of a change.
    qint64 NextDue() const { return m_nextDue; }
    // The alarm whose due time or reminder that is, 0 when none.
    int NextDueAlarm() const { return m_nextDueAlarm; }
    static constexpr int kPassLeadMs = 60 * 1000;
    // Processed more than this after its due time (8.64 s), an alarm counts as missed.
    static constexpr qint64 kMissedAfterMs = 8640;
    static QString EncodeMessage(const QString& text);
    static QString DecodeMessage(const QString& text);
    static QString MessageCaption(const QString& text);

    // Raised with the fired alarm when a due alarm rings.
    std::function<void(QObject* sender, const TAlRecord& alarm)> OnAlarm;
    // Raised for each occurrence that came due without ringing: one skipped, and those a late
    // pass finds behind an alarm it hands over (the days a program that was not running, or a
    // sleeping computer, let pass), the earliest first. A one-minute alarm left for months
    // reports only its last kMaxPassedReported.
    std::function<void(const TAlRecord& alarm, Instant due, TPassedBy how)> OnPassed;
    static constexpr int kMaxPassedReported = 1000;

signals:
    // After every RefreshList, so the page re-applies its sort.
    void ListRefreshed();
    // The next due instant moved (kNeverInstant: nothing will ring), e.g. for waking the
    // computer in time.
    void NextDueChanged(qint64 instant);

public slots:
    // The 900 ms pass over the due-time table. It aims the precise timer at what is left however
    // it ends, so it also serves after a wake-up or a small clock step: what came due meanwhile
    // is handled as any late alarm is.
    void CheckAlarms();

private:
    IniFile* m_file;
    bool m_alarmsEnabled = true;
    bool m_checking = false;
    QTimer m_preciseTimer;
    TAlarmListModel m_model;
    std::vector<TAlScheduleItem> m_schedule;
    QTimer m_alarmTimer;
    QTimer m_passWake;
    // The list's date texts by value, in the formats named by m_dateFormats.
    QHash<double, QString> m_dateTexts;
    QString m_dateFormats;
    qint64 m_nextDue = kNeverInstant;
    int m_nextDueAlarm = 0;
    void SetNextDue(qint64 instant, int alarm);
    // Rings the alarm, then stores its next due time; or rings its reminder, then clears it.
    void RingThenStore(const TAlRecord& fired, bool reminder);
    // Tells OnPassed of the occurrences of alarm from first (one of them) up to, not including,
    // end that ring by its rules, at most the last kMaxPassedReported: as skipped, or by whether
    // they came due before this store began.
    void ReportPassed(const TAlRecord& alarm, Instant first, Instant end, bool skipped) const;
    // Keeps the skip of alarm id in force through a write of record (moving its due time to the
    // skip's end), or ends it where the write is about another schedule or a later time.
    static void KeepSkip(IniDocument& doc, int id, TAlRecord& record);
    // Writes only the due time and its pin.
    static void WriteDueTime(IniDocument& doc, const QString& section, const TAlRecord& record);
    // When this store began: what came due before it came due while the program was not running.
    Instant m_startedAt = 0;
    // Writes the next due time of an alarm that has rung (next), or clears the reminder that
    // has rung (no next), unless the ring deleted the alarm or changed that time.
    void StoreRung(const TAlRecord& fired, const TAlRecord* next);
    // Writes a reminder at an instant, or with kNeverInstant clears it.
    void StoreReminder(int id, Instant at);
    // Writes the records' schedules (due time and reminder) in one write.
    void StoreRecords(const std::vector<TAlRecord>& records);
    // RecalculateAlarms and KeepAlarmsAcrossOwnStep: dayRules tells whether the alarms of the
    // day rules take their next time from the new clock.
    void Reschedule(qint64 stepMs, bool dayRules);

    // Entries that a pass took up but that are still due as they were (a hand-edited section
    // the store cannot reschedule, a write that failed). They wait until they change, rather
    // than have every pass and timer come back to them at once.
    std::vector<TAlScheduleItem> m_stuck;
    bool IsStuck(const TAlScheduleItem& entry) const;
    void ForgetUnstuck();
};

} // namespace qv
