#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Brindax::Engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A short sound of one channel, held in memory at the rate at which it is mixed.
class AudioClip {
public:
    static constexpr int SAMPLE_RATE = 44100;

    /// From samples between -1 and 1 at any rate.
    static AudioClipPtr FromSamples(std::string name, std::span<const float> samples, int sampleRate);
    /// From a WAV file; none when it cannot be read.
    static AudioClipPtr FromFile(std::string name, const std::string& file);

    AudioClip(std::string name, std::vector<std::int16_t> samples)
        : mName(std::move(name)), mSamples(std::move(samples)) {}

    const std::string& Name() const { return mName; }
    std::span<const std::int16_t> Samples() const { return mSamples; }
    float Seconds() const { return static_cast<float>(mSamples.size()) / SAMPLE_RATE; }

private:
    std::string mName;
    std::vector<std::int16_t> mSamples;
};

} // namespace Brindax::Engine
