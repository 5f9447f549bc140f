#pragma once

#include "engine/render/Texture.h"

namespace Brindax::Engine {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;
/// The frames of an animation; empty when the picture is missing.
using SpriteSheet = std::vector<SpritePtr>;

/// A rectangle of a texture with a size in the world.
struct Sprite {
    TexturePtr Source;
    /// In texels from the bottom left.
    Rect Region;
    /// The point that stands on the object, in fractions of the region.
    Vec2 Pivot{0.5f};
    float PixelsPerUnit = 1.0f;
    std::string Name;

    /// Throws `ArgumentError` without a texture, or unless the region and the scale are positive.
    static SpritePtr Cut(TexturePtr texture, Rect region, Vec2 pivot, float pixelsPerUnit, std::string name = {});
    static SpritePtr Whole(TexturePtr texture, Vec2 pivot, float pixelsPerUnit, std::string name = {});

    /// In units.
    Vec2 Size() const { return Region.Size() / PixelsPerUnit; }
    /// In units, around the pivot.
    Rect Bounds() const { return Rect::Between(-Pivot * Size(), (1.0f - Pivot) * Size()); }
};

} // namespace Brindax::Engine
