#pragma once

#include "worldgen/RandomWorldLibrary.h"

namespace Brindax::Engine {
class Resources;
}

namespace Brindax::Gameplay {

inline constexpr std::string_view WORLD_LIBRARY_LISTING = "World/library.json";

/// Loads what the listing names, in its order. An object's collision pixels are the picture `<picture>-pixels`.
/// Throws `InvalidOperationError`, naming the file and the entry at fault, unless the result can produce a map.
RandomWorldLibrary LoadWorldLibrary(Resources& resources);

} // namespace Brindax::Gameplay
