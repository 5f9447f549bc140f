#include "terrain/SolidRectangleMesher.h"

#include "terrain/TerrainMask.h"

#include <cstring>

namespace Brindax::Gameplay {
namespace {

/// The first column at or after `from` that holds `value`, or the row's width.
int findInRow(std::span<const std::uint8_t> row, int from, std::uint8_t value) {
    // Every crater rescans the whole mask, and memchr is many times faster at it than a loop over bytes.
    const auto rest = row.subspan(static_cast<std::size_t>(from));
    const auto* found = static_cast<const std::uint8_t*>(std::memchr(rest.data(), value, rest.size()));
    return static_cast<int>(found ? found - row.data() : std::ssize(row));
}

} // namespace

void SolidRectangleMesher::Rebuild(const TerrainMask& mask) {
    mRectangles.clear();
    mPrevious.clear();
    for (int y = 0; y < mask.Height(); ++y) {
        addRow(mask.Pixels().subspan(mask.IndexOf(0, y), static_cast<std::size_t>(mask.Width())), y);
    }
}

void SolidRectangleMesher::addRow(std::span<const std::uint8_t> row, int y) {
    mCurrent.clear();
    auto below = mPrevious.begin();
    for (int x = findInRow(row, 0, 1); x < std::ssize(row);) {
        const int end = findInRow(row, x, 0);
        while (below != mPrevious.end() && mRectangles[*below].X < x) ++below;

        if (below != mPrevious.end() && mRectangles[*below].X == x && mRectangles[*below].Width == end - x) {
            ++mRectangles[*below].Height;
            mCurrent.push_back(*below);
        } else {
            mCurrent.push_back(mRectangles.size());
            mRectangles.push_back({x, y, end - x, 1});
        }
        x = findInRow(row, end, 1);
    }
    std::swap(mPrevious, mCurrent);
}

} // namespace Brindax::Gameplay
