#pragma once

#include "bake/fighters/Fighter.h"

namespace Brindax::Bake {

/// How a pose is set in its frame.
struct Shot {
    Pose Action;
    /// The height of the ground above the frame's pivot; none puts the middle of the fighter on the pivot.
    std::optional<double> Ground = 0;
    /// The pose is squashed or stretched to this height.
    std::optional<double> Height;
};

/// Where to draw `shot` so that all of it lies in `room`: slid if it must be, and squeezed only if that is not enough.
Placement Stage(const Fighter& fighter, const Shot& shot, Bounds room);

} // namespace Brindax::Bake
