#pragma once

#include "weapons/Blast.h"

namespace Brindax::Gameplay {

enum class UnhappyMealPieceKind { Fries, Nugget };

/// What to give `ExplosionResolver::Apply` for a piece of that kind.
constexpr Blast UnhappyMealBlast(UnhappyMealPieceKind kind) {
    constexpr Blast FRIES{.Radius = 0.65f, .Damage = 14.0f, .Impulse = 4.0f, .LiftFromBelow = true};
    constexpr Blast NUGGET{.Radius = 1.15f, .Damage = 22.0f, .Impulse = 6.0f, .LiftFromBelow = true};
    return kind == UnhappyMealPieceKind::Fries ? FRIES : NUGGET;
}

} // namespace Brindax::Gameplay
