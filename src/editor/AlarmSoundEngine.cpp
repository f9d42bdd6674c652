#include "AlarmSoundEngine.h"

#include "common/Now.h"
#include "platform/Application.h"
#include "platform/MasterMute.h"
#include "platform/MediaPlayer.h"
#include "platform/OutputVolume.h"
#include "platform/SystemClocks.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qv {
namespace {

constexpr int kRepeatIntervalMs = 50;
constexpr int kFadeIntervalMs = 200;

// Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
int RoundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    double result = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        result = below + 1;
    }
    return static_cast<int>(result);
}

// Pauses and the fade-in are measured on the monotonic clock rather than counted in timer
// ticks, so a tick that comes late delays what is due by no more than its lateness and never
// stretches or drops a step.
qint64 MonotonicMs()
{
    return Clocks().Read().monotonicNs / 1000000;
}

// The hour as a 12-hour dial shows it: 0 is 12, 13-23 are 1-11.
int DialHour(int hour)
{
    const int onDial = hour % 12;
    return onDial == 0 ? 12 : onDial;
}

} // namespace

TAlarmSoundEngine::TAlarmSoundEngine(TSoundDevices devices, QObject* parent) : QObject(parent)
{
    if (!devices.player) {
        auto player = std::make_unique<TQtMediaPlayer>();
        if (!devices.volume) {
            m_ownVolume = std::make_unique<TStreamVolume>(
                [qtPlayer = player.get()] { return qtPlayer->Backend(); });
            devices.volume = m_ownVolume.get();
        }
        m_ownPlayer = std::move(player);
        devices.player = m_ownPlayer.get();
    }
    if (!devices.volume) {
        // A player from elsewhere brings no stream of ours whose volume could be set.
        m_ownVolume = std::make_unique<TStreamVolume>(nullptr);
        devices.volume = m_ownVolume.get();
    }
    if (!devices.mute) {
        m_ownMute = std::make_unique<TAlsaMasterMute>();
        devices.mute = m_ownMute.get();
    }
    m_player = devices.player;
    m_volume = devices.volume;
    m_mute = devices.mute;
    m_player->OnError = [this](const QString& fileName, const QString& error) {
        ReportPlayError(fileName, error);
    };

    // A coarse timer may fire a little early, and such a tick would find its step not yet due.
    TimerSound2.setObjectName(QStringLiteral("TimerSound2"));
    TimerSound2.setTimerType(Qt::PreciseTimer);
    TimerSound2.setInterval(kRepeatIntervalMs);
    connect(&TimerSound2, &QTimer::timeout, this, &TAlarmSoundEngine::TimerSound2Timer);
    TimerFadeIn.setObjectName(QStringLiteral("TimerFadeIn"));
    TimerFadeIn.setTimerType(Qt::PreciseTimer);
    TimerFadeIn.setInterval(kFadeIntervalMs);
    connect(&TimerFadeIn, &QTimer::timeout, this, &TAlarmSoundEngine::TimerFadeInTimer);
}

TAlarmSoundEngine::~TAlarmSoundEngine()
{
    TimerSound2.stop();
    TimerFadeIn.stop();
    m_player->OnError = nullptr;
    if (&AlarmSound() == this) {
        SetAlarmSound(nullptr);
    }
}

void TAlarmSoundEngine::PlayAlarmSound(const TAlRecord& alarm)
{
    StopPlayer();
    SetMasterMute(false);

    if (alarm.SoundCustVol && alarm.SoundFadeIn == 0) {
        SetVolumePercent(alarm.SoundVolume);
    }
    if (alarm.SoundCustVol && alarm.SoundFadeIn > 0) {
        SetVolumePercent(0);
        FadeLevel = 0;
        FadeSecondsLeft = alarm.SoundFadeIn;
        FadeStep = static_cast<double>(alarm.SoundVolume) / alarm.SoundFadeIn *
                   (TimerFadeIn.interval() / 1000.0);
        m_fadeFromMs = MonotonicMs();
        m_fadeStepsTaken = 0;
        TimerFadeIn.start();
    }

    RepeatFile = alarm.SoundFile;
    RepeatPauseSec = alarm.SoundPause;
    RepeatCounter = -1;
    if (alarm.SoundChimes) {
        RepeatRemaining = DialHour(CurrentDateTime().time().hour());
    } else if (alarm.SoundLoop) {
        RepeatRemaining = -1;
    } else {
        RepeatRemaining = alarm.SoundTimes;
    }
    m_alarmRunning = true;
    m_errorShownForAlarm = false;
    TimerSound2.start();
    // The first play starts now, not a tick from now: the sound is what wakes the sleeper.
    TimerSound2Timer();
}

void TAlarmSoundEngine::PrepareAlarmSound(const TAlRecord& alarm)
{
    m_player->Prepare(alarm.SoundEn ? alarm.SoundFile : QString());
    m_mute->KeepReady(alarm.SoundEn);
}

bool TAlarmSoundEngine::SoundPrepared(const QString& fileName) const
{
    return m_player->IsPrepared(fileName);
}

void TAlarmSoundEngine::StopAlarmSound()
{
    StopPlayer();
    TimerSound2.stop();
    TimerFadeIn.stop();
    m_alarmRunning = false;
}

void TAlarmSoundEngine::RestoreAlarmVolume()
{
    if (SavedVolume != kNoSavedVolume) {
        SetWaveVolume(static_cast<std::uint32_t>(SavedVolume));
        m_volumeBeforeChange = kNoSavedVolume;
    }
}

