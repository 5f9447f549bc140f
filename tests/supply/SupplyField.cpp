/*
 * Builds the small world that the supply tests share: flat ground, a higher step on its right and
 * a placed object, with terrain and visuals made from it. The constructor fills the solidity maps
 * first, since the terrain mask is created from them, and the helpers then add fighters and drop
 * controllers to that world.
 */
#include "supply/SupplyField.h"

#include "engine/scene/Object.h"

namespace Brindax::Gameplay {

namespace {

int pixelOf(float units) {
    return static_cast<int>(units * GeneratedWorld::PixelsPerUnit);
}

// Solidity marks whatever is solid, GroundSolidity only landmass, which is how a placed object
// differs from ground. The upper bounds are left out, so boxes that share an edge do not overlap.
// The box must lie inside the map.
void fill(GeneratedWorld& world, Vec2 from, Vec2 to, bool landmass) {
    for (int y = pixelOf(from.y); y < pixelOf(to.y); ++y) {
        for (int x = pixelOf(from.x); x < pixelOf(to.x); ++x) {
            world.Solidity[GeneratedWorld::IndexOf(x, y)] = 1;
            world.GroundSolidity[GeneratedWorld::IndexOf(x, y)] = landmass ? 1 : 0;
        }
    }
}

} // namespace

SupplyField::SupplyField() {
    constexpr float LEFT = GeneratedWorld::GROUND_LEFT / GeneratedWorld::PixelsPerUnit;
    constexpr float RIGHT = GeneratedWorld::GROUND_RIGHT / GeneratedWorld::PixelsPerUnit;
    fill(mWorld, {LEFT, 0.0f}, {RIGHT, GROUND}, true);
    fill(mWorld, {STEP_X, GROUND}, {RIGHT, GROUND + 1.25f}, true);
    fill(mWorld, {OBJECT_LEFT, GROUND}, {OBJECT_RIGHT, GROUND + 2.0f}, false);

    mTerrain = &CreateObject("Generated terrain and objects").Add<DestructibleTerrain>();
    mTerrain->Initialize(std::make_shared<TerrainMask>(GeneratedWorld::Width, GeneratedWorld::Height,
                                                       GeneratedWorld::PixelsPerUnit, Vec2(0.0f), mWorld.Solidity));
    mVisuals = &CreateObject("Visuals").Add<PrototypeVisuals>();
    mVisuals->Initialize();
}

SlugController& SupplyField::Spawn(Vec2 position, bool stranger) {
    auto& fighter = CreateObject("Fighter", position).Add<SlugController>();
    fighter.Initialize(0, 3.0f, GeneratedWorld::KillHeight, *mVisuals, nullptr, CharacterType::Slug, nullptr);
    // A stranger exists in the scene but is not on the list handed to crates and controllers.
    if (!stranger) mFighters.emplace_back(&fighter);
    return fighter;
}

HealthDropController& SupplyField::Drops(int seed) {
    auto& drops = CreateObject("Battle supply drops").Add<HealthDropController>();
    drops.Initialize(seed, mFighters, mWorld);
    return drops;
}

bool SupplyField::AwaitDelivery(const HealthDropController& drops) {
    // Returns true at once if nothing is being delivered, so a test should first check that a
    // delivery has started. False means it was still running after 20 s.
    return RunUntil([&drops] { return !drops.IsPresenting(); }, 20.0);
}

} // namespace Brindax::Gameplay
