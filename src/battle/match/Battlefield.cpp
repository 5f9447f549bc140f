#include "battle/match/Battlefield.h"

#include "battle/match/TerrainBuilder.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "presentation/WaterSurfaceView.h"
#include "terrain/DestructibleTerrain.h"

#include <algorithm>
#include <array>

namespace Brindax::Gameplay {

namespace {

constexpr float WATER_DEPTH = 4.5f;

// In pixels, but for the last.
constexpr std::array SPAWN_COLUMNS{324, 756};
constexpr int SPAWN_SEARCH_REACH = 60;
constexpr int SPAWN_WINDOW_REACH = 9;
constexpr float SPAWN_CLEARANCE = 0.8f;

/// The highest solid pixel of a column above the bottom row, or 0 where there is none.
int columnHeight(const TerrainMask& mask, int x) {
    for (int y = GeneratedWorld::Height - 1; y > 0; --y) {
        if (mask.IsSolid(x, y)) return y;
    }
    return 0;
}

} // namespace

void Battlefield::Build(GeneratedWorld world, const RandomWorldLibrary& library, const ShaderPtr& artworkShader) {
    Discard(mTerrain);
    Discard(mWater);
    mWorld = std::move(world);

    mTerrain = &BuildTerrain(mRoot.GetRuntime().GetScene(), *mWorld, library, artworkShader);
    mTerrain->Changed.Subscribe(*this, [this] { GroundChanged.Raise(); });

    mWater = &mRoot.CreateChild("Choppy water").Add<WaterSurfaceView>();
    mWater->Initialize(mVisuals, 0.0f, SIZE.x, GeneratedWorld::WaterSurfaceHeight, WATER_DEPTH,
                       library.SelectWaterSurface(mWorld->Seed));
}

void Battlefield::Reset() {
    mWater->ClearEffects();
    mTerrain->ResetTerrain();
}

Vec2 Battlefield::SpawnPoint(int team) const {
    const TerrainMask& mask = mTerrain->Mask();
    const int base = SPAWN_COLUMNS.at(team);
    // Each column is scanned once; a spawn window's height is the highest of its columns.
    constexpr int REACH = SPAWN_SEARCH_REACH + SPAWN_WINDOW_REACH;
    std::array<int, 2 * REACH + 1> heights{};
    for (int i = 0; i < std::ssize(heights); ++i) heights[i] = columnHeight(mask, base - REACH + i);
    Vec2i lowest(base, GeneratedWorld::Height);
    for (int column = base - SPAWN_SEARCH_REACH; column <= base + SPAWN_SEARCH_REACH; ++column) {
        const auto window = heights.begin() + (column - base + SPAWN_SEARCH_REACH);
        if (const int height = *std::max_element(window, window + 2 * SPAWN_WINDOW_REACH + 1); height < lowest.y) {
            lowest = {column, height};
        }
    }
    return mask.PixelCenterToWorld(lowest.x, lowest.y) + Vec2(0.0f, SPAWN_CLEARANCE);
}

} // namespace Brindax::Gameplay
