#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace Brindax::Engine {

/// A rectangle given by its corners, so that neighbours can share an edge to the last bit.
struct Corners {
    Vec2 Min{0.0f};
    Vec2 Max{0.0f};

    bool HasArea() const { return Min.x < Max.x && Min.y < Max.y; }
    bool operator==(const Corners&) const = default;
};

/// Closed loops of corner points with the solid on their left: counter-clockwise round islands, clockwise round holes.
using Outline = std::vector<std::vector<Vec2>>;

/// The outline of the union of rectangles that do not overlap. Areas that share only a corner stay apart.
Outline MergeOutline(std::span<const Corners> rectangles);

} // namespace Brindax::Engine
