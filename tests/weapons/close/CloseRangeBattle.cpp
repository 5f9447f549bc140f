/*
 * Drives a real battle for the close-range tests: it starts the scene, works the on-screen
 * controls, puts fighters where a test wants them and finds or carves ground for them. SetUp()
 * returns with the battle accepting input, after which a test places fighters, chooses a weapon
 * and fires. The terrain helpers build on each other: the carving ones first search for solid
 * ground, and groundAt() is floorBelow() from the top of the map. Problems are reported as test
 * failures, some of which let the test run on.
 */
#include "CloseRangeBattle.h"

#include "battle/hud/TouchControls.h"
#include "battle/orchestration/WeaponTraits.h"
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
    // The clock is fixed before the scene starts, so whatever the battle draws from it at the
    // start is the same in every run.
    GetPlatform().SetUtcTicks(SEED);
    Start(BATTLE_SCENE);
    ASSERT_TRUE(awaitInput());
}

// Returns false on a timeout and leaves the failing to the caller, which wraps it in ASSERT_TRUE
// to stop its own test.
bool CloseRangeBattle::awaitInput() {
    const bool ready = RunUntil([this] { return battle().Gates().CanAcceptBattleInput(); }, PATIENCE);
    // The controls show it in the next frame.
    RunFrames();
    return ready;
}

void CloseRangeBattle::choose(PrototypeWeapon weapon) {
    // The picker's tiles are named after the weapons.
    std::string tile = "weapon-";
    // A name such as "Odd Sock" gives the tile "weapon-odd-sock".
    for (const char letter : WeaponName(weapon)) tile += letter == ' ' ? '-' : static_cast<char>(std::tolower(letter));
    Tap("change-weapon");
    Tap(tile);
    // A failed ASSERT leaves only this method; the calling test goes on unless it checks for a
    // fatal failure.
    ASSERT_EQ(battle().Rack().SelectedWeapon(), weapon);
    ASSERT_FALSE(Shows("match-menu-popout"));
}

void CloseRangeBattle::place(SlugController& fighter, Vec2 position, int facing, float health) {
    // Restoring first makes `health` an absolute value, whatever the fighter had lost before: the
    // damage is then the maximum less `health`.
    fighter.RestoreHealth();
    fighter.ReceiveHazardDamage(SlugController::MAX_HEALTH - health);
    fighter.GetBody().SetPosition(position);
    fighter.GetBody().SetVelocity(Vec2(0.0f));
    // The fighter has been moved by hand, so what it knew about the ground at its old place no
    // longer holds.
    fighter.InvalidateGrounding();
    fighter.PlayLaunch(static_cast<float>(facing));
}

SlugController& CloseRangeBattle::dropTestSlug(Vec2 position, int facing) {
    EXPECT_TRUE(battle().GetMatch().DropSlug(position));
    SlugController& slug = *battle().GetMatch().TestSlug();
    place(slug, position, facing);
    return slug;
}

void CloseRangeBattle::holdStick(Vec2 direction) {
    const Rect pad = Find("touch-joystick").Bounds();
    // Just inside the rim, which is past full tilt.
    Press(pad.Center() + Vec2(direction.x, -direction.y) * (pad.Width * 0.5f - 2.0f), STICK_FINGER);
    ASSERT_GT(Length(battle().Hud().MoveDirection()), 0.99f);
}

void CloseRangeBattle::aimAt(float degrees) {
    Press("touch-aim");
    // The pad works by relative movement, so the drag covers only the difference: from 30 to 90
    // degrees it is 60 degrees' worth of units.
    Drag({(degrees - battle().Aim().AimAngle()) / TouchControls::AIM_DEGREES_PER_UNIT, 0.0f});
    Release();
    ASSERT_NEAR(battle().Aim().AimAngle(), degrees, 0.01f);
}

Vec2 CloseRangeBattle::floorBelow(Vec2 point) {
    constexpr float STANDING = 0.3f;
    const TerrainMask& mask = battle().GetBattlefield().Terrain().Mask();
    // Goes down one mask pixel at a time, so thin ground is not stepped over. A point already
    // inside ground returns at once, just 0.3 higher.
    for (float y = point.y; y > 0.0f; y -= 1.0f / mask.PixelsPerUnit()) {
        if (mask.IsSolidWorld({point.x, y})) return {point.x, y + STANDING};
    }
    ADD_FAILURE() << "No floor under " << point.x << ", " << point.y;
    return point;
}

