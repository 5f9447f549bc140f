/*
 * Computes the noise, envelopes, waves and filters that the clips are mixed from, one sample at a
 * time, and finishes the mixed clip. Noise, Oscillator and Filter carry state from call to call,
 * so their output depends on how often and in what order they are called, while Contour and Swell
 * depend on the time alone. ReadyToPlay runs last: it filters, fades the ends, and then searches
 * for a gain by measuring the limited result.
 */
#include "bake/sounds/Synthesis.h"

#include <algorithm>
#include <cmath>

namespace Brindax::Bake {

namespace {

/// The correction at a step of a wave, spread over the sample on either side of it.
double edgeCorrection(double phase, double step) {
    // Just after the wrap this runs from -1 up to 0. A saw at phase 0 thus gives -1 + 1 = 0, the
    // middle of its jump.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1;
    }
    if (phase > 1 - step) {
        const double x = (phase - 1) / step;
        return x * x + x + x + 1;
    }
    return 0;
}

/// Squeezes whatever rises above the knee smoothly under the peak, and leaves the rest as it is.
double limited(double sample) {
    // The tanh has a slope of 1 at the knee, so the curve joins without a kink. A sample of 1.0
    // comes out at about 0.855.
    constexpr double KNEE = 0.6;
    const double size = std::abs(sample);
    if (size <= KNEE) return sample;
    return std::copysign(KNEE + (PEAK - KNEE) * std::tanh((size - KNEE) / (PEAK - KNEE)), sample);
}

} // namespace

std::size_t SampleCount(double seconds) {
    // Rounding keeps a product that lands a hair under a whole number from losing a sample.
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

double Noise::Uniform(double low, double high) {
    // Unsigned arithmetic wraps at 32 bits, which is the generator's modulus.
    mState = mState * 1664525u + 1013904223u;
    constexpr double STEPS = 1 << 24;
    // The low 8 bits, the least random ones, are dropped. The share stays below 1, so `Uniform(0,
    // 5)` cast to an index gives 0 to 4.
    return low + (high - low) * static_cast<double>(mState >> 8) / STEPS;
}

double Contour::At(double seconds) const {
    if (mPoints.empty()) return 0;
    if (seconds <= mPoints.front().first) return mPoints.front().second;
    for (std::size_t i = 1; i < mPoints.size(); ++i) {
        const auto& [endTime, endValue] = mPoints[i];
        // Times must ascend. A segment is used only when `seconds` is past its start, so two
        // points at one time make a jump and not a division by zero.
        if (seconds > endTime) continue;
        const auto& [startTime, startValue] = mPoints[i - 1];
        return startValue + (endValue - startValue) * (seconds - startTime) / (endTime - startTime);
    }
    return mPoints.back().second;
}

double Swell(double seconds, double attack, double length, double release) {
    if (seconds <= 0 || seconds >= length) return 0;
    // Halfway through the attack this gives 0.5. Where attack and release overlap, the two factors
    // multiply and the peak stays below 1.
    const auto halfCosine = [](double share) { return share >= 1 ? 1 : 0.5 - 0.5 * std::cos(PI * share); };
    return halfCosine(seconds / attack) * halfCosine((length - seconds) / release);
}

double Oscillator::Next(double frequency) {
    // The lower bound keeps the edge correction from dividing by zero, and the upper one keeps its
    // two sides from overlapping.
    const double step = std::clamp(frequency / SAMPLE_RATE, 1e-9, 0.5);
    double sample = 0;
    switch (mWave) {
    case Wave::Sine: sample = std::sin(2 * PI * mPhase); break;
    case Wave::Saw: sample = 2 * mPhase - 1 - edgeCorrection(mPhase, step); break;
    case Wave::Square:
        // The square jumps up at phase 0 and down at 0.5, hence two corrections of opposite sign,
        // the second on a phase shifted by half.
        sample =
            (mPhase < 0.5 ? 1 : -1) + edgeCorrection(mPhase, step) - edgeCorrection(std::fmod(mPhase + 0.5, 1.0), step);
        break;
    case Wave::Triangle: sample = 1 - 4 * std::abs(mPhase - 0.5); break;
    }
    // The phase moves on after the sample is taken, and a new frequency changes only the size of
    // the step.
    mPhase = std::fmod(mPhase + step, 1.0);
    return sample;
}

double Filter::Next(double input, double cutoff, double resonance) {
    // A state-variable filter in its trapezoidal form, which keeps its state meaningful when the cutoff moves.
    const double g = std::tan(PI * std::clamp(cutoff, 1.0, 0.49 * SAMPLE_RATE) / SAMPLE_RATE);
    const double damping = 1 / resonance;
    // Solves for the high output from the input and both old states, so it must come before either
    // state is updated.
    const double high = (input - (damping + g) * mBand - mLow) / (1 + damping * g + g * g);
    const double band = g * high + mBand;
    mBand = g * high + band;
    const double low = g * band + mLow;
    mLow = g * band + low;
    switch (mKind) {
    case Kind::LowPass: return low;
    // The band's raw gain at its centre is the resonance; multiplying by the damping brings it
    // back to 1.
    case Kind::BandPass: return band * damping;
    case Kind::HighPass: return high;
    }
    return 0;
}

double Loudness(const Samples& samples) {
    const std::size_t window = std::min(SampleCount(0.1), samples.size());
    if (window == 0) return 0;
    // Running totals of the squares: the energy of any window is then one subtraction. A clip
    // shorter than the window is measured whole.
    std::vector<double> energy(samples.size() + 1, 0.0);
    for (std::size_t i = 0; i < samples.size(); ++i) energy[i + 1] = energy[i] + double(samples[i]) * samples[i];
    double loudest = 0;
    for (std::size_t end = window; end <= samples.size(); ++end) {
        loudest = std::max(loudest, energy[end] - energy[end - window]);
    }
    return std::sqrt(loudest / static_cast<double>(window));
}

Samples ReadyToPlay(Samples samples) {
    // No offset, and nothing below what a speaker can play.
    Filter rumble(Filter::Kind::HighPass);
    for (float& sample : samples) sample = static_cast<float>(rumble.Next(sample, 40));

    constexpr double FADE_IN = 0.003;
    constexpr double FADE_OUT = 0.025;
    // Measured to the last sample and not past it, so that the fade brings that sample to exactly
    // 0.
    const double length = TimeOf(samples.size() - 1);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= static_cast<float>(Swell(TimeOf(i), FADE_IN, length, FADE_OUT));
    }

    // The limiter takes a little of the loudness, so the gain is found in a few rounds.
    const auto scaled = [&](double gain) {
        // Each round starts again from the unlimited samples, so the limiter is never applied on
        // top of itself.
        Samples result(samples.size());
        std::ranges::transform(samples, result.begin(), [gain](float s) { return float(limited(s * gain)); });
        return result;
    };
    double gain = 1;
    // A clip measured at 0.08 has its gain doubled, and the next round makes up what the limiter
    // then took. The floor of 1e-9 keeps silence from dividing by zero.
    for (int round = 0; round < 6; ++round) gain *= LEVEL / std::max(Loudness(scaled(gain)), 1e-9);
    return scaled(gain);
}

} // namespace Brindax::Bake
