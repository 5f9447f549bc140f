#pragma once

#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

#include "bake/RecipeBook.h"

namespace Brindax::Bake {

/// The seconds from a sound's start to its sample `index`, and back.
constexpr double TimeOf(std::size_t index) {
    return static_cast<double>(index) / SAMPLE_RATE;
}
std::size_t SampleCount(double seconds);

/// Calls `voice` with the time of each sample in turn, for `seconds`.
template <typename Voice>
Samples Render(double seconds, Voice voice) {
    Samples samples(SampleCount(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(voice(TimeOf(i)));
    return samples;
}

/// Evenly spread numbers, the same for the same seed on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : mState(seed) {}

    /// From -1 up to 1.
    double Next() { return Uniform(-1, 1); }
    double Uniform(double low, double high);

private:
    std::uint32_t mState;
};

/// A value that moves in straight lines between breakpoints of (seconds, value), and holds still outside them.
class Contour {
public:
    Contour(std::initializer_list<std::pair<double, double>> points) : mPoints(points) {}

    double At(double seconds) const;

private:
    std::vector<std::pair<double, double>> mPoints;
};

/// Rises from 0 over `attack` seconds, is 1 until `release` seconds before `length`, and falls to 0 at `length`, on
/// half a cosine each way so that nothing clicks.
double Swell(double seconds, double attack, double length, double release);

/// A periodic wave whose frequency may change at every sample without a jump. The saw and the square are smoothed
/// at their edges, so that they do not alias.
class Oscillator {
public:
    enum class Wave { Sine, Saw, Square, Triangle };

    explicit Oscillator(Wave wave, double phase = 0) : mWave(wave), mPhase(phase) {}

    /// The next sample, from -1 to 1.
    double Next(double frequency);

private:
    Wave mWave;
    double mPhase;
};

/// A resonant filter of two poles that stays stable while its cutoff moves.
class Filter {
public:
    enum class Kind { LowPass, BandPass, HighPass };

    explicit Filter(Kind kind) : mKind(kind) {}

    /// `resonance` is the filter's Q: 0.7 is flat, higher rings. A band pass has unit gain at its centre.
    double Next(double input, double cutoff, double resonance = 0.7071);

private:
    Kind mKind;
    double mLow = 0;
    double mBand = 0;
};

/// Every clip is this loud, and no sample goes beyond the peak.
inline constexpr double PI = std::numbers::pi;
inline constexpr double LEVEL = 0.16;
inline constexpr double PEAK = 0.89;

/// The loudness by which clips are levelled: the root mean square of their loudest tenth of a second.
double Loudness(const Samples& samples);

/// Makes a raw sound fit to play: no offset, gentle ends, the common loudness, and peaks held below clipping.
Samples ReadyToPlay(Samples samples);

} // namespace Brindax::Bake
