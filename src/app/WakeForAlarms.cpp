/*
 * Keeps the wake helper aimed at the store's next due instant, so a suspended computer wakes for
 * it. Changes in the store and readiness of the helper both lead to Send, which passes an instant
 * on only while the helper is ready and only when it differs from the last one sent. The helper's
 * Armed, Expired and Refused signals set the wake moment and reason that the option shows, and
 * each change is announced by StateChanged.
 */
#include "WakeForAlarms.h"

#include "alarmstore/Alarms.h"
#include "common/LocalInstant.h"
#include "common/Now.h"

namespace qv {

TWakeForAlarms::TWakeForAlarms(TAlarms& store, TWakeHelper& helper, QObject* parent)
    : QObject(parent), m_store(store), m_helper(helper)
{
    connect(&m_store, &TAlarms::NextDueChanged, this, &TWakeForAlarms::Send);
    connect(&m_helper, &TWakeHelper::Ready, this, [this] {
        m_ready = true;
        // A restarted helper has nothing armed, so forgetting the last instant sent makes Send
        // pass it on again even when the store's answer is unchanged.
        m_sentFor = -1;
        Send();
    });
    connect(&m_helper, &TWakeHelper::Refused, this,
            [this](TWakeHelper::Refusal reason) { Refused(reason); });
    // Woken half a minute early, the computer may be put to sleep again before the alarm: the
    // helper is aimed at the due instant itself then (it arms no earlier than now).
    connect(&m_helper, &TWakeHelper::Expired, this, [this] {
        if (m_wakeAt != 0) {
            m_wakeAt = 0;
            emit StateChanged();
        }
        // The instant is sent again only when the one last sent still lies ahead and is below
        // kNeverInstant; clearing m_sentFor gets it past Send's duplicate check.
        if (m_ready && m_sentFor < kNeverInstant && m_sentFor > CurrentMSecsSinceEpoch()) {
            m_sentFor = -1;
            Send();
        }
    });
    connect(&m_helper, &TWakeHelper::Armed, this, [this](qint64 wakeAt) {
        if (m_ready && wakeAt != m_wakeAt) {
            m_wakeAt = wakeAt;
            emit StateChanged();
        }
    });
}

void TWakeForAlarms::SetEnabled(bool on)
{
    // Nothing to do when the option is unchanged, except that turning it on while a refusal stands
    // restarts the helper.
    if (on == m_enabled && (!on || Available())) {
        return;
    }
    m_enabled = on;
    m_ready = false;
    m_wakeAt = 0;
    m_reason.clear();
    if (on) {
        m_helper.Start();
    } else {
        m_helper.Stop();
    }
    emit StateChanged();
}

void TWakeForAlarms::Send()
{
    if (!m_ready) {
        return;
    }
    const qint64 instant = m_store.NextDue();
    // The alarm is recorded before the duplicate check, so WakeForAlarm follows the store even
    // when the instant stays the same.
    m_sentAlarm = m_store.NextDueAlarm();
    if (instant == m_sentFor) {
        return;
    }
    m_sentFor = instant;
    m_helper.WakeFor(instant);
}

void TWakeForAlarms::Refused(TWakeHelper::Refusal reason)
{
    m_ready = false;
    m_wakeAt = 0;
    switch (reason) {
    case TWakeHelper::Refusal::NoPermission:
        m_reason = tr("needs permission — see README");
        break;
    case TWakeHelper::Refusal::NoWakeClock:
        m_reason = tr("no clock here can wake the computer");
        break;
    case TWakeHelper::Refusal::Missing:
        m_reason = tr("the wake helper is not installed");
        break;
    case TWakeHelper::Refusal::Stopped:
        m_reason = tr("the wake helper stopped working");
        break;
    }
    emit StateChanged();
}

} // namespace qv
