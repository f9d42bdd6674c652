// Recording stand-ins for the sound devices: a player whose plays last until the test ends
// them, an output volume, a speakers' switch and a clock that moves only when told.
#pragma once

#include "editor/AlarmSoundEngine.h"
#include "platform/MasterMute.h"
#include "platform/MediaPlayer.h"
#include "platform/OutputVolume.h"
#include "platform/SystemClocks.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace qv::test {

inline constexpr std::uint32_t kFullVolume = 0xFFFFFFFFu;

class FakeVolume : public TOutputVolume
{
public:
    bool HasVolumeControl() const override { return hasControl; }
    std::uint32_t GetVolume() const override { return word; }
    void SetVolume(std::uint32_t value) override
    {
        word = value;
        set.push_back(value);
    }

    bool hasControl = true;
    std::uint32_t word = kFullVolume;
    std::vector<std::uint32_t> set;
};

class FakeMute : public TMasterMute
{
public:
    int SetMute(bool mute) override
    {
        calls.push_back(mute);
        return error;
    }
    int error = 0;
    std::vector<bool> calls;
};

// Plays "instantly"; a play lasts until the test ends it. Files named "broken*" fail to play.
class FakePlayer : public TMediaPlayer
{
public:
    void SetFileName(const QString& name) override { fileName = name; }
    QString FileName() const override { return fileName; }
    void Open() override { opened = fileName; }
    void Play() override
    {
        started.append(opened);
        if (opened.contains(QStringLiteral("broken"))) {
            mode = Mode::Stopped;
            if (OnError) {
                OnError(opened, QStringLiteral("Could not determine type of stream."));
            }
            return;
        }
        mode = Mode::Playing;
    }
    void Stop() override
    {
        ++stops;
        mode = Mode::Stopped;
    }
    void Close() override { opened.clear(); }
    Mode GetMode() const override { return mode; }

    QString fileName;
    QString opened;
    QStringList started;
    int stops = 0;
    Mode mode = Mode::Stopped;
};

// The monotonic clock the engine measures pauses and fade-in on, standing still until the test
// moves it; in place of the system's clocks while it exists.
class FakeMonotonicClock : public SystemClocks
{
public:
    FakeMonotonicClock() { UseClocks(this); }
    ~FakeMonotonicClock() override { UseClocks(nullptr); }
    FakeMonotonicClock(const FakeMonotonicClock&) = delete;
    FakeMonotonicClock& operator=(const FakeMonotonicClock&) = delete;
    ClockReadings Read() const override
    {
        ClockReadings readings;
        readings.monotonicNs = readings.boottimeNs = ms * 1000000;
        return readings;
    }
    qint64 ms = 0;
};

// The engine on fake devices.
struct SoundRig
{
    FakePlayer player;
    FakeVolume volume;
    FakeMute mute;
    FakeMonotonicClock clock;
    TAlarmSoundEngine engine{TSoundDevices{&player, &volume, &mute}};
};

} // namespace qv::test
