// What a ringing alarm does, in a fixed order: a one-off alarm without a message may delete
// itself; the message window shows it (or appends it below an alarm already on screen); the
// sound starts; and only an alarm that rings on time opens its file and runs its power action.
#include "MainWindow.h"

#include "alarmstore/Alarms.h"
#include "common/DateTimeText.h"
#include "editor/AlarmSound.h"
#include "firing/AlarmActions.h"
#include "firing/OnAlarmWindow.h"
#include "history/RingLog.h"
#include "platform/ClockChangeWatcher.h"

#include <QCheckBox>
#include <QLocale>

#include <cstdlib>

namespace qv {
namespace {

const QString kSeparator = QString(45, u'-');

// The time the alarm rang at: a wall time that a spring-forward change skips shows as the time it
// really came.
QString DueText(const TAlRecord& alarm, bool longDate = true)
{
    const QDateTime at = ToQDateTime(WallOf(alarm.DueInstant()));
    const QLocale locale;
    return (longDate ? locale.toString(at.date(), QLocale::LongFormat)
                     : locale.toString(at.date(), ShortDateFormat())) +
           u' ' + locale.toString(at.time(), QLocale::ShortFormat);
}

// "Close all programs immediately" makes the request forced; without it the option would do
// nothing at all.
void RunPowerAction(const QString& action, bool forceAction)
{
    // Power actions: 0 log off, 1 restart, 2 shut down, 3 suspend, 4 hibernate.
    bool powerOff = false;
    int powerAction = -1;
    if (action == QLatin1String("shutdown")) {
        powerOff = true;
        powerAction = 2;
    } else if (action == QLatin1String("restart")) {
        powerAction = 1;
    } else if (action == QLatin1String("standby")) {
        powerAction = 3;
    } else if (action == QLatin1String("hibernate")) {
        powerAction = 4;
    } else if (action == QLatin1String("logon")) {
        powerAction = 0;
    } else if (action == QLatin1String("monitor")) {
        AlarmActions().MonitorOff();
        return;
    }
    if (powerAction >= 0) {
        AlarmActions().DoPowerAction(powerAction, powerOff, forceAction);
    }
}

} // namespace

void TfrmClock::AlarmFired(QObject*, const TAlRecord& alarm)
{
    const int ring = RingLog().Rang(alarm);
    const bool oneOff = alarm.Type == QLatin1String("Once");
    if (oneOff && alarm.AutoDelete && !alarm.MessageEn && m_alarmStore) {
        m_alarmStore->DeleteAlarm(alarm.id);
        m_alarmStore->RefreshList();
    }

    if (alarm.MessageEn && m_frmOnAlarm) {
        QString message = alarm.Message;
        if (alarm.Missed) {
            message = tr("The missed alarm!") + QStringLiteral("\r\n") + message;
        }
        const QString due = DueText(alarm);
        TfrmOnAlarm& window = *m_frmOnAlarm;
        // The long form of the date where the caption strip holds it, the short one where not.
        const QString caption = tr("Alarm %1").arg(due);
        window.SetCaptionText(
            window.CaptionFits(caption) ? caption : tr("Alarm %1").arg(DueText(alarm, false)));
        window.ShowAlarmIcon(alarm.Icon);
        window.DeleteCheckBox()->setEnabled(true);
        window.DeleteCheckBox()->setChecked(false);
        if (window.isVisible()) {
            // Several alarms on one window: per-alarm commands no longer apply.
            window.DeleteCheckBox()->setEnabled(false);
            window.SetTag(0);
            window.AppendMessageText(QStringLiteral("\r\n\r\n") + kSeparator +
                                     QStringLiteral("\r\n") + due + QStringLiteral("\r\n") +
                                     message);
        } else {
            window.SetTag(alarm.id);
            window.SetMessageText(TAlarms::DecodeMessage(message));
        }
        window.show();
        window.AdjustScrollBars();
        RingLog().Shown(ring);
        AlarmActions().AlarmOnScreen();
    }

    AlarmSound().SavedVolume = kNoSavedVolume;
    if (alarm.SoundEn) {
        if (m_frmOnAlarm && m_frmOnAlarm->isVisible()) {
            // This alarm's sound gets its own chance; what failed before is not its story.
            m_frmOnAlarm->ShowSoundNotice(QString());
        }
        AlarmSound().PlayAlarmSound(alarm);
        RingLog().SoundStarted(ring);
    }
    // Without a window there is nothing to answer: the ring is over as it starts.
    if (!alarm.MessageEn || !m_frmOnAlarm) {
        RingLog().Ended(ring, TRingEnd::NoWindow);
    }

    // A missed alarm is reported, but it never opens files or powers the computer down late.
    if (!alarm.Missed) {
        if (alarm.OpenfileEn) {
            AlarmActions().OpenAlarmFile(alarm.OpenFile, alarm.ParamFile, alarm.WindowStyle);
        }
        if (alarm.ShutdownEn) {
            RunPowerAction(alarm.ShutDown, alarm.ForceClose);
        }
    }
}

void TfrmClock::TimeChanged(qint64 stepMs)
{
    if (!m_alarmStore) {
        return;
    }
    // The program's own adjustment keeps the alarms of the day rules as they are, so none rings
    // twice; what counts real time keeps what it had left.
    if (OwnTimeChange.Claim(stepMs)) {
        m_alarmStore->KeepAlarmsAcrossOwnStep(stepMs);
        m_alarmStore->RefreshList();
        return;
    }
    // A step of a few seconds (NTP correcting drift) is no new time of day: recalculating would
    // skip an alarm it stepped over or ring an hourly one twice. What it stepped over rings now.
    if (std::abs(stepMs) <= TAlarms::kMissedAfterMs) {
        m_alarmStore->CheckAlarms();
        return;
    }
    m_alarmStore->RecalculateAlarms(stepMs);
    m_alarmStore->RefreshList();
}

void TfrmClock::ZoneChanged()
{
    // The alarms keep their local times of day, in the new zone; reminders and regular
    // intervals keep their instants.
    if (m_alarmStore) {
        m_alarmStore->RecalculateAlarms();
        m_alarmStore->RefreshList();
    }
}

} // namespace qv
