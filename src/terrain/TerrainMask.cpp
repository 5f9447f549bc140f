/*
 * Keeps the current pixels beside a pristine copy and changes them through `Remove` and `Reset`.
 * Both raise `BeforeChange`, alter pixels while tracking their box, and finish in `publish`, which
 * counts the revision and raises `Changed` if the box is not empty.
 */
#include "terrain/TerrainMask.h"

#include "engine/core/Errors.h"

#include <limits>

namespace Brindax::Gameplay {
namespace {

constexpr int LOWEST = std::numeric_limits<int>::min();
constexpr int HIGHEST = std::numeric_limits<int>::max();

int floorSaturated(double value) {
    return static_cast<int>(std::floor(std::clamp<double>(value, LOWEST, HIGHEST)));
}

/// The box around pixels that are met row by row from the bottom.
class RunningBox {
public:
    void Include(int x, int y) {
        mLeft = std::min(mLeft, x);
        mRight = std::max(mRight, x);
        mBottom = std::min(mBottom, y);
        // Rows arrive in ascending order, so the latest is the highest.
        mTop = y;
    }

    RectInt Box() const {
        // Nothing included leaves `mRight` at -1, below `mLeft`. Columns 3 and 5 give a width of
        // 3, as both ends count.
        return mRight < mLeft ? RectInt{} : RectInt{mLeft, mBottom, mRight - mLeft + 1, mTop - mBottom + 1};
    }

private:
    int mLeft = HIGHEST;
    int mBottom = HIGHEST;
    int mRight = -1;
    int mTop = -1;
};

} // namespace

TerrainMask::TerrainMask(int width, int height, float pixelsPerUnit, Vec2 origin, std::span<const std::uint8_t> initial)
    : mWidth(width), mHeight(height), mPixelsPerUnit(pixelsPerUnit), mOrigin(origin) {
    // The division keeps `width * height` below from overflowing, and the earlier tests keep it
    // from dividing by zero.
    if (width <= 0 || height <= 0 || width > HIGHEST / height) throw ArgumentOutOfRangeError("width");
    if (pixelsPerUnit <= 0.0f || !std::isfinite(pixelsPerUnit)) throw ArgumentOutOfRangeError("pixelsPerUnit");
    RequireFinite(origin, "origin");
    RequireFinite(Vec2(width, height) / pixelsPerUnit + origin, "pixelsPerUnit");
    if (std::ssize(initial) != width * height) throw ArgumentError("Initial mask must match dimensions.", "initial");

    mOriginal.resize(initial.size());
    // Stored as exactly 0 or 1, which `Pixels` promises and the mesher's byte search relies on.
    std::ranges::transform(initial, mOriginal.begin(), [](std::uint8_t pixel) { return pixel != 0; });
    mPixels = mOriginal;
}

bool TerrainMask::IsSolidWorld(Vec2 worldPoint) const {
    const Vec2i pixel = WorldToPixel(worldPoint);
    return IsSolid(pixel.x, pixel.y);
}

Vec2i TerrainMask::WorldToPixel(Vec2 worldPoint) const {
    RequireFinite(worldPoint, "worldPoint");
    return {floorSaturated((double{worldPoint.x} - mOrigin.x) * mPixelsPerUnit),
            floorSaturated((double{worldPoint.y} - mOrigin.y) * mPixelsPerUnit)};
}

RectInt TerrainMask::Remove(const ITerrainShape& shape) {
    const Rect bounds = shape.Bounds();
    ValidateShapeBounds(bounds);
    const Vec2i low = WorldToPixel(bounds.Min());
    const Vec2i high = WorldToPixel(bounds.Max());
    // Raised after the bounds are validated, so a rejected shape triggers no event.
    BeforeChange.Raise();

    RunningBox cleared;
    try {
        for (int y = std::max(0, low.y); y <= std::min(mHeight - 1, high.y); ++y) {
            for (int x = std::max(0, low.x); x <= std::min(mWidth - 1, high.x); ++x) {
                std::uint8_t& pixel = mPixels[IndexOf(x, y)];
                if (pixel == 0 || !shape.Contains(PixelCenterToWorld(x, y))) continue;
                pixel = 0;
                cleared.Include(x, y);
            }
        }
    } catch (...) {
        // Pixels cleared before the throw stay cleared, so listeners must hear of them to stay in
        // step.
        publish(cleared.Box());
        throw;
    }
    return publish(cleared.Box());
}

RectInt TerrainMask::Reset() {
    BeforeChange.Raise();

    RunningBox restored;
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            if (mPixels[IndexOf(x, y)] != mOriginal[IndexOf(x, y)]) restored.Include(x, y);
        }
    }
    // Copied only after the comparison, which needs the old pixels.
    mPixels = mOriginal;
    return publish(restored.Box());
}

RectInt TerrainMask::publish(const RectInt& altered) {
    if (!altered.IsEmpty()) {
        // Counted before the event, so handlers see the new revision.
        ++mRevision;
        Changed.Raise(altered);
    }
    return altered;
}

} // namespace Brindax::Gameplay
