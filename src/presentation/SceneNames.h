/*
 * Holds the names of the home and battle scenes.
 */
#pragma once

namespace Brindax::Gameplay {

inline constexpr const char* HOME_SCENE = "Home";
inline constexpr const char* BATTLE_SCENE = "RandomWorldPreview";

} // namespace Brindax::Gameplay
