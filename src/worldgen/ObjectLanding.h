#pragma once

#include "worldgen/RandomWorldLibrary.h"

namespace Brindax::Gameplay {

/// Where and how an object comes to rest, in map pixels.
struct Landing {
    Vec2 Contact{0.0f};
    /// The contact, from the bottom centre of the upright object.
    Vec2 ContactOffset{0.0f};
    float TiltDegrees = 0.0f;
};

/// How many pixels of an object of that size are buried.
int EmbeddingDepth(Vec2i size, bool giant);

/// What decides how one piece of art lands: its underside and its centre of mass.
class LandingProfile {
public:
    explicit LandingProfile(const WorldObjectArt& art);

    const WorldObjectArt& Art() const { return *mArt; }

    /// Drops the art, scaled to `size`, onto the surface at `pivotX`. It sinks in at the column that touches first, and
    /// leans toward its centre of mass until it meets the ground again. Throws `InvalidOperationError` when none of
    /// the columns that it covers shows a solid pixel.
    Landing CalculateLanding(std::span<const int> surfaceHeights, float pivotX, Vec2i size, bool giant) const;

private:
    const WorldObjectArt* mArt;
    /// For each column of the art, its lowest solid row.
    std::vector<std::optional<int>> mUnderside;
    /// From the middle, in fractions of the width.
    float mMassOffset = 0.0f;
};

/// A piece of art laid over the map: scaled, then tilted about its bottom centre.
class PosedObject {
public:
    PosedObject(const WorldObjectArt& art, Vec2 pivot, Vec2i size, float tiltDegrees);

    /// The map pixels that enclose it.
    RectInt Bounds() const;
    /// The map pixel under the centre of one of the art's pixels.
    Vec2i MapPixelOf(int artX, int artY) const;

    /// The art's pixel under the centre of a map pixel, if that is a solid one.
    std::optional<Color32> SolidPixelAt(int x, int y) const {
        const Vec2 local = turned(Vec2(x, y) + 0.5f - mPivot, {mAxis.x, -mAxis.y});
        const Vec2 uv(local.x / mSize.x + 0.5f, local.y / mSize.y);
        if (uv.x < 0.0f || uv.x >= 1.0f || uv.y < 0.0f || uv.y >= 1.0f) return std::nullopt;
        const Vec2i pixel(uv * Vec2(mArt.Width, mArt.Height));
        const Color32 color = mArt.PixelAt(std::min(mArt.Width - 1, pixel.x), std::min(mArt.Height - 1, pixel.y));
        return color.A >= WorldObjectArt::SOLID_ALPHA ? std::optional(color) : std::nullopt;
    }

private:
    static Vec2 turned(Vec2 v, Vec2 axis) { return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x}; }

    const WorldObjectArt& mArt;
    Vec2 mPivot;
    Vec2 mSize;
    /// The cosine and the sine of the tilt.
    Vec2 mAxis;
};

} // namespace Brindax::Gameplay
