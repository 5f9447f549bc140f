#pragma once

#include "worldgen/RandomWorldLibrary.h"

namespace Brindax::Gameplay {

/// Where one object stands on a map. Places and sizes are in map pixels.
struct WorldObjectPlacement {
    /// Names the `WorldObjectArt`.
    std::string Id;
    /// Encloses the scaled and tilted object.
    RectInt Bounds;
    /// The object's bottom centre: `LandingContact` less the tilted `ContactOffset`.
    Vec2 Pivot{0.0f};
    /// The point on which the object rests, `EmbedPixels` below the surface.
    Vec2 LandingContact{0.0f};
    /// That point, from the pivot of the upright object.
    Vec2 ContactOffset{0.0f};
    Vec2i Size{0};
    /// Counter-clockwise about the pivot.
    float RotationDegrees = 0.0f;
    int EmbedPixels = 0;
    float Scale = 0.0f;
    /// A giant is mostly buried, and drawn in front of the ground.
    bool IsGiant = false;

    bool operator==(const WorldObjectPlacement&) const = default;
};

/// One map. Its grids have a cell per pixel, row 0 at the bottom, and its origin is the world's.
struct GeneratedWorld {
    // In pixels.
    static constexpr int Width = 1080;
    static constexpr int Height = 640;
    /// This many columns at each side, and rows at the bottom, never hold ground.
    static constexpr int EdgeVoidWidth = 96;
    static constexpr int BottomVoidHeight = 64;

    static constexpr float PixelsPerUnit = 16.0f;
    // In world units.
    static constexpr Vec2 SIZE{Width / PixelsPerUnit, Height / PixelsPerUnit};
    static constexpr float WaterSurfaceHeight = 4.0f;
    /// Fighters and projectiles below this are lost.
    static constexpr float KillHeight = 4.25f;

    /// The columns that may hold ground, the second one excluded.
    static constexpr int GROUND_LEFT = EdgeVoidWidth;
    static constexpr int GROUND_RIGHT = Width - EdgeVoidWidth;
    static constexpr std::size_t CELL_COUNT = Width * Height;

    static constexpr std::size_t IndexOf(int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x);
    }

    /// An empty map.
    explicit GeneratedWorld(int seed) : Seed(seed) {}

    /// Whether the landmass is at a pixel, which may lie outside the map.
    bool IsGround(int x, int y) const {
        return x >= 0 && y >= 0 && x < Width && y < Height && GroundSolidity[IndexOf(x, y)] != 0;
    }
    int SurfaceAt(int x) const { return SurfaceHeights[static_cast<std::size_t>(x)]; }

    int Seed;
    /// One of `RandomWorldGenerator::SHAPE_FAMILIES`.
    std::string ShapeFamily;
    std::optional<WorldLandmassTextureArt> LandmassTexture;
    /// For each column, the first empty row above the landmass. In the void at the sides it stands for no ground.
    std::vector<int> SurfaceHeights = std::vector<int>(Width);
    /// 1 for the landmass and the objects.
    std::vector<std::uint8_t> Solidity = std::vector<std::uint8_t>(CELL_COUNT);
    /// 1 for the landmass alone.
    std::vector<std::uint8_t> GroundSolidity = std::vector<std::uint8_t>(CELL_COUNT);
    std::vector<Color32> GroundColors = std::vector<Color32>(CELL_COUNT);
    std::vector<Color32> Colors = std::vector<Color32>(CELL_COUNT);
    /// From left to right, but for those that found no room in their slot.
    std::vector<WorldObjectPlacement> Objects;
    /// One for each chosen role, in the order of the roles.
    std::vector<WorldLayerArt> Layers;
};

} // namespace Brindax::Gameplay
