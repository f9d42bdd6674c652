#include "OutputVolume.h"

#include <QAudioOutput>

#include <algorithm>
#include <cmath>

namespace qv {

std::uint32_t TStreamVolume::GetVolume() const
{
    if (!m_output) {
        return 0;
    }
    const double level = std::clamp(static_cast<double>(m_output()->volume()), 0.0, 1.0);
    const auto channel = static_cast<std::uint32_t>(std::lround(level * 65535.0));
    return channel | (channel << 16);
}

void TStreamVolume::SetVolume(std::uint32_t word)
{
    if (!m_output) {
        return;
    }
    const std::uint32_t channel = std::max(word & 0xFFFFu, word >> 16);
    m_output()->setVolume(static_cast<float>(channel / 65535.0));
}

} // namespace qv