Vec2 CloseRangeBattle::groundAt(float x) {
    return floorBelow({x, Battlefield::SIZE.y});
}

Vec2 CloseRangeBattle::findSolidBlock(Vec2 size) {
    constexpr float STEP = 0.25f;
    const TerrainMask& mask = battle().GetBattlefield().Terrain().Mask();
    // Samples every 0.25 units, so a narrower gap can go unseen.
    const auto solidAround = [&](Vec2 center) {
        for (float x = -size.x / 2; x <= size.x / 2; x += STEP) {
            for (float y = -size.y / 2; y <= size.y / 2; y += STEP) {
                if (!mask.IsSolidWorld(center + Vec2(x, y))) return false;
            }
        }
        return true;
    };
    for (float x = size.x; x < Battlefield::SIZE.x - size.x; x += 0.5f) {
        for (float y = GeneratedWorld::WaterSurfaceHeight + size.y; y < Battlefield::SIZE.y - size.y; y += 0.5f) {
            if (solidAround({x, y})) return {x, y};
        }
    }
    ADD_FAILURE() << "The map has no block of solid ground " << size.x << " by " << size.y;
    return Battlefield::CENTER;
}

Vec2 CloseRangeBattle::carveHall(Vec2 size) {
    // The extra 2 units leave at least 1 of solid ground around the hall on every side.
    const Vec2 center = findSolidBlock(size + Vec2(2.0f));
    const float radius = size.y / 2;
    DestructibleTerrain& terrain = battle().GetBattlefield().Terrain();
    // For 12 by 6 the radius is 3 and the centres run from -3 to 3, so the end circles reach
    // exactly 6 to either side.
    for (float x = -size.x / 2 + radius; x <= size.x / 2 - radius; x += 0.5f) {
        terrain.RemoveCircle(center + Vec2(x, 0.0f), radius);
    }
    return center;
}

std::pair<Vec2, Vec2> CloseRangeBattle::carvePockets(std::optional<float> wall) {
    constexpr float RADIUS = 1.3f;
    const Vec2 center = findSolidBlock({8.0f, 4.0f});
    // A wall of 0.2 puts the centres 1.4 from the middle, leaving 0.1 on each side of it. With no
    // wall they are 1.3 away and the circles just touch, so a third circle opens the passage.
    const float half = RADIUS + wall.value_or(0.0f) / 2;
    DestructibleTerrain& terrain = battle().GetBattlefield().Terrain();
    terrain.RemoveCircle(center - Vec2(half, 0.0f), RADIUS);
    terrain.RemoveCircle(center + Vec2(half, 0.0f), RADIUS);
    if (!wall) terrain.RemoveCircle(center, RADIUS);
    return {center - Vec2(half, 0.3f), center + Vec2(half, -0.3f)};
}

void CloseRangeBattle::expectTurnPassesOnce(double patience) {
    const auto passed = [this] {
        return battle().GetMatch().TurnState() == ETurnState::Aiming &&
               battle().GetMatch().ActiveCombatant()->Team() == 1;
    };
    ASSERT_TRUE(RunUntil(passed, patience))
        << "The shot never ended: " << battle().GetMatch().Turns()->DescribeState() << " at " << owner().Position().x
        << ", " << owner().Position().y << " and " << rival().Position().x << ", " << rival().Position().y;
    // Reaching the next turn is not enough: a shot that ended twice would move the turn on again,
    // so it must stay put for a while.
    for (double time = 0.0; time < STILL_AIMING; time += 0.1) {
        RunSeconds(0.1);
        ASSERT_TRUE(passed()) << "The shot ended a second time, in the next team's turn";
    }
}

int CloseRangeBattle::objectsNamed(std::string_view name) {
    // Doomed objects can still be in the scene's list, so they are left out.
    return static_cast<int>(std::ranges::count_if(
        GetScene().Objects(), [&](const auto& object) { return object->Name() == name && !object->IsDoomed(); }));
}

} // namespace Brindax::Gameplay
