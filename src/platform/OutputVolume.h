// The program's output volume as a 32-bit word: left channel in the low 16 bits, right channel
// in the high 16 bits, 0 = silent, 65535 = full.
#pragma once

#include <functional>

#include <cstdint>


namespace qv {

class TMediaBackend;

class TOutputVolume
{
public:
    virtual ~TOutputVolume() = default;
    // False where the volume cannot be read or set; then the volume is left alone.
    virtual bool HasVolumeControl() const = 0;
    virtual std::uint32_t GetVolume() const = 0;
    virtual void SetVolume(std::uint32_t word) = 0;
};

// The volume of the program's own sound stream. The stream has one level for both channels: the
// louder channel sets it, and reading gives it back on both.
class TStreamVolume : public TOutputVolume
{
public:
    // output gives the player on the stream when it is needed (it may load it, and gives null
    // when it cannot); a null function means no stream.
    explicit TStreamVolume(std::function<TMediaBackend*()> output) : m_output(std::move(output)) {}
    bool HasVolumeControl() const override { return m_output != nullptr; }
    std::uint32_t GetVolume() const override;
    void SetVolume(std::uint32_t word) override;

private:
    std::function<TMediaBackend*()> m_output;
};

} // namespace qv
