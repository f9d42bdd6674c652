// The speakers' mute switch: the playback switch of the "Master" element of the default ALSA
// mixer (with a sound server, the mixer stands for the server's default sink).
#include "platform/MediaBackend.h"

#include <QtGlobal>

#include <alsa/asoundlib.h>

#include <cstdlib>

extern "C" Q_DECL_EXPORT int QuorvelSetMasterMute(int version, int mute)
{
    if (version != qv::kMediaBackendVersion) {
        return 0;
    }
    snd_mixer_t* mixer = nullptr;
    if (snd_mixer_open(&mixer, 0) < 0) {
        return 0;
    }
    int result = 0;
    // A machine without a reachable mixer has nothing to unmute; the sound still gets its chance.
    if (snd_mixer_attach(mixer, "default") >= 0 &&
        snd_mixer_selem_register(mixer, nullptr, nullptr) >= 0 && snd_mixer_load(mixer) >= 0) {
        snd_mixer_selem_id_t* id = nullptr;
        snd_mixer_selem_id_alloca(&id);
        snd_mixer_selem_id_set_index(id, 0);
        snd_mixer_selem_id_set_name(id, "Master");
        snd_mixer_elem_t* master = snd_mixer_find_selem(mixer, id);
        if (master && snd_mixer_selem_has_playback_switch(master)) {
            // The switch is "on" when sound passes.
            const int rc = snd_mixer_selem_set_playback_switch_all(master, mute != 0 ? 0 : 1);
            if (rc < 0) {
                result = std::abs(rc);
            }
        }
    }
    snd_mixer_close(mixer);
    return result;
}
