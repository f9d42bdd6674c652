// The speakers' mute switch. On Linux that is the playback switch of the "Master" element of
// the default ALSA mixer (with a sound server, the mixer stands for the server's default sink).
#pragma once

#include <memory>

class QLibrary;

namespace qv {

class TMasterMute
{
public:
    virtual ~TMasterMute() = default;
    // Sets the switch. Returns 0 when done, or when there is no mixer or no such switch (nothing
    // to unmute); otherwise the mixer's error number.
    virtual int SetMute(bool mute) = 0;
    // Holds the mixer ready while an alarm with sound is near, so that switching costs no new
    // connection at the alarm's moment; false lets it go.
    virtual void KeepReady(bool) {}
};

// ALSA itself is in the sound module, loaded on first use.
class TAlsaMasterMute : public TMasterMute
{
public:
    TAlsaMasterMute();
    ~TAlsaMasterMute() override;
    int SetMute(bool mute) override;
    void KeepReady(bool keep) override;

private:
    // The module's entry point of that name; null without the module.
    QFunctionPointer Entry(const char* name);

    std::unique_ptr<QLibrary> m_module;
};

} // namespace qv
