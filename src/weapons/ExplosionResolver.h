#pragma once

#include "fighters/FighterList.h"
#include "weapons/Blast.h"

namespace Brindax::Gameplay {
class DestructibleTerrain;
} // namespace Brindax::Gameplay

namespace Brindax::Gameplay::ExplosionResolver {

/// Cuts the crater, then hurts and pushes the living fighters in reach. Every living fighter looks for its ground
/// afresh. Entries that are gone are skipped.
void Apply(DestructibleTerrain& terrain, const FighterList& fighters, Vec2 center, const Blast& blast);

} // namespace Brindax::Gameplay::ExplosionResolver
