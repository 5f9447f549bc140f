/*
 * Builds one map's surface as a height for each column. The constructor of `Profile` draws every
 * random figure first, and `HeightAt` is then pure arithmetic: it adds noise to the family's base
 * curve, subtracts two dips, then rounds and clamps. `CreateHeights` samples that curve across the
 * map and afterwards replaces the columns nearest the side voids with shores that climb to it.
 */
#include "worldgen/HeightProfile.h"

#include "worldgen/GeneratedWorld.h"

namespace Brindax::Gameplay {
namespace {

// Since this is above the sea bed at row 64, a shore that leads up to the curve has at least 48
// rows to climb.
constexpr int LOWEST_SURFACE = 112;
constexpr int HIGHEST_SURFACE = 380;
constexpr int NOISE_SPANS = 35;

/// One map's curve. A place on it runs from 0 at the map's left edge to 1 at its right.
class Profile {
public:
    // Each draw moves the shared stream on, so their order is part of what a seed means. The
    // figures that a family ignores are drawn as well, which keeps the stream in the same state
    // whichever family was chosen.
    explicit Profile(SeededRandom& random) {
        mAmplitude = random.NextDouble() * 0.55 + 0.75;
        mShift = (random.NextDouble() - 0.5) * 0.25;
        mFrequency = random.NextDouble() * 2.0 + 2.0;
        mNoiseHeight = (random.NextDouble() * 0.02 + 0.02) * GeneratedWorld::Height;
        mFirstDip = (random.NextDouble() - 0.5) * 0.12 + 0.25;
        mSecondDip = (random.NextDouble() - 0.5) * 0.12 + 0.72;
        for (double& knot : mKnots) knot = 2.0 * random.NextDouble() - 1.0;
        mSteps.resize(static_cast<std::size_t>(random.Next(6, 10)));
        for (int& step : mSteps) step = random.Next(175, 300);
    }

    int HeightAt(double place, ProfileFamily family) const {
        const double dips = bell(place, mFirstDip, 0.075) * 90.0 + bell(place, mSecondDip, 0.09) * 110.0;
        const double height = (baseAt(place, family) + mNoiseHeight * noiseAt(place)) - dips;
        return std::clamp(static_cast<int>(std::nearbyint(height)), LOWEST_SURFACE, HIGHEST_SURFACE);
    }

private:
    // It is 1 at the center and about 0.37 one width away, so the first dip is 90 deep in its
    // middle and about 33 deep at 0.075 to either side.
    static double bell(double place, double center, double width) {
        const double offset = (place - center) / width;
        return std::exp(-(offset * offset));
    }

    double baseAt(double place, ProfileFamily family) const {
        const double offCenter = (place - 0.5) - mShift;
        const double wave = std::sin(mFrequency * ((mShift + place) * std::numbers::pi));
        switch (family) {
        case ProfileFamily::BrokenCraterRidge:
            return 80.0 * mAmplitude * std::sin(place * std::numbers::pi) + 230.0 -
                   145.0 * mAmplitude * std::exp(offCenter * offCenter / -0.012);
        case ProfileFamily::SoftBasin: return 290.0 - 130.0 * mAmplitude * std::exp(offCenter * offCenter / -0.07);
        // `floor` turns the wave into terraces 40 apart. With amplitude 1 and wave 0 it is
        // floor(1.7) = 1, which gives 210.
        case ProfileFamily::SteppedCanyon: return std::floor(mAmplitude * ((wave + 1.0) * 1.7)) * 40.0 + 170.0;
        case ProfileFamily::StaggeredRooftops: return mAmplitude * stepAt(place);
        case ProfileFamily::MidwayRolls: break;
        }
        return 65.0 * mAmplitude * wave + 225.0;
    }

    int stepAt(double place) const {
        // The last column has place 1, which would index one past the end: with 8 steps it gives
        // 8, and is held to 7.
        const auto step = static_cast<std::size_t>(place * static_cast<double>(mSteps.size()));
        return mSteps[std::min(step, mSteps.size() - 1)];
    }

    double noiseAt(double place) const {
        const double along = place * NOISE_SPANS;
        // At place 1 the span is held to 34, so `t` becomes 1 and the result is the last knot.
        // That is why there is one knot more than there are spans.
        const auto span = std::min<std::size_t>(NOISE_SPANS - 1, static_cast<std::size_t>(along));
        const double t = along - static_cast<double>(span);
        return mKnots[span] + t * t * (3.0 - 2.0 * t) * (mKnots[span + 1] - mKnots[span]);
    }

    double mAmplitude;
    double mShift;
    double mFrequency;
    double mNoiseHeight;
    double mFirstDip;
    double mSecondDip;
    std::array<double, NOISE_SPANS + 1> mKnots;
    std::vector<int> mSteps;
};

} // namespace

int ShoreHeight(int distance, int inlandHeight) {
    constexpr int SEA_BED = GeneratedWorld::BottomVoidHeight;
    const float rise = Clamp01(SmoothStep(static_cast<float>(distance) / SHORE_WIDTH));
    return RoundToInt(rise * static_cast<float>(inlandHeight - SEA_BED) + SEA_BED);
}

std::vector<int> CreateHeights(SeededRandom& random, ProfileFamily family) {
    const Profile profile(random);
    std::vector<int> heights;
    heights.reserve(GeneratedWorld::Width);
    for (int x = 0; x < GeneratedWorld::Width; ++x) {
        heights.push_back(profile.HeightAt(x / (GeneratedWorld::Width - 1.0), family));
    }

    // The reverse iterator lets both shores count inland from their own void. Column 224 is the
    // left anchor and column 855 the right one. The loop stops just short of them, so each shore
    // is scaled to an unchanged height.
    const auto fromLeft = heights.begin() + GeneratedWorld::EdgeVoidWidth;
    const auto fromRight = heights.rbegin() + GeneratedWorld::EdgeVoidWidth;
    for (int distance = 0; distance < SHORE_WIDTH; ++distance) {
        fromLeft[distance] = ShoreHeight(distance, fromLeft[SHORE_WIDTH]);
        fromRight[distance] = ShoreHeight(distance, fromRight[SHORE_WIDTH]);
    }
    return heights;
}

} // namespace Brindax::Gameplay
