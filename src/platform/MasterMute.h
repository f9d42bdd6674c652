// The speakers' mute switch. On Linux that is the playback switch of the "Master" element of
// the default ALSA mixer (with a sound server, the mixer stands for the server's default sink).
#pragma once

namespace qv {

class TMasterMute
{
public:
    virtual ~TMasterMute() = default;
    // Sets the switch. Returns 0 when done, or when there is no mixer or no such switch (nothing
    // to unmute); otherwise the mixer's error number.
    virtual int SetMute(bool mute) = 0;
};

class TAlsaMasterMute : public TMasterMute
{
public:
    int SetMute(bool mute) override;
};

} // namespace qv
