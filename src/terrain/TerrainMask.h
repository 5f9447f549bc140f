#pragma once

#include "engine/core/Event.h"
#include "terrain/TerrainShape.h"

#include <span>
#include <vector>

namespace Brindax::Gameplay {

/// The one authority on what is solid ground: a grid of pixels laid over the world, row 0 at the bottom.
class TerrainMask {
public:
    /// `origin` is the bottom left corner of pixel (0, 0). `initial` has a byte per pixel, non-zero for solid ground.
    /// Throws `ArgumentError` for a grid that is empty, not finite, or not of the size of `initial`.
    TerrainMask(int width, int height, float pixelsPerUnit, Vec2 origin, std::span<const std::uint8_t> initial);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    std::size_t PixelCount() const { return mPixels.size(); }
    float PixelsPerUnit() const { return mPixelsPerUnit; }
    Vec2 Origin() const { return mOrigin; }
    /// The number of changes so far.
    int Revision() const { return mRevision; }

    /// Everything outside the mask is empty.
    bool IsSolid(int x, int y) const {
        return x >= 0 && y >= 0 && x < mWidth && y < mHeight && mPixels[IndexOf(x, y)] != 0;
    }
    bool IsSolidWorld(Vec2 worldPoint) const;
    /// The result may lie outside the mask. Throws `ArgumentOutOfRangeError` for a point that is not finite.
    Vec2i WorldToPixel(Vec2 worldPoint) const;
    Vec2 PixelCenterToWorld(int x, int y) const { return mOrigin + (Vec2(x, y) + 0.5f) / mPixelsPerUnit; }

    /// Where a pixel is in the spans below, and in any other grid of the mask's size.
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(x);
    }
    /// 1 for solid and 0 for empty: as the pixels are now, and as `Reset` restores them.
    std::span<const std::uint8_t> Pixels() const { return mPixels; }
    std::span<const std::uint8_t> InitialPixels() const { return mOriginal; }

    // Each change returns the box of the pixels that it altered, which may be empty.

    RectInt RemoveCircle(Vec2 center, float radius) { return Remove(CircleRemoval(center, radius)); }
    /// Clears every pixel whose centre the shape contains. Should the shape throw, what was cleared is still reported.
    RectInt Remove(const ITerrainShape& shape);
    RectInt Reset();

    /// After every change that altered a pixel, with the box of those pixels.
    Event<RectInt> Changed;
    /// Before every change, even one that will alter nothing. A handler that throws prevents the change.
    Event<> BeforeChange;

private:
    RectInt publish(const RectInt& altered);

    std::vector<std::uint8_t> mOriginal;
    std::vector<std::uint8_t> mPixels;
    int mWidth;
    int mHeight;
    float mPixelsPerUnit;
    Vec2 mOrigin;
    int mRevision = 0;
};

} // namespace Brindax::Gameplay
