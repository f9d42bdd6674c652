#include "MasterMute.h"

#include "MediaBackend.h"
#include "MediaPlayer.h"
#include "common/Folders.h"

#include <QLibrary>

namespace qv {

TAlsaMasterMute::TAlsaMasterMute() = default;
// The module stays loaded, as it does for the player.
TAlsaMasterMute::~TAlsaMasterMute() = default;

QFunctionPointer TAlsaMasterMute::Entry(const char* name)
{
    if (!m_module) {
        m_module =
            std::make_unique<QLibrary>(TQtMediaPlayer::FindModuleFileName(ExecutableFolder()));
    }
    return m_module->load() ? m_module->resolve(name) : nullptr;
}

int TAlsaMasterMute::SetMute(bool mute)
{
    const auto setMute = reinterpret_cast<SetMasterMuteFn>(Entry(kMasterMuteEntryPoint));
    // Without the sound module there is no sound to let through either; the player says why
    // when it tries.
    return setMute ? setMute(kMediaBackendVersion, mute ? 1 : 0) : 0;
}

void TAlsaMasterMute::KeepReady(bool keep)
{
    // Letting go needs no module; loading one for that would map the sound libraries for
    // nothing.
    if (!keep && !(m_module && m_module->isLoaded())) {
        return;
    }
    if (const auto keepMixer =
            reinterpret_cast<KeepMasterMixerFn>(Entry(kKeepMasterMixerEntryPoint))) {
        keepMixer(kMediaBackendVersion, keep ? 1 : 0);
    }
}

} // namespace qv
