/*
 * Maps between the stream's single level, 0.0 to 1.0, and the two-channel word. For example, level
 * 0.5 gives lround(32767.5) = 32768, so the word is 0x80008000.
 */
#include "OutputVolume.h"

#include "MediaBackend.h"

#include <algorithm>
#include <cmath>

namespace qv {

std::uint32_t TStreamVolume::GetVolume() const
{
    TMediaBackend* stream = m_output ? m_output() : nullptr;
    if (!stream) {
        return 0;
    }
    const double level = std::clamp(static_cast<double>(stream->StreamVolume()), 0.0, 1.0);
    const auto channel = static_cast<std::uint32_t>(std::lround(level * 65535.0));
    return channel | (channel << 16);
}

void TStreamVolume::SetVolume(std::uint32_t word)
{
    TMediaBackend* stream = m_output ? m_output() : nullptr;
    if (!stream) {
        return;
    }
    // For a word of 0x20001000 the channel is max(0x1000, 0x2000) = 8192, a level of about 0.125.
    const std::uint32_t channel = std::max(word & 0xFFFFu, word >> 16);
    stream->SetStreamVolume(static_cast<float>(channel / 65535.0));
}

} // namespace qv
