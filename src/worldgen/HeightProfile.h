#pragma once

#include "Gameplay.h"
#include "engine/core/SeededRandom.h"

#include <vector>

namespace Brindax::Gameplay {

/// The landmass families that are one height for each column. They lead `RandomWorldGenerator::SHAPE_FAMILIES`.
enum class ProfileFamily { BrokenCraterRidge, SoftBasin, SteppedCanyon, StaggeredRooftops, MidwayRolls };

/// The ground rises from the sea over this many columns at each side.
inline constexpr int SHORE_WIDTH = 128;

/// The height of a shore `distance` columns inland, on its way up to `inlandHeight`.
int ShoreHeight(int distance, int inlandHeight);

/// The first empty row of each of the map's columns. Every family takes the same draws.
std::vector<int> CreateHeights(SeededRandom& random, ProfileFamily family);

} // namespace Brindax::Gameplay
