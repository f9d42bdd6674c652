// Gets the next alarm's sound ready before the alarm comes due, so that at the due moment the
// sound starts with one call instead of first loading, decoding and connecting.
#pragma once

#include <QObject>
#include <QTimer>

namespace qv {

class TAlarms;
class TAlarmSound;

class TSoundAhead : public QObject
{
    Q_OBJECT
public:
    // Neither is owned; both outlive this.
    TSoundAhead(TAlarms& store, TAlarmSound& sound, QObject* parent = nullptr);

    // How long before its due time an alarm's sound is prepared: enough to load and decode a
    // sound on a busy machine, short enough that an idle day keeps nothing in memory.
    static constexpr qint64 kLeadMs = 60 * 1000;
    // The alarm whose sound is prepared, 0 when none.
    int PreparedAlarm() const { return m_preparedAlarm; }

    // Looks at the next due alarm again: prepares its sound when it is near, or arms the timer
    // for that moment and lets go of an earlier preparation.
    void Reconsider();

private:
    TAlarms& m_store;
    TAlarmSound& m_sound;
    QTimer m_timer;
    // Letting go waits for the event loop: the alarm that moved the next due time on may be
    // ringing right now, its sound not yet started.
    QTimer m_release;
    int m_preparedAlarm = 0;
};

} // namespace qv
