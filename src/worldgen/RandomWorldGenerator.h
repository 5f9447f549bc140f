#pragma once

#include "worldgen/GeneratedWorld.h"

#include <array>

namespace Brindax::Gameplay {

/// Makes maps. A library and a seed always give the same map, so the order of the random draws and the precision of
/// the arithmetic in this folder must never change.
class RandomWorldGenerator {
public:
    static constexpr std::array<std::string_view, 10> SHAPE_FAMILIES{
        "Broken crater ridge", "Soft basin",        "Stepped canyon", "Staggered rooftops", "Midway rolls",
        "Winding chasm",       "Overhanging shelf", "Twin pillars",   "Mushroom peak",      "Branching maze"};

    /// Throws `ArgumentError` for a library that does not validate, and `InvalidOperationError` when its objects
    /// cannot be placed.
    static GeneratedWorld Generate(const RandomWorldLibrary& library, int seed);

    /// The index of the world's family in `SHAPE_FAMILIES`.
    static int FamilyIndexOf(const GeneratedWorld& world);
};

} // namespace Brindax::Gameplay
