// The program's only sound player and the playback of ringing alarms: repeats (a count, endless,
// or the hour on the clock), pauses counted from the end of each play, fade-in, a custom volume
// and putting the earlier volume back, unmuting the speakers first.
#pragma once

#include "AlarmSound.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>

namespace qv {

class TMasterMute;
class TMediaPlayer;
class TOutputVolume;

// The parts of the system the engine plays through. Parts left null are the running system's
// own; the others are not owned.
struct TSoundDevices
{
    TMediaPlayer* player = nullptr;
    TOutputVolume* volume = nullptr;
    TMasterMute* mute = nullptr;
};

class TAlarmSoundEngine : public QObject, public TAlarmSound
{
    Q_OBJECT
public:
    explicit TAlarmSoundEngine(TSoundDevices devices = {}, QObject* parent = nullptr);
    ~TAlarmSoundEngine() override;

    void PlayAlarmSound(const TAlRecord& alarm) override;
    void PrepareAlarmSound(const TAlRecord& alarm) override;
    // Whether the file would start at once, having been prepared and not changed since.
    bool SoundPrepared(const QString& fileName) const;
    void StopAlarmSound() override;
    void RestoreAlarmVolume() override;

    // False (and nothing done) while the player is busy. Otherwise plays fileName if it is an
    // existing file and returns true; an empty name therefore only asks whether the player is
    // free.
    bool PlaySoundFile(const QString& fileName);
    // Stops only the current play; a running repetition starts the next one after its pause.
    void StopPlayer();

    std::uint32_t GetWaveVolume() const;
    void SetWaveVolume(std::uint32_t volume);
    // Records the current volume in SavedVolume, then sets percent (0-100) on both channels.
    void SetVolumePercent(int percent);
    // Raises std::runtime_error when the speakers' switch refuses the change.
    void SetMasterMute(bool mute);

    // Both channels at percent of full volume, the fraction dropped.
    static std::uint32_t VolumeWord(int percent);

    void TimerSound2Timer();
    void TimerFadeInTimer();

    QTimer TimerSound2;
    QTimer TimerFadeIn;

    QString RepeatFile;
    int RepeatPauseSec = 0;
    // -1: first play not started yet; 0: next play due; above 0: 1 + milliseconds of pause so
    // far.
    qint64 RepeatCounter = -1;
    // Plays still to start, the current one included; -1: until stopped.
    int RepeatRemaining = 0;
    double FadeLevel = 0;
    double FadeSecondsLeft = 0;
    double FadeStep = 0;

private:
    void FadeInStep();
    void ReportPlayError(const QString& fileName, const QString& error);

    std::unique_ptr<TMediaPlayer> m_ownPlayer;
    std::unique_ptr<TOutputVolume> m_ownVolume;
    std::unique_ptr<TMasterMute> m_ownMute;
    TMediaPlayer* m_player;
    TOutputVolume* m_volume;
    TMasterMute* m_mute;
    // When the pause began: the last tick that found the player busy, or the start of the play.
    qint64 m_pauseFromMs = 0;
    qint64 m_fadeFromMs = 0;
    qint64 m_fadeStepsTaken = 0;
    // The volume from before the program first changed it, while it is not yet put back.
    int m_volumeBeforeChange = kNoSavedVolume;
    // An alarm whose file cannot be played says so once, not at every repetition.
    bool m_errorShownForAlarm = false;
    bool m_alarmRunning = false;
};

} // namespace qv
