#pragma once

#include <cstdint>

namespace Brindax::Gameplay {

// Everything that is neither ground nor a fighter stays on layer 0.
inline constexpr int TERRAIN_LAYER = 6;
inline constexpr int FIGHTER_LAYER = 7;

inline constexpr std::uint32_t TERRAIN_MASK = 1u << TERRAIN_LAYER;
inline constexpr std::uint32_t TERRAIN_AND_FIGHTER_MASK = TERRAIN_MASK | 1u << FIGHTER_LAYER;

} // namespace Brindax::Gameplay
