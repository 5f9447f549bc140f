#pragma once

#include "Gameplay.h"
#include "engine/render/Texture.h"

namespace Brindax::Gameplay {

/// The picture of one object that stands in the terrain. Places and sizes are in mask pixels.
struct TerrainArtworkLayer {
    /// An upright picture that fills `bounds`, behind the ground.
    static TerrainArtworkLayer Filling(TexturePtr texture, Rect sourceUv, RectInt bounds) {
        return {.Texture = std::move(texture),
                .SourceUv = sourceUv,
                .Bounds = bounds,
                .Pivot = Vec2(bounds.X, bounds.Y),
                .Size = Vec2(bounds.Width, bounds.Height),
                .SpritePivot = Vec2(0.0f)};
    }

    TexturePtr Texture;
    /// The crop, in fractions of the texture.
    Rect SourceUv;
    RectInt Bounds;
    /// Where `SpritePivot` goes.
    Vec2 Pivot{0.0f};
    Vec2 Size{0.0f};
    /// In fractions of the crop.
    Vec2 SpritePivot{0.5f, 0.0f};
    /// Counter-clockwise about the pivot.
    float RotationDegrees = 0.0f;
    bool DrawInFrontOfGround = false;
};

} // namespace Brindax::Gameplay
