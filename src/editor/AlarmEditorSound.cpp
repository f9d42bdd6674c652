// The "Sound" page's preview: play the chosen entry once, stop it, pick another sound folder.
#include "AlarmEditor.h"

#include "AlarmSoundEngine.h"
#include "SoundList.h"
#include "platform/FileDialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QToolButton>

namespace qv {

void TfrmAlarm::ConnectSoundPage()
{
    // Folder choice goes through BrowseForFolder, so bOpenSoundClick works with whatever function
    // is put there.
    BrowseForFolder = [](QWidget* owner, const QString& start) {
        return GetExistingDirectory(owner, QStringLiteral(" "), start);
    };
    connect(m_bPlay, &QToolButton::clicked, this, &TfrmAlarm::bPlayClick);
    // Double-clicking a list entry previews it, just as Play does.
    connect(m_lvSound, &QListWidget::itemDoubleClicked, this, &TfrmAlarm::bPlayClick);
    connect(m_bStop, &QToolButton::clicked, this, &TfrmAlarm::bStopClick);
    connect(m_bOpenSound, &QToolButton::clicked, this, &TfrmAlarm::bOpenSoundClick);
}

void TfrmAlarm::SetSoundEngine(TAlarmSoundEngine* engine)
{
    m_soundEngine = engine;
    // bOKClick and bCancelClick call StopPlayer, so from here on closing the dialog stops the
    // preview.
    StopPlayer = [this] { bStopClick(); };
}

void TfrmAlarm::bPlayClick()
{
    const QString file = SelectedSoundFile();
    if (file.isEmpty() || !m_soundEngine) {
        return;
    }
    // With custom volume checked, the preview plays at the slider's level; SetVolumePercent
    // records the earlier volume first.
    if (m_chbCustVol->isChecked()) {
        m_soundEngine->SetVolumePercent(m_trbVolume->value());
    }
    // An empty name only asks whether the player is free.
    if (!m_soundEngine->PlaySoundFile(QString())) {
        // A busy player is stopped so the chosen file can start at once.
        m_soundEngine->StopPlayer();
    }
    m_soundEngine->PlaySoundFile(file);
}

void TfrmAlarm::bStopClick()
{
    if (m_soundEngine) {
        m_soundEngine->StopPlayer();
    }
}

void TfrmAlarm::bOpenSoundClick()
{
    const QString folder =
        BrowseForFolder ? BrowseForFolder(this, m_edPathSound->text()) : QString();
    // A cancelled chooser gives an empty name; that name, or a path that is not a folder, changes
    // nothing.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        return;
    }
    // The list is refilled from the edit's text, so it matches the path shown.
    m_edPathSound->setText(WithTrailingSlash(folder));
    FillSoundList(m_lvSound, m_edPathSound->text());
}

} // namespace qv
