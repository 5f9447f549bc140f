#pragma once

#include "engine/physics/Query.h"
#include "fighters/FighterList.h"

#include <optional>

namespace Brindax::Engine {
class Physics;
class SeededRandom;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

struct GeneratedWorld;

/// Finds the x over which to drop a crate. It keeps references to its arguments.
class LandingSites {
public:
    LandingSites(const Physics& physics, const GeneratedWorld& world, const FighterList& combatants)
        : mPhysics(physics), mWorld(world), mCombatants(combatants) {}

    /// Dry, nearly level landmass under the open sky, not on a placed object, and away from every fighter.
    bool IsClearLandingSite(float x) const;
    /// The first clear one of a limited number of random tries.
    std::optional<float> TryChooseLandingSite(SeededRandom& random) const;
    /// The clear site nearest to the middle of the map; else the nearest dry one; else the middle.
    float FindAmmoLandingSite() const;

private:
    std::optional<CastHit> groundAt(float x) const;
    bool isLandmassBelow(Vec2 surface) const;

    const Physics& mPhysics;
    const GeneratedWorld& mWorld;
    const FighterList& mCombatants;
};

} // namespace Brindax::Gameplay
