#include "MasterMute.h"

#include "MediaBackend.h"
#include "MediaPlayer.h"
#include "common/Folders.h"

#include <QLibrary>

namespace qv {

TAlsaMasterMute::TAlsaMasterMute() = default;
// The module stays loaded, as it does for the player.
TAlsaMasterMute::~TAlsaMasterMute() = default;

int TAlsaMasterMute::SetMute(bool mute)
{
    if (!m_module) {
        m_module =
            std::make_unique<QLibrary>(TQtMediaPlayer::FindModuleFileName(ExecutableFolder()));
    }
    const auto setMute =
        m_module->load()
            ? reinterpret_cast<SetMasterMuteFn>(m_module->resolve(kMasterMuteEntryPoint))
            : nullptr;
    // Without the sound module there is no sound to let through either; the player says why
    // when it tries.
    return setMute ? setMute(kMediaBackendVersion, mute ? 1 : 0) : 0;
}

} // namespace qv
