// The program's scripting interface on the session bus: its names, its error names and the
// record ListAlarms returns. Shared by the program and by quorvel-ctl, so both sides agree.
#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>

namespace qv::control {

inline constexpr char kServiceName[] = "org.quorvel.Quorvel";
inline constexpr char kObjectPath[] = "/org/quorvel/Quorvel";
inline constexpr char kInterfaceName[] = "org.quorvel.Quorvel1";

// Error names of the replies that refuse a call.
inline constexpr char kErrorInvalidArgument[] = "org.quorvel.Quorvel1.Error.InvalidArgument";
inline constexpr char kErrorRefused[] = "org.quorvel.Quorvel1.Error.Refused";
inline constexpr char kErrorUnknownAlarm[] = "org.quorvel.Quorvel1.Error.UnknownAlarm";
inline constexpr char kErrorNoAlarmShowing[] = "org.quorvel.Quorvel1.Error.NoAlarmShowing";
inline constexpr char kErrorNotAvailable[] = "org.quorvel.Quorvel1.Error.NotAvailable";
inline constexpr char kErrorFailed[] = "org.quorvel.Quorvel1.Error.Failed";

// How far ahead a due time may be given as a delay from now; further is a typing error. Both
// sides know it, so quorvel-ctl can refuse a delay in the words the user typed it in.
inline constexpr qint64 kMaxDelayDays = 36600; // 100 years
inline constexpr qint64 kMaxDelaySeconds = kMaxDelayDays * 86400;
// The longest interval of a regular alarm, as the editor allows it.
inline constexpr qint64 kMaxIntervalMinutes = 999999999;

// One alarm as ListAlarms reports it, D-Bus signature (isbsss).
struct AlarmInfo
{
    int id = 0;
    QString type;
    bool enabled = false;
    QString next;     // next due time, ISO 8601 with the UTC offset
    QString message;  // line breaks as LF
    QString reminder; // pending reminder, ISO 8601 with the UTC offset; empty when none
};

inline QDBusArgument& operator<<(QDBusArgument& arg, const AlarmInfo& a)
{
    arg.beginStructure();
    arg << a.id << a.type << a.enabled << a.next << a.message << a.reminder;
    arg.endStructure();
    return arg;
}

inline const QDBusArgument& operator>>(const QDBusArgument& arg, AlarmInfo& a)
{
    arg.beginStructure();
    arg >> a.id >> a.type >> a.enabled >> a.next >> a.message >> a.reminder;
    arg.endStructure();
    return arg;
}

using AlarmInfoList = QList<AlarmInfo>;

// One ring of the history as History reports it, D-Bus signature (isbsssbsis). Times are ISO
// 8601 with the UTC offset; shown and sound are empty when it never was.
struct HistoryInfo
{
    int id = 0;
    QString message; // as it was when it rang, line breaks as LF
    bool reminder = false;
    QString due;
    QString shown;
    QString sound;
    bool missed = false;
    QString end;     // "ok", "reminder", "closed", "autoclosed", "bus", "nowindow", "skipped",
                     // "notrunning", "unseen"
    int minutes = 0; // for "reminder": the delay chosen
    QString ended;
};

inline QDBusArgument& operator<<(QDBusArgument& arg, const HistoryInfo& h)
{
    arg.beginStructure();
    arg << h.id << h.message << h.reminder << h.due << h.shown << h.sound << h.missed << h.end
        << h.minutes << h.ended;
    arg.endStructure();
    return arg;
}

inline const QDBusArgument& operator>>(const QDBusArgument& arg, HistoryInfo& h)
{
    arg.beginStructure();
    arg >> h.id >> h.message >> h.reminder >> h.due >> h.shown >> h.sound >> h.missed >> h.end >>
        h.minutes >> h.ended;
    arg.endStructure();
    return arg;
}

using HistoryInfoList = QList<HistoryInfo>;

// The most times of an alarm one call skips, as the alarm store allows.
inline constexpr int kMaxSkipCount = 1000;

} // namespace qv::control

Q_DECLARE_METATYPE(qv::control::AlarmInfo)
Q_DECLARE_METATYPE(qv::control::AlarmInfoList)
Q_DECLARE_METATYPE(qv::control::HistoryInfo)
Q_DECLARE_METATYPE(qv::control::HistoryInfoList)
