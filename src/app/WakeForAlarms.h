// The option "Wake the computer for alarms": while it is on, the wake helper runs and is kept
// aimed at the next alarm or reminder, so that a suspended computer wakes in time for it.
#pragma once

#include "platform/WakeHelper.h"

#include <QObject>
#include <QString>

namespace qv {

class TAlarms;

class TWakeForAlarms : public QObject
{
    Q_OBJECT
public:
    // Neither is owned; both outlive this.
    TWakeForAlarms(TAlarms& store, TWakeHelper& helper, QObject* parent = nullptr);

    // The option: on starts the helper (again after a refusal), off ends it.
    void SetEnabled(bool on);
    bool Enabled() const { return m_enabled; }
    // False when the helper said it cannot wake this computer; Reason() says why, in a few
    // words for beside the option.
    bool Available() const { return m_reason.isEmpty(); }
    QString Reason() const { return m_reason; }
    // The moment the helper armed its timer for (ms since the epoch) and the instant it wakes
    // the computer for; both 0 while the computer will not be woken.
    qint64 WakeAt() const { return m_wakeAt; }
    qint64 WakeFor() const { return m_wakeAt ? m_sentFor : 0; }
    // The alarm it wakes the computer for, 0 when none.
    int WakeForAlarm() const { return m_wakeAt ? m_sentAlarm : 0; }

signals:
    // Available(), Reason() or WakeAt() changed.
    void StateChanged();

private:
    void Send();
    void Refused(TWakeHelper::Refusal reason);

    TAlarms& m_store;
    TWakeHelper& m_helper;
    bool m_enabled = false;
    bool m_ready = false;
    QString m_reason;
    qint64 m_sentFor = -1; // nothing sent yet
    int m_sentAlarm = 0;
    qint64 m_wakeAt = 0;
};

} // namespace qv
