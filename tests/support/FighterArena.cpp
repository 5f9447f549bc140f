/*
 * Builds a small stage for fighters: the constructor makes the visuals, `SetGround` the terrain,
 * and `AddWater` the optional water. Call `AddWater` before `Spawn`, because a fighter is handed
 * the water that exists at that moment and gets none otherwise.
 */
#include "support/FighterArena.h"

#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/WaterSurfaceView.h"
#include "terrain/DestructibleTerrain.h"
#include "worldgen/GeneratedWorld.h"

namespace Brindax::Gameplay {
FighterArena::FighterArena() {
    mVisuals = &CreateObject("Battle").Add<PrototypeVisuals>();
    mVisuals->Initialize();
}

DestructibleTerrain& FighterArena::SetGround(Vec2i size, const std::function<bool(int x, int y)>& isSolid) {
    // One byte per pixel, row by row with the bottom row first, as row 0 lies at the origin.
    std::vector<std::uint8_t> solidity(static_cast<std::size_t>(size.x * size.y));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            solidity[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)] =
                isSolid(x, y) ? 1 : 0;
    }
    // The old ground goes before the new one is made, so a reference from an earlier `SetGround`
    // must not be used any more.
    Discard(mTerrain);
    mTerrain = &CreateObject("Terrain").Add<DestructibleTerrain>();
    // The mask takes pixels per unit, the inverse of `PIXEL`, which is 16. The 640 by 160 pixels
    // of `SetFlatGround` thus become 40 by 10 units.
    mTerrain->Initialize(std::make_shared<TerrainMask>(size.x, size.y, 1.0f / PIXEL, Vec2(0.0f), solidity));
    return *mTerrain;
}

DestructibleTerrain& FighterArena::SetGround(const GeneratedWorld& world) {
    Discard(mTerrain);
    mTerrain = &CreateObject("Terrain").Add<DestructibleTerrain>();
    mTerrain->Initialize(std::make_shared<TerrainMask>(GeneratedWorld::Width, GeneratedWorld::Height,
                                                       GeneratedWorld::PixelsPerUnit, Vec2(0.0f), world.Solidity),
                         world.GroundColors);
    return *mTerrain;
}

WaterSurfaceView& FighterArena::AddWater() {
    // Four bands of waves, from the top down.
    Image sheet = Image::Filled({64, 64}, {40, 140, 170, 255});
    mWater = &mVisuals->GetObject().CreateChild("Choppy water").Add<WaterSurfaceView>();
    mWater->Initialize(*mVisuals, 0.0f, 100.0f, WATER_LINE, 4.5f, Texture::FromImage("Waves", std::move(sheet)));
    return *mWater;
}

SlugController& FighterArena::Spawn(Vec2 position, int team, std::optional<CharacterType> type, const Camera* camera) {
    auto& fighter = CreateObject("Fighter", position).Add<SlugController>();
    fighter.Initialize(team, WALKING_SPEED, KILL_HEIGHT, *mVisuals, mWater.Get(), type, camera);
    return fighter;
}

SlugController& FighterArena::Land(Vec2 position, int team, std::optional<CharacterType> type) {
    SlugController& fighter = Spawn(position, team, type);
    // Both are asked for, as a fighter may be at rest without standing on ground. The wait ends
    // after five seconds whatever the fighter is doing, and it is returned as it then is.
    RunUntil([&] { return fighter.IsSettled() && fighter.IsGrounded(); }, 5.0);
    return fighter;
}

} // namespace Brindax::Gameplay
