#include <cmath>
#include <vector>

#include "bake/sounds/Clips.h"
#include "bake/sounds/Synthesis.h"

namespace Brindax::Bake {

namespace {

using Wave = Oscillator::Wave;
using Kind = Filter::Kind;

/// A blow at a time, with a strength.
struct Strike {
    double Time;
    double Force;
};

/// Strikes about `rate` times a second, a little unevenly, from `start` until `end`.
std::vector<Strike> StrikesAt(double rate, double start, double end, Noise& dice) {
    std::vector<Strike> strikes;
    for (double t = start; t < end; t += dice.Uniform(0.9, 1.1) / rate) strikes.push_back({t, dice.Uniform(0.75, 1)});
    return strikes;
}

/// Follows a list of strikes through time, and tells the latest.
class StrikeClock {
public:
    explicit StrikeClock(std::vector<Strike> strikes) : mStrikes(std::move(strikes)) {}

    /// The latest strike by `seconds`, and how long ago it was; none gives a strike of no force long ago.
    std::pair<Strike, double> Latest(double seconds) {
        while (mNext < mStrikes.size() && seconds >= mStrikes[mNext].Time) mLatest = mStrikes[mNext++];
        return {mLatest, seconds - mLatest.Time};
    }

private:
    std::vector<Strike> mStrikes;
    std::size_t mNext = 0;
    Strike mLatest{-1e3, 0};
};

} // namespace

Samples DinnerBell() {
    constexpr double LENGTH = 1.9;
    constexpr double KEYNOTE = 880;
    struct Partial {
        double Ratio;
        double Level;
        double Decay;
    };
    // A hand bell's partials are not harmonic, and the higher die sooner.
    constexpr Partial PARTIALS[] = {{1, 1, 2.5},       {2.0, 0.55, 3.2}, {2.41, 0.4, 4.5}, {3.02, 0.3, 6},
                                    {4.17, 0.22, 8.5}, {5.43, 0.14, 12}, {6.8, 0.08, 16}};
    // Ding, ding, ding!
    constexpr Strike STRIKES[] = {{0.002, 1}, {0.2, 0.75}, {0.4, 0.9}};
    // Each partial is a close pair that beats: the bell's warble.
    constexpr double BEAT = 1.7;
    Noise clapper(5);
    Filter tink(Kind::HighPass);
    return Render(LENGTH, [&](double t) {
        double ring = 0;
        double knock = 0;
        for (const auto& [time, force] : STRIKES) {
            if (t < time) continue;
            knock += force * std::exp(-600 * (t - time));
            for (const Partial& partial : PARTIALS) {
                const double frequency = KEYNOTE * partial.Ratio;
                const double level = partial.Level * force * std::exp(-partial.Decay * (t - time));
                ring += level * (std::sin(2 * PI * frequency * t) + 0.6 * std::sin(2 * PI * (frequency + BEAT) * t)) *
                        Swell(t - time, 0.0015, LENGTH, 0.001);
            }
        }
        return ring + 0.6 * knock * tink.Next(clapper.Next(), 2500);
    });
}

Samples WinchRatchet() {
    constexpr double LENGTH = 3.4;
    constexpr double TEETH_PER_SECOND = 15;
    Noise dice(17);
    StrikeClock pawl(StrikesAt(TEETH_PER_SECOND, 0.01, LENGTH - 0.05, dice));
    Noise grit(23);
    Noise hum(29);
    Filter tooth(Kind::BandPass);
    Filter drum(Kind::BandPass);
    Filter spool(Kind::LowPass);
    return Render(LENGTH, [&](double t) {
        const auto [strike, since] = pawl.Latest(t);
        const double snap = grit.Next() * std::exp(-300 * since) * strike.Force;
        const double ping = std::sin(2 * PI * 2400 * since) * std::exp(-70 * since) * strike.Force;
        const double click = tooth.Next(snap, 3200, 5) + 0.8 * drum.Next(snap, 900, 10) + 0.4 * ping;
        const double whir = 0.05 * spool.Next(hum.Next(), 350) * Swell(t, 0.1, LENGTH, 0.3);
        return click + whir;
    });
}

Samples WinchSnap() {
    constexpr double LENGTH = 0.6;
    const Contour crackTone{{0, 2600}, {0.03, 900}};
    Noise crack(31);
    Filter slap(Kind::BandPass);
    Oscillator thwup(Wave::Sine);
    Oscillator boing(Wave::Sine);
    Oscillator wobble(Wave::Sine);
    return Render(LENGTH, [&](double t) {
        const double crackle = slap.Next(crack.Next(), crackTone.At(t), 1.5) * std::exp(-70 * t);
        const double drop = thwup.Next(70 + 260 * std::exp(-5 * t)) * std::exp(-14 * t);
        // The elastic wobbles on after the snap.
        const double rubber =
            0.5 * boing.Next(190 * (1 + 0.12 * wobble.Next(17))) * std::exp(-7 * t) * Swell(t, 0.02, LENGTH, 0.001);
        return (1.3 * crackle + drop + rubber) * Swell(t, 0.0008, LENGTH, 0.1);
    });
}

Samples WinchCreak() {
    constexpr double LENGTH = 3.6;
    // One creak for each turn of the drum.
    constexpr double TURN = 0.6;
    constexpr double CREAK = 0.42;
    // Within a creak the rope sticks and slips, faster and then slower.
    const Contour slips{{0, 70}, {0.2, 140}, {CREAK, 90}};
    Noise dice(41);
    Filter low(Kind::BandPass);
    Filter middle(Kind::BandPass);
    Filter high(Kind::BandPass);
    Filter dull(Kind::LowPass);
    double phase = 0;
    return Render(LENGTH, [&](double t) {
        const double into = std::fmod(t, TURN);
        const int turn = static_cast<int>(t / TURN);
        phase += slips.At(into) * (turn % 2 == 0 ? 1 : 1.12) / SAMPLE_RATE;
        double slip = 0;
        if (phase >= 1) {
            phase -= dice.Uniform(0.8, 1.2);
            slip = dice.Uniform(0.6, 1);
        }
        slip *= Swell(into, 0.06, CREAK, 0.1);
        const double wood =
            low.Next(slip, 520, 12) + 0.8 * middle.Next(slip, 1150, 14) + 0.5 * high.Next(slip, 2300, 10);
        return dull.Next(wood, 3500);
    });
}

Samples WinchThud() {
    constexpr double LENGTH = 0.55;
    Oscillator body(Wave::Sine);
    Noise grit(53);
    Noise wet(59);
    Filter dirt(Kind::LowPass);
    Filter squish(Kind::BandPass);
    return Render(LENGTH, [&](double t) {
        const double boom = body.Next(55 + 170 * std::exp(-9 * t)) * std::exp(-9 * t);
        // What a small speaker can play of it: the knock of the ground.
        const double knock = 0.6 * std::sin(2 * PI * 320 * t) * std::exp(-30 * t);
        const double dust = 1.5 * dirt.Next(grit.Next(), 500, 0.9) * std::exp(-28 * t);
        // A soft body flattening: the comic part.
        const double splat = 0.6 * squish.Next(wet.Next(), 900 - 500 * std::exp(-20 * t), 3) * std::exp(-18 * t);
        return (boom + knock + dust + splat) * Swell(t, 0.001, LENGTH, 0.1);
    });
}

} // namespace Brindax::Bake
