// The program's output volume as a 32-bit word: left channel in the low 16 bits, right channel
// in the high 16 bits, 0 = silent, 65535 = full.
#pragma once

#include <functional>

#include <cstdint>

class QAudioOutput;

namespace qv {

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
    // output gives the stream when it is needed (it may create it); null means no stream.
    explicit TStreamVolume(std::function<QAudioOutput*()> output) : m_output(std::move(output)) {}
    bool HasVolumeControl() const override { return m_output != nullptr; }
    std::uint32_t GetVolume() const override;
    void SetVolume(std::uint32_t word) override;

private:
    std::function<QAudioOutput*()> m_output;
};

} // namespace qv
