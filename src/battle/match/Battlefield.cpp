/*
 * Owns the terrain and water of one map at a time. Build must run before Reset or SpawnPoint,
 * which use both objects or the terrain without a check.
 */
#include "battle/match/Battlefield.h"

#include "battle/match/StartSpot.h"
#include "battle/match/TerrainBuilder.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "presentation/WaterSurfaceView.h"
#include "terrain/DestructibleTerrain.h"

namespace Brindax::Gameplay {

namespace {

constexpr float WATER_DEPTH = 4.5f;

} // namespace

void Battlefield::Build(GeneratedWorld world, const RandomWorldLibrary& library, const ShaderPtr& artworkShader) {
    Discard(mTerrain);
    Discard(mWater);
    // Stored first, because the terrain and the water below are made from the member; the
    // parameter has been moved from.
    mWorld = std::move(world);

    mTerrain = &BuildTerrain(mRoot.GetRuntime().GetScene(), *mWorld, library, artworkShader);
    // Every Build subscribes anew, so listeners to GroundChanged need not know that the terrain
    // object was replaced.
    mTerrain->Changed.Subscribe(*this, [this] { GroundChanged.Raise(); });

    mWater = &mRoot.CreateChild("Choppy water").Add<WaterSurfaceView>();
    mWater->Initialize(mVisuals, 0.0f, SIZE.x, GeneratedWorld::WaterSurfaceHeight, WATER_DEPTH,
                       library.SelectWaterSurface(mWorld->Seed));
}

void Battlefield::Reset() {
    mWater->ClearEffects();
    mTerrain->ResetTerrain();
}

Vec2 Battlefield::SpawnPoint(int team, float walkingSpeed) const {
    return StartSpot(mTerrain->Mask(), mRoot.GetRuntime().GetPhysics(), walkingSpeed).For(team);
}

} // namespace Brindax::Gameplay
