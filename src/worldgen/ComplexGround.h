#pragma once

#include "Gameplay.h"
#include "engine/core/SeededRandom.h"

#include <vector>

namespace Brindax::Gameplay {

struct GeneratedWorld;

/// The landmass families that have overhangs or hollows. They end `RandomWorldGenerator::SHAPE_FAMILIES`.
enum class ComplexFamily { WindingChasm, OverhangingShelf, TwinPillars, MushroomPeak, BranchingMaze };

/// A grid of the map that is 1 where a tunnel of the maze passes. Empty for the other families.
using TunnelAir = std::vector<std::uint8_t>;

/// Fills the world's `GroundSolidity`, and sets its `SurfaceHeights` in the columns that may hold ground.
TunnelAir CreateComplexGround(GeneratedWorld& world, SeededRandom& random, ComplexFamily family);

} // namespace Brindax::Gameplay
