#include "CloseRangeBattle.h"

#include "presentation/SceneNames.h"
#include "terrain/DestructibleTerrain.h"

namespace Brindax::Gameplay {
namespace {

constexpr int SEED = 1123;
constexpr double PATIENCE = 40.0;
/// Longer than any turn change, so that a second end of the same shot would have shown.
constexpr double STILL_AIMING = 1.5;

} // namespace

void CloseRangeBattle::SetUp() {
    GetPlatform().SetUtcTicks(SEED);
    Start(BATTLE_SCENE);
    ASSERT_TRUE(awaitInput());
}

bool CloseRangeBattle::awaitInput() {
    return RunUntil([this] { return battle().Gates().CanAcceptBattleInput(); }, PATIENCE);
}

void CloseRangeBattle::choose(PrototypeWeapon weapon) {
    ASSERT_TRUE(battle().Rack().SelectWeapon(weapon));
}

void CloseRangeBattle::place(SlugController& fighter, Vec2 position, int facing, float health) {
    fighter.RestoreHealth();
    fighter.ReceiveHazardDamage(SlugController::MAX_HEALTH - health);
    fighter.GetBody().SetPosition(position);
    fighter.GetBody().SetVelocity(Vec2(0.0f));
    fighter.PlayLaunch(static_cast<float>(facing));
}

SlugController& CloseRangeBattle::dropTestSlug(Vec2 position, int facing) {
    EXPECT_TRUE(battle().GetMatch().DropSlug(position));
    SlugController& slug = *battle().GetMatch().TestSlug();
    place(slug, position, facing);
    return slug;
}

Vec2 CloseRangeBattle::groundAt(float x) {
    constexpr float STANDING = 0.3f;
    const TerrainMask& mask = battle().GetBattlefield().Terrain().Mask();
    for (float y = Battlefield::SIZE.y; y > 0.0f; y -= 1.0f / mask.PixelsPerUnit()) {
        if (mask.IsSolidWorld({x, y})) return {x, y + STANDING};
    }
    ADD_FAILURE() << "No ground at " << x;
    return {x, 0.0f};
}

std::pair<Vec2, Vec2> CloseRangeBattle::carvePockets(std::optional<float> wall) {
    constexpr float RADIUS = 1.3f;
    constexpr Vec2 BLOCK{8.0f, 4.0f};
    const TerrainMask& mask = battle().GetBattlefield().Terrain().Mask();
    const auto solidAround = [&](Vec2 center) {
        for (float x = -BLOCK.x / 2; x <= BLOCK.x / 2; x += 0.25f) {
            for (float y = -BLOCK.y / 2; y <= BLOCK.y / 2; y += 0.25f) {
                if (!mask.IsSolidWorld(center + Vec2(x, y))) return false;
            }
        }
        return true;
    };
    for (float x = BLOCK.x; x < Battlefield::SIZE.x - BLOCK.x; x += 0.5f) {
        for (float y = 6.0f; y < Battlefield::SIZE.y - BLOCK.y; y += 0.5f) {
            const Vec2 center(x, y);
            if (!solidAround(center)) continue;
            const float half = RADIUS + wall.value_or(0.0f) / 2;
            DestructibleTerrain& terrain = battle().GetBattlefield().Terrain();
            terrain.RemoveCircle(center - Vec2(half, 0.0f), RADIUS);
            terrain.RemoveCircle(center + Vec2(half, 0.0f), RADIUS);
            if (!wall) terrain.RemoveCircle(center, RADIUS);
            return {center - Vec2(half, 0.3f), center + Vec2(half, -0.3f)};
        }
    }
    ADD_FAILURE() << "The map has no deep ground";
    return {};
}

void CloseRangeBattle::expectTurnPassesOnce(double patience) {
    const auto passed = [this] {
        return battle().GetMatch().TurnState() == ETurnState::Aiming &&
               battle().GetMatch().ActiveCombatant()->Team() == 1;
    };
    ASSERT_TRUE(RunUntil(passed, patience))
        << "The shot never ended: " << battle().GetMatch().Turns()->DescribeState() << " at " << owner().Position().x
        << ", " << owner().Position().y << " and " << rival().Position().x << ", " << rival().Position().y;
    for (double time = 0.0; time < STILL_AIMING; time += 0.1) {
        RunSeconds(0.1);
        ASSERT_TRUE(passed()) << "The shot ended a second time, in the next team's turn";
    }
}

int CloseRangeBattle::objectsNamed(std::string_view name) {
    return static_cast<int>(std::ranges::count_if(
        GetScene().Objects(), [&](const auto& object) { return object->Name() == name && !object->IsDoomed(); }));
}

} // namespace Brindax::Gameplay
