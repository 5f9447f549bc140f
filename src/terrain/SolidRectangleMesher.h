#pragma once

#include "Gameplay.h"
#include "engine/core/Rect.h"

#include <span>
#include <vector>

namespace Brindax::Gameplay {

class TerrainMask;

/// Covers exactly the solid pixels of a mask with disjoint rectangles, each a stack of identical horizontal runs.
class SolidRectangleMesher {
public:
    void Rebuild(const TerrainMask& mask);

    /// Ordered by their bottom row, then from left to right. Valid until the next rebuild.
    std::span<const RectInt> Rectangles() const { return mRectangles; }

private:
    void addRow(std::span<const std::uint8_t> row, int y);

    /// The rectangles that reach the row below and the row being scanned, from left to right.
    std::vector<std::size_t> mPrevious;
    std::vector<std::size_t> mCurrent;
    std::vector<RectInt> mRectangles;
};

} // namespace Brindax::Gameplay
