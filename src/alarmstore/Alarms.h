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
#include <vector>

namespace qv {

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
