#pragma once

#include "fighters/FighterList.h"
#include "weapons/Blast.h"

namespace Brindax::Gameplay {

class DestructibleTerrain;

/// A small crater and a splash for everyone near, and a heavy blow for the fighter that the penguin struck.
namespace PettyPenguinBlast {

inline constexpr Blast SPLASH{.Radius = 1.3f, .Damage = 15.0f, .Impulse = 10.0f, .LiftFromBelow = true};
inline constexpr float DIRECT_DAMAGE = 40.0f;
/// The change of velocity of the fighter struck, sideways the way the penguin flew, and up.
inline constexpr Vec2 DIRECT_KNOCK{12.0f, 10.0f};

/// Spares `directHit` from the splash, and blasts a fighter listed twice only once.
void Apply(DestructibleTerrain& terrain, const FighterList& actors, Vec2 point, SlugController* directHit,
           Vec2 incomingVelocity);

} // namespace PettyPenguinBlast
} // namespace Brindax::Gameplay
