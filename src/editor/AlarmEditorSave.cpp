// "OK" and "Cancel": the record the controls describe, the checks before it is stored, its
// first due time, and the store calls.
#include "AlarmEditor.h"

#include "EditorParts.h"
#include "alarmstore/Alarms.h"
#include "alarmstore/NewAlarm.h"
#include "common/Now.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>

namespace qv {
namespace {

// Indexed by position in m_powerButtons: the i-th checked button stores the i-th text. The buttons
// must stay in this order, and there may be no more than six of them.
const char* const kPowerTexts[] = {"shutdown",  "restart", "standby",
                                   "hibernate", "logon",   "monitor"};

// Time of day as a share of a day: 06:00 gives 21,600,000 ms divided by kMsPerDay.
TDateTime DayFraction(QTime time)
{
    return time.msecsSinceStartOfDay() / kMsPerDay;
}

} // namespace

// Copies the settings that every kind of schedule shares. OpenfileEn and ShutdownEn can be true
// only while the actions box is checked, so unchecking it turns both off and still stores the
// file, parameter and power texts. With no power button checked, ShutDown keeps what r already
// held; with several checked, the last one wins.
void TfrmAlarm::FillCommonFields(TAlRecord& r) const
{
    r.Message = TAlarms::EncodeMessage(m_mmMessage->toPlainText());
    r.MessageEn = m_chbMessage->isChecked();
    r.Enabled = m_chbAlarm->isChecked();
    r.SoundEn = m_chbSound->isChecked();
    r.ActiveTime = m_chbActiveTime->isChecked();
    r.AfterTime = DayFraction(m_dtAfter->time());
    r.BeforeTime = DayFraction(m_dtBefore->time());
    r.Icon = m_selectedIcon;
    r.SoundFile = SelectedSoundFile();
    r.SoundLoop = m_rbRepeatClose->isChecked();
    r.SoundChimes = m_rbRepeatChimes->isChecked();
    r.SoundTimes = m_sedRepeat->value();
    r.SoundPause = m_sedRepeatPause->value();
    r.SoundVolume = m_trbVolume->value();
    r.SoundFadeIn = m_trbFadeIn->value();
    r.SoundCustVol = m_chbCustVol->isChecked();
    r.OpenfileEn = m_chbActions->isChecked() && m_rbOpenDoc->isChecked();
    r.ShutdownEn = m_chbActions->isChecked() && m_rbShutdown->isChecked();
    r.OpenFile = m_edFileName->text();
    r.ParamFile = m_edParam->text();
    r.WindowStyle = m_cbWinStyle->currentIndex();
    for (size_t i = 0; i < m_powerButtons.size(); ++i) {
        if (m_powerButtons[i]->isChecked()) {
            r.ShutDown = QLatin1String(kPowerTexts[i]);
        }
    }
    r.ForceClose = m_chbForceClose->isChecked();
    r.AutoDelete = m_chbAutoDelete->isChecked();
}

// Fills the shared fields, then the fields of the checked schedule, then seeds DateTime. If
// CheckAlarmRecord refuses the record, it shows a critical message and returns false, leaving r
// only partly built. On success, r is replaced by the record with its first due time.
bool TfrmAlarm::BuildRecord(TAlRecord& r)
{
    FillCommonFields(r);
    if (m_rbOnce->isChecked()) {
        m_dtOnceDate->setTime(m_dtTime->time());
        // A one-off alarm takes its exact moment from the date control plus the time control.
        r.DateTime = FromQDate(m_dtOnceDate->date()) + DayFraction(m_dtTime->time());
        r.Type = QStringLiteral("Once");
    } else if (m_rbHourly->isChecked()) {
        r.Min = m_sedHourly->value();
        r.Type = QStringLiteral("Hourly");
    } else if (m_rbDaily->isChecked()) {
        // Seven characters, '0' or '1', one per day box in m_dayBoxes order: checking the first
        // and third boxes gives "1010000".
        QString weeks(7, u'0');
        for (size_t i = 0; i < m_dayBoxes.size(); ++i) {
            if (m_dayBoxes[i]->isChecked()) {
                weeks[static_cast<qsizetype>(i)] = u'1';
            }
        }
        r.Type = QStringLiteral("Daily");
        r.Weeks = weeks;
    } else if (m_rbWeekly->isChecked()) {
        r.Type = QStringLiteral("Weekly");
        // An empty selection (index -1) counts as the first entry; the stored value is 1-based.
        r.Week = std::max(m_cbWeekly->currentIndex(), 0) + 1;
    } else if (m_rbMonthly->isChecked()) {
        r.Type = QStringLiteral("Monthly");
        r.DayOfMonth = m_sedMonthly->value();
    } else if (m_rbAnnualy->isChecked()) {
        r.Type = QStringLiteral("Annualy");
        r.Day = m_sedAnnualy->value();
        r.Month = std::max(m_cbAnnualy->currentIndex(), 0) + 1;
    } else if (m_rbRegular->isChecked()) {
        r.Min = m_sedRegular->value();
        r.Type = QStringLiteral("Regular");
    }
    // Recurring alarms get no user-chosen date; RecurringSeed derives one from the chosen time and
    // the current time.
    if (r.Type != QLatin1String("Once")) {
        r.DateTime = RecurringSeed(r.Type, DayFraction(m_dtTime->time()), Now());
    }
    const AlarmRefusal refusal = CheckAlarmRecord(r, CurrentMSecsSinceEpoch());
    if (refusal != AlarmRefusal::None) {
        ShowMessage(this, RefusalText(refusal), RefusalCaption(refusal), QMessageBox::Critical);
        return false;
    }
    r = WithFirstDueTime(r);
    return true;
}

void TfrmAlarm::bOKClick()
{
    // The sound preview must not keep playing after the dialog closes.
    if (StopPlayer) {
        StopPlayer();
    }
    // Spin boxes take what is typed only when editing ends; "OK" ends it.
    for (TSpinEdit* spin : findChildren<TSpinEdit*>()) {
        spin->interpretText();
    }
    TAlRecord record;
    // A refused record leaves the dialog open so the user can correct it.
    if (!BuildRecord(record)) {
        return;
    }
    // Without a store, the dialog still closes as accepted, but nothing is saved. An edited alarm
    // keeps its id so UpdateAlarm replaces it.
    if (m_store) {
        if (m_editorIsNew) {
            m_store->AddAlarm(record);
        } else {
            record.id = m_editorAlarmId;
            m_store->UpdateAlarm(record);
        }
        m_store->RefreshList();
    }
    accept();
}

void TfrmAlarm::bCancelClick()
{
    // Cancel stores nothing; it only stops the preview and closes.
    if (StopPlayer) {
        StopPlayer();
    }
    reject();
}

} // namespace qv
