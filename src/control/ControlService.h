// The running program's scripting interface on the session bus. Every change goes through the
// alarm store as the windows' own commands do, so the alarms page follows at once; a call with
// bad input is answered with an error and changes nothing.
#pragma once

#include "ControlInterface.h"
#include "history/RingHistory.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace qv {

class TAlarms;
class TfrmOnAlarm;
struct TAlRecord;

class TControlService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quorvel.Quorvel1")
public:
    // Takes over the store's OnAlarm to announce ringing alarms; whatever OnAlarm did before
    // still runs, so create this after the main window is bound to the store.
    TControlService(TAlarms* store, TfrmOnAlarm* notificationWindow, QObject* parent = nullptr);
    ~TControlService() override;

    // Exports the object and takes the service name; false (with the reason) when the bus is
    // not there or another copy holds the name.
    bool Register(QDBusConnection bus, QString* error = nullptr);

    // Set by the program; calls to an unset one are answered "not available".
    std::function<void()> ShowMainWindowHook;
    std::function<void()> ShowCalendarHook;
    // Starts adjusting the clock from the time server and calls done(set, why not) when the
    // exchange has ended; false when it cannot start now (another exchange is running).
    using AdjustDone = std::function<void(bool set, const QString& reason)>;
    std::function<bool(AdjustDone done)> AdjustClockNowHook;
    // When the computer will be woken for an alarm: the armed moment and the instant it is
    // woken for (ms since the epoch) and the alarm's id; nothing while it will not be.
    struct WakeUp
    {
        qint64 at = 0;
        qint64 dueAt = 0;
        int alarm = 0;
    };
    std::function<std::optional<WakeUp>()> WakeUpHook;
    // The history of rings as the file holds it; unset, History is answered "not available".
    std::function<THistoryLoad()> HistoryHook;

public slots:
    control::AlarmInfoList ListAlarms();
    // One alarm as ListAlarms gives it; an error for an id that has no alarm.
    control::AlarmInfo GetAlarm(int id);
    int AddAlarm(const QVariantMap& fields);
    void SetAlarmEnabled(int id, bool on);
    void DeleteAlarm(int id);
    // Skips the alarm's next count times; returns its new next due time (ISO 8601).
    QString Skip(int id, int count);
    // Puts back the first skipped time still ahead; returns the next due time.
    QString UndoSkip(int id);
    // The rings of the history that came due from since on (ISO 8601 date or date and time;
    // empty for all), oldest first.
    control::HistoryInfoList History(const QString& since);
    void Snooze(int minutes);
    void Dismiss();
    void StopSound();
    void ShowMainWindow();
    void ShowCalendar();
    bool AdjustClockNow();
    // {"at": ISO time the computer wakes, "for": ISO time it wakes for, "alarm": id}; an empty
    // map when it will not be woken.
    QVariantMap NextWakeUp();

signals:
    void AlarmRang(int id, bool missed);
    void AlarmsChanged();

private:
    // Runs a store change; a refused write becomes an error reply rather than a message box.
    bool Guarded(const std::function<void()>& change);
    bool KnownAlarm(int id);
    static control::AlarmInfo InfoOf(const TAlRecord& record, int id);
    bool AlarmShowing();
    // Presses the showing window's OK, after a question if it asks one.
    void PressWindowOK();
    // Answers a skip call: the new due time, or the error the store's result stands for.
    QString SkipAnswer(int id, int result, qint64 nextDue);
    void Fail(const char* errorName, const QString& text);

    TAlarms* m_store;
    TfrmOnAlarm* m_window;
    QDBusConnection m_bus;
    bool m_registered = false;
    // Several refreshes of one change are announced once.
    QTimer m_changed;
};

} // namespace qv
