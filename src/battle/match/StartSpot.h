#pragma once

#include "Gameplay.h"

#include <optional>
#include <vector>

namespace Brindax::Engine {
class Physics;
}

namespace Brindax::Gameplay {

class TerrainMask;

/// Where a team's fighter starts: above the lowest stretch of ground near its side of the map. A stretch from which it
/// would come to rest in a notch, under overhangs that stop every jump and without room to crawl either way, gives way
/// to the nearest column that does not.
class StartSpot {
public:
    /// What a first move must win for the fighter to count as free: this much height, or this far across.
    struct Room {
        float Lift;
        float Across;
    };

    StartSpot(const TerrainMask& mask, const Physics& physics, float walkingSpeed)
        : mMask(mask), mPhysics(physics), mWalkingSpeed(walkingSpeed) {}

    /// The point from which the fighter drops.
    Vec2 For(int team) const;

    /// Whether a fighter dropped from `point` comes to rest where it can neither jump nor crawl away.
    bool Traps(Vec2 point) const;
    /// Where a fighter dropped from `point` is expected to come to rest; none where it falls off the map.
    std::optional<Vec2> RestFrom(Vec2 point) const;
    /// Whether a fighter that has come to rest at `rest` can neither jump nor crawl away.
    bool TrapsAt(Vec2 rest) const;
    /// Where to drop again a fighter that came to rest at `rest` and is trapped there: above the nearest column that
    /// traps nothing and lands it well away from there.
    Vec2 Beside(Vec2 rest) const;

private:
    struct Landing {
        Vec2 Rest;
        /// How far it slid down after touching the ground.
        float Slide;
    };
    /// Where a fighter dropped from `point` comes to rest; none where it falls off the map.
    std::optional<Landing> land(Vec2 point) const;
    /// Whether the move gets the fighter at least that high, or that far across.
    bool canJump(Vec2 rest, float direction, float lift) const;
    bool canCrawl(Vec2 rest, float direction, float across) const;
    bool trapsAt(Vec2 rest, Room room) const;
    /// Above the nearest column to `from`, either way, that traps nothing and lands the fighter well away from `trap`.
    std::optional<Vec2> nearestClear(int from, std::optional<Vec2> trap) const;
    /// The highest ground under the window of columns around `column`, and the point above it that a fighter drops
    /// from.
    int windowHeight(int column) const;
    Vec2 dropPoint(int column) const;

    const TerrainMask& mMask;
    const Physics& mPhysics;
    float mWalkingSpeed;
    /// Of each column, once looked at; -1 before.
    mutable std::vector<int> mHeights;
};

} // namespace Brindax::Gameplay
