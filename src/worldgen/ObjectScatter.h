#pragma once

#include "worldgen/ComplexGround.h"
#include "worldgen/GeneratedWorld.h"

namespace Brindax::Gameplay {

/// Fills the world's `Objects`: a giant in each half of the map where one fits, and ordinary objects in slots spread
/// over the gaps beside them. Throws `InvalidOperationError` when nothing can land for a slot.
void ChooseObjects(GeneratedWorld& world, const RandomWorldLibrary& library, SeededRandom& random,
                   const TunnelAir& tunnelAir);

/// Makes the world's `Objects` part of its `Solidity` and `Colors`.
void StampObjects(GeneratedWorld& world, const RandomWorldLibrary& library);

} // namespace Brindax::Gameplay
