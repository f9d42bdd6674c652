#include "BaseBackupCommands.h"

#include "MainWindow.h"

#include "alarmstore/Alarms.h"
#include "alarmstore/BaseBackup.h"
#include "common/Folders.h"
#include "common/Now.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "settings/OptionSwitches.h"
#include "settings/Settings.h"

#include <QFileInfo>

namespace qv {
namespace {

const QString kCaption = QStringLiteral("Quorvel");

} // namespace

void BackupBase(QWidget* owner)
{
    QByteArray text;
    try {
        text = MakeBackupText(DataFolder() + QLatin1String(kAlarmFileName), SettingsFileName());
    } catch (const BackupError& error) {
        ShowMessage(owner, QString::fromUtf8(error.what()), kCaption, QMessageBox::Critical);
        return;
    }
    const QString fileName = GetSaveFileName(owner, TfrmClock::tr("Backup Base"), BackupFolder(),
                                             ProposedBackupName(CurrentDateTime().date()));
    if (fileName.isEmpty()) {
        return;
    }
    try {
        WriteBackupFile(fileName, text);
    } catch (const BackupError& error) {
        ShowMessage(owner, QString::fromUtf8(error.what()), kCaption, QMessageBox::Critical);
    }
}

void TfrmClock::RestoreBaseClick()
{
    const QString fileName = GetOpenFileName(this, tr("Restore Base"), BackupFolder());
    // A name typed by hand that does not exist is not an answer.
    if (fileName.isEmpty() || !QFileInfo::exists(fileName) || !RestoreBase) {
        return;
    }
    RestoreBase(fileName);
}

void RestoreBase(const QString& fileName, const TSettingsWindows& windows, TfrmClock& main,
                 TAlarms& store)
{
    try {
        if (RestoreBaseFiles(fileName, store.AlarmFile().FileName(), SettingsFileName()) ==
            RestoreResult::InvalidFile) {
            ShowMessage(&main, TfrmClock::tr("Invalid backup file."), kCaption,
                        QMessageBox::Critical);
            return;
        }
    } catch (const BackupError& error) {
        ShowMessage(&main, QString::fromUtf8(error.what()), kCaption, QMessageBox::Critical);
        return;
    }
    const bool clockWasOn = OptionChecked(&main, "chbTrayClock");
    // Loading also brings the clock display options up to date.
    LoadSettings(windows);
    if (main.RefreshTrayClock) {
        main.RefreshTrayClock();
    }
    // Loading only sets the switch; the clock, or the icon in its place, follows it as when the
    // user flips it.
    const bool clockOn = OptionChecked(&main, "chbTrayClock");
    if (clockOn != clockWasOn && main.SetTrayClockEnabled) {
        main.SetTrayClockEnabled(clockOn);
    }
    store.RefreshList();
}

} // namespace qv
