#pragma once

#include "Gameplay.h"

#include <span>
#include <vector>

namespace Brindax::Gameplay {

struct RandomWorldLibrary;

/// What became of fighters that were thrown about a map.
struct FlingFigures {
    int Throws = 0;
    int Drowned = 0;
    /// Fighters that lay on another fighter at the end.
    int RestingOnAnother = 0;
    /// Steps at which a fighter's capsule, shrunk by `PENETRATION`, overlapped the ground.
    int StepsInsideGround = 0;
    /// Fighters that had neither settled nor drowned after `SETTLING_LIMIT`.
    int Unsettled = 0;
    /// The longest that a fighter took to settle or drown, in seconds.
    float LongestSettling = 0.0f;
    /// The farthest that a settled fighter moved in the `REST_WATCH` after everyone had settled.
    float LargestCreep = 0.0f;

    FlingFigures& operator+=(const FlingFigures& more);
};

/// Throws fighters in every direction at up to `FASTEST_THROW` over the map of each seed, a volley of ten at a time,
/// after cutting craters into it, and watches them come to rest.
class FlingTrial {
public:
    static constexpr float FASTEST_THROW = 30.0f;
    static constexpr float PENETRATION = 0.05f;
    static constexpr double SETTLING_LIMIT = 12.0;
    static constexpr double REST_WATCH = 30.0;
    static constexpr int VOLLEY = 10;

    /// The first seed from `first` on whose map is of each family, in the order of the families.
    static std::vector<int> SeedsOfEveryFamily(const RandomWorldLibrary& library, int first = 1);

    /// `throws` is rounded up to whole volleys.
    static FlingFigures Run(const RandomWorldLibrary& library, int seed, int throws, int randomSeed);
};

} // namespace Brindax::Gameplay