bool TAlarmSoundEngine::PlaySoundFile(const QString& fileName)
{
    const TMediaPlayer::Mode mode = m_player->GetMode();
    if (mode == TMediaPlayer::Mode::Playing || mode == TMediaPlayer::Mode::NotReady) {
        return false;
    }
    if (!fileName.isEmpty() && QFileInfo(fileName).isFile()) {
        m_player->Close();
        m_player->SetFileName(fileName);
        m_player->Open();
        m_player->Play();
    }
    return true;
}

void TAlarmSoundEngine::StopPlayer()
{
    if (m_player->GetMode() == TMediaPlayer::Mode::Playing) {
        m_player->Stop();
    }
    m_player->SetFileName(QString());
    m_player->Close();
}

std::uint32_t TAlarmSoundEngine::GetWaveVolume() const
{
    return m_volume->HasVolumeControl() ? m_volume->GetVolume() : 0;
}

void TAlarmSoundEngine::SetWaveVolume(std::uint32_t volume)
{
    if (m_volume->HasVolumeControl()) {
        m_volume->SetVolume(volume);
    }
}

std::uint32_t TAlarmSoundEngine::VolumeWord(int percent)
{
    const double channel = std::trunc(std::clamp(percent, 0, 100) / 100.0 * 65535.0);
    const auto value = static_cast<std::uint32_t>(channel);
    return value | (value << 16);
}

void TAlarmSoundEngine::SetVolumePercent(int percent)
{
    // An earlier alarm may have changed the volume without putting it back; what is to be put
    // back is still the volume from before that, not the earlier alarm's level.
    SavedVolume = m_volumeBeforeChange != kNoSavedVolume ? m_volumeBeforeChange
                                                         : static_cast<int>(GetWaveVolume());
    m_volumeBeforeChange = SavedVolume;
    SetWaveVolume(VolumeWord(percent));
}

void TAlarmSoundEngine::SetMasterMute(bool mute)
{
    const int error = m_mute->SetMute(mute);
    if (error != 0) {
        throw std::runtime_error(
            tr("SetMasterMuteValue failure, multimedia system error #%1").arg(error).toStdString());
    }
}

void TAlarmSoundEngine::TimerSound2Timer()
{
    const qint64 now = MonotonicMs();
    if (RepeatCounter == -1) {
        RepeatCounter = 1;
        m_pauseFromMs = now;
        PlaySoundFile(RepeatFile);
        if (RepeatRemaining == 1) {
            TimerSound2.stop();
            return;
        }
    }
    // While a sound plays the pause keeps starting again, so it runs from the sound's end.
    if (!PlaySoundFile(QString())) {
        RepeatCounter = 1;
        m_pauseFromMs = now;
    }
    if (RepeatCounter > 0) {
        // A pause may last up to 10,000,000 s, far past what 32 bits of milliseconds hold.
        const qint64 pauseMs = qint64{RepeatPauseSec} * 1000;
        const qint64 paused = now - m_pauseFromMs;
        RepeatCounter = paused >= pauseMs ? 0 : paused + 1;
        return;
    }
    if (PlaySoundFile(RepeatFile)) {
        RepeatCounter = 1;
        m_pauseFromMs = now;
        if (RepeatRemaining != -1) {
            --RepeatRemaining;
        }
    }
    if (RepeatRemaining == 1) {
        // The last play has started and runs to its end.
        RestoreAlarmVolume();
        TimerSound2.stop();
    }
}

void TAlarmSoundEngine::TimerFadeInTimer()
{
    // A late tick takes every step that has come due since the last one, in order.
    const qint64 due = (MonotonicMs() - m_fadeFromMs) / TimerFadeIn.interval();
    while (m_fadeStepsTaken < due && TimerFadeIn.isActive()) {
        ++m_fadeStepsTaken;
        FadeInStep();
    }
}

void TAlarmSoundEngine::FadeInStep()
{
    if (FadeSecondsLeft < 0) {
        TimerFadeIn.stop();
        return;
    }
    if (FadeLevel > 100) {
        FadeLevel = 100;
    }
    SetWaveVolume(VolumeWord(RoundHalfEven(FadeLevel)));
    FadeSecondsLeft -= TimerFadeIn.interval() / 1000.0;
    FadeLevel += FadeStep;
}

void TAlarmSoundEngine::ReportPlayError(const QString& fileName, const QString& error)
{
    // A report that arrives after the sound was stopped or another file was opened is about a
    // play nobody waits for any more.
    if (fileName.isEmpty() || fileName != m_player->FileName()) {
        return;
    }
    // The media layer reports from deep inside its own call chain; the notice waits for the
    // event loop.
    if (m_alarmRunning) {
        if (m_errorShownForAlarm) {
            return;
        }
        m_errorShownForAlarm = true;
        if (OnAlarmSoundFailed) {
            const QString notice = tr("The sound could not be played: %1").arg(error);
            QMetaObject::invokeMethod(
                this,
                [this, notice] {
                    if (m_alarmRunning && OnAlarmSoundFailed) {
                        OnAlarmSoundFailed(notice);
                    }
                },
                Qt::QueuedConnection);
            return;
        }
    }
    const QString text =
        tr("Cannot play the sound file \"%1\": %2").arg(QDir::toNativeSeparators(fileName), error);
    QMetaObject::invokeMethod(
        this, [text] { Application::ShowError(text); }, Qt::QueuedConnection);
}

} // namespace qv
