// The sound module's side of the player: libQuorvelMedia.so holds everything that needs Qt
// Multimedia, so that the program maps the sound libraries only once a sound is to play. The
// program and the module meet only through this header.
#pragma once

#include "MediaPlayer.h"

namespace qv {

// A player on its own output stream, whose level is the program's output volume.
class TMediaBackend : public TMediaPlayer
{
public:
    // 0 = silent, 1 = full.
    virtual float StreamVolume() const = 0;
    virtual void SetStreamVolume(float level) = 0;
    // Whether there is anything to play to. Without a sound server the media layer plays into
    // nothing and reports no error.
    virtual bool HasOutput() const = 0;
};

inline constexpr char kMediaModuleFileName[] = "libQuorvelMedia.so";
// The module's one entry point. It returns null when it was built against another version of
// this header, so a stale module is refused rather than called through the wrong layout. The
// caller owns the result.
inline constexpr char kMediaModuleEntryPoint[] = "QuorvelCreateMediaBackend";
inline constexpr int kMediaBackendVersion = 3;
using CreateMediaBackendFn = TMediaBackend* (*)(int version);
// The speakers' mute switch (see MasterMute.h), in the module so that ALSA too is mapped only
// when an alarm needs it. Returns what TMasterMute::SetMute returns; a module of another
// version does nothing and returns 0.
inline constexpr char kMasterMuteEntryPoint[] = "QuorvelSetMasterMute";
using SetMasterMuteFn = int (*)(int version, int mute);
// Keeps the mixer open (keep 1) while an alarm is near, or closes it (keep 0); returns 1 while
// one is kept. Missing from an older module, which then opens a mixer for every switch.
inline constexpr char kKeepMasterMixerEntryPoint[] = "QuorvelKeepMasterMixer";
using KeepMasterMixerFn = int (*)(int version, int keep);

} // namespace qv
