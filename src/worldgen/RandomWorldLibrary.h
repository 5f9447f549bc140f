#pragma once

#include "Gameplay.h"
#include "engine/render/Sprite.h"

namespace Brindax::Gameplay {

/// Something that can stand on a map.
struct WorldObjectArt {
    /// Pixels with at least this alpha are solid.
    static constexpr std::uint8_t SOLID_ALPHA = 128;

    Color32 PixelAt(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)];
    }
    bool IsSolid(int x, int y) const { return PixelAt(x, y).A >= SOLID_ALPHA; }

    std::string Id;
    int Width = 0;
    int Height = 0;
    /// What collides, row 0 at the bottom.
    std::vector<Color32> Pixels;
    /// What is drawn, and its crop in fractions of that texture.
    TexturePtr SourceTexture;
    Rect SourceUv;
};

enum class WorldLayerRole { Background, Foreground1, Weather, Foreground2 };

struct WorldLayerArt {
    std::string Id;
    SpritePtr Sprite;
    WorldLayerRole Role = WorldLayerRole::Background;
};

struct WorldLandmassTextureArt {
    std::string Id;
    TexturePtr Texture;
};

/// An ID must hold more than white space.
bool IsBlankId(std::string_view id);

/// Everything that maps are made of. Which map a seed gives depends on the order of the lists.
struct RandomWorldLibrary {
    /// Throws `ArgumentError` for the first reason why this library cannot produce a map.
    void Validate() const;
    /// The water animation of a map. Throws `InvalidOperationError` when there is none.
    const TexturePtr& SelectWaterSurface(int seed) const;
    /// Throws `ArgumentError` for an unknown ID.
    const WorldObjectArt& ObjectWithId(std::string_view id) const;

    std::vector<WorldObjectArt> Objects;
    std::vector<WorldLayerArt> Layers;
    std::vector<WorldLandmassTextureArt> LandmassTextures;
    TexturePtr GrassFringeTexture;
    /// Each holds four frames, one above the other.
    std::vector<TexturePtr> WaterSurfaceAnimations;
};

} // namespace Brindax::Gameplay
