#include <algorithm>
#include <array>
#include <cmath>

#include "bake/sounds/Clips.h"
#include "bake/sounds/Synthesis.h"

namespace Brindax::Bake {

namespace {

using Wave = Oscillator::Wave;
using Kind = Filter::Kind;

/// The two lowest resonances of a mouth shaping a vowel, in hertz.
struct Vowel {
    double First;
    double Second;
};

constexpr std::array<Vowel, 5> VOWELS{{{800, 1200}, {500, 1900}, {320, 2300}, {500, 900}, {350, 800}}};

/// A throat and a mouth: a buzzing source through the resonances of a vowel.
class Mouth {
public:
    double Next(double pitch, Vowel vowel, double roughness = 0) {
        const double source = mThroat.Next(pitch) * (1 + roughness * mGrowl.Next(GROWL));
        return mFirst.Next(source, vowel.First, 8) + 0.6 * mSecond.Next(source, vowel.Second, 10) +
               0.2 * mThird.Next(source, 2700, 12);
    }

private:
    // Anger is a slow flutter of the throat's loudness.
    static constexpr double GROWL = 38;

    Oscillator mThroat{Wave::Saw};
    Oscillator mGrowl{Wave::Sine};
    Filter mFirst{Kind::BandPass};
    Filter mSecond{Kind::BandPass};
    Filter mThird{Kind::BandPass};
};

} // namespace

Samples RecedingYelp() {
    constexpr double LENGTH = 1.3;
    // "Yaa-aa-ow", breaking upwards in fright and sinking as it goes away.
    const Contour pitch{{0, 520}, {0.07, 840}, {0.2, 760}, {LENGTH, 240}};
    const Contour first{{0, 450}, {0.1, 850}, {0.7, 760}, {LENGTH, 420}};
    const Contour second{{0, 2100}, {0.12, 1250}, {0.7, 1100}, {LENGTH, 780}};
    const Contour vibratoDepth{{0, 0}, {0.25, 0.015}, {LENGTH, 0.05}};
    Mouth mouth;
    Oscillator vibrato(Wave::Sine);
    Filter distance(Kind::LowPass);
    Noise breath(11);
    return Render(LENGTH, [&](double t) {
        const double frequency = pitch.At(t) * (1 + vibratoDepth.At(t) * vibrato.Next(6.5));
        const double voice = mouth.Next(frequency, {first.At(t), second.At(t)}) + 0.05 * breath.Next();
        // Further away is quieter and duller.
        const double away = std::exp(-1.4 * t);
        return distance.Next(voice, 900 + 5500 * std::exp(-1.6 * t)) * away * Swell(t, 0.02, LENGTH, 0.3);
    });
}

Samples AngryGibber() {
    struct Syllable {
        double Start;
        double Length;
        double Pitch;
        /// How far the pitch bends by the syllable's end, as a share of it.
        double Bend;
        Vowel Sound;
        bool Hissed;
    };
    Noise dice(2024);
    std::vector<Syllable> syllables;
    double time = 0.02;
    while (time < 0.75) {
        const double length = dice.Uniform(0.055, 0.11);
        const auto vowel = VOWELS[static_cast<std::size_t>(dice.Uniform(0, VOWELS.size()))];
        syllables.push_back(
            {time, length, dice.Uniform(230, 400), dice.Uniform(-0.3, 0.25), vowel, dice.Next() < -0.2});
        time += length + dice.Uniform(0.005, 0.03);
    }
    // And a last roar.
    syllables.push_back({time, 0.32, 330, -0.45, VOWELS[0], false});
    const double length = time + 0.34;

    Mouth mouth;
    Filter hiss(Kind::BandPass);
    Noise breath(7);
    std::size_t current = 0;
    return Render(length, [&](double t) {
        while (current + 1 < syllables.size() && t >= syllables[current + 1].Start) ++current;
        const Syllable& syllable = syllables[current];
        const double into = t - syllable.Start;
        const double voice =
            mouth.Next(syllable.Pitch * (1 + syllable.Bend * into / syllable.Length), syllable.Sound, 0.5);
        const double consonant = hiss.Next(breath.Next(), 4500, 1.2) * Swell(into, 0.002, 0.03, 0.015);
        return voice * Swell(into, 0.008, syllable.Length, 0.02) + (syllable.Hissed ? 0.35 * consonant : 0);
    });
}

Samples PinchFart() {
    constexpr double LENGTH = 1.0;
    // Low and wavering, then squeezed out into a squeak.
    const Contour pitch{{0, 120}, {0.1, 95}, {0.55, 74}, {0.76, 92}, {0.88, 210}, {LENGTH, 270}};
    const Contour force{{0, 1}, {0.6, 0.8}, {0.76, 0.45}, {0.84, 0.85}, {LENGTH, 0.5}};
    Noise flutter(3);
    Noise hiss(9);
    Filter cheeks(Kind::LowPass);
    Filter air(Kind::BandPass);
    Oscillator wobble(Wave::Sine);
    double phase = 0;
    double drift = 0;
    double flap = 1;
    return Render(LENGTH, [&](double t) {
        phase += pitch.At(t) * (1 + drift) / SAMPLE_RATE;
        if (phase >= 1) {
            // Each flap differs a little from the last, in length and in strength.
            phase -= 1;
            drift = std::clamp(0.7 * drift + flutter.Uniform(-0.12, 0.12), -0.25, 0.25);
            flap = flutter.Uniform(0.55, 1);
        }
        // A flap is a short puff of air, and the cheeks muffle it.
        constexpr double OPEN = 0.25;
        const double puff = phase < OPEN ? std::pow(std::sin(PI * phase / OPEN), 2) : 0;
        const double buzz = cheeks.Next(puff * flap, 700 + 300 * wobble.Next(3), 1.8);
        const double breath = 0.15 * air.Next(hiss.Next(), 900, 1.2);
        return (buzz + breath) * force.At(t) * Swell(t, 0.015, LENGTH, 0.06);
    });
}

} // namespace Brindax::Bake
