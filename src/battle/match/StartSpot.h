#pragma once

#include "Gameplay.h"

#include <optional>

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
    StartSpot(const TerrainMask& mask, const Physics& physics, float walkingSpeed)
        : mMask(mask), mPhysics(physics), mWalkingSpeed(walkingSpeed) {}

    /// The point from which the fighter drops.
    Vec2 For(int team) const;

    /// Whether a fighter dropped from `point` comes to rest where it can neither jump nor crawl away.
    bool Traps(Vec2 point) const;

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

    const TerrainMask& mMask;
    const Physics& mPhysics;
    float mWalkingSpeed;
};

} // namespace Brindax::Gameplay
