#include "battle/match/Battlefield.h"

#include "battle/match/TerrainBuilder.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "presentation/WaterSurfaceView.h"
#include "terrain/DestructibleTerrain.h"

namespace Brindax::Gameplay {

namespace {

constexpr float WATER_DEPTH = 4.5f;

// In pixels, but for the last.
constexpr std::array SPAWN_COLUMNS{324, 756};
constexpr int SPAWN_SEARCH_REACH = 60;
constexpr int SPAWN_WINDOW_REACH = 9;
constexpr float SPAWN_CLEARANCE = 0.8f;

int windowHeight(const TerrainMask& mask, int column) {
    for (int y = GeneratedWorld::Height - 1; y > 0; --y) {
        for (int x = column - SPAWN_WINDOW_REACH; x <= column + SPAWN_WINDOW_REACH; ++x) {
            if (mask.IsSolid(x, y)) return y;
        }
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
    Vec2i lowest(base, GeneratedWorld::Height);
    for (int column = base - SPAWN_SEARCH_REACH; column <= base + SPAWN_SEARCH_REACH; ++column) {
        if (const int height = windowHeight(mask, column); height < lowest.y) lowest = {column, height};
    }
    return mask.PixelCenterToWorld(lowest.x, lowest.y) + Vec2(0.0f, SPAWN_CLEARANCE);
}

} // namespace Brindax::Gameplay
