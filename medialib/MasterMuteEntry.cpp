// The speakers' mute switch: the playback switch of the "Master" element of the default ALSA
// mixer (with a sound server, the mixer stands for the server's default sink).
#include "platform/MediaBackend.h"

#include <QtGlobal>

#include <alsa/asoundlib.h>

#include <cstdlib>

namespace {

// The mixer kept open while an alarm is near: opening one means a new connection to the sound
// server, which would otherwise be paid at the alarm's moment, before its sound starts.
snd_mixer_t* g_kept = nullptr;

// Null where no mixer can be reached.
snd_mixer_t* OpenMixer()
{
    snd_mixer_t* mixer = nullptr;
    if (snd_mixer_open(&mixer, 0) < 0) {
        return nullptr;
    }
    if (snd_mixer_attach(mixer, "default") < 0 ||
        snd_mixer_selem_register(mixer, nullptr, nullptr) < 0 || snd_mixer_load(mixer) < 0) {
        snd_mixer_close(mixer);
        return nullptr;
    }
    return mixer;
}

// 0 when done or when there is no such switch; otherwise the mixer's error number.
int SetSwitch(snd_mixer_t* mixer, int mute)
{
    snd_mixer_selem_id_t* id = nullptr;
    snd_mixer_selem_id_alloca(&id);
    snd_mixer_selem_id_set_index(id, 0);
    snd_mixer_selem_id_set_name(id, "Master");
    snd_mixer_elem_t* master = snd_mixer_find_selem(mixer, id);
    if (!master || !snd_mixer_selem_has_playback_switch(master)) {
        return 0;
    }
    // The switch is "on" when sound passes.
    const int rc = snd_mixer_selem_set_playback_switch_all(master, mute != 0 ? 0 : 1);
    return rc < 0 ? std::abs(rc) : 0;
}

} // namespace

extern "C" Q_DECL_EXPORT int QuorvelKeepMasterMixer(int version, int keep)
{
    if (version != qv::kMediaBackendVersion) {
        return 0;
    }
    if (keep != 0 && !g_kept) {
        g_kept = OpenMixer();
    } else if (keep == 0 && g_kept) {
        snd_mixer_close(g_kept);
        g_kept = nullptr;
    }
    return g_kept ? 1 : 0;
}

extern "C" Q_DECL_EXPORT int QuorvelSetMasterMute(int version, int mute)
{
    if (version != qv::kMediaBackendVersion) {
        return 0;
    }
    if (g_kept) {
        // The mixer writes only what differs from the state it last saw, so the changes made
        // since it was opened (the user muting the speakers for the night) are taken in first.
        if (snd_mixer_handle_events(g_kept) >= 0 && SetSwitch(g_kept, mute) == 0) {
            return 0;
        }
        // The sound server went away or was restarted: a fresh connection decides.
        snd_mixer_close(g_kept);
        g_kept = OpenMixer();
        return g_kept ? SetSwitch(g_kept, mute) : 0;
    }
    // A machine without a reachable mixer has nothing to unmute; the sound still gets its chance.
    snd_mixer_t* mixer = OpenMixer();
    if (!mixer) {
        return 0;
    }
    const int result = SetSwitch(mixer, mute);
    snd_mixer_close(mixer);
    return result;
}
