/*
 * Checks where the two sides start on ground that is level from edge to edge, with a solid mask in
 * place of a generated map.
 */
#include "battle/match/StartSpot.h"
#include "support/FighterArena.h"
#include "terrain/DestructibleTerrain.h"

#include <gtest/gtest.h>

namespace Brindax::Gameplay {
namespace {

constexpr Vec2i MAP{1080, 640};
/// The top row of the level ground, 6 units up.
constexpr int FLOOR_ROW = 95;
constexpr float CLEARANCE = 0.8f;

} // namespace

TEST(StartSpot, OnGroundThatTrapsNobodyEachSideKeepsItsLowestLeftmostWindow) {
    FighterArena arena;
    // The rows from 0 up to FLOOR_ROW are solid in each column, so height cannot decide between
    // windows and the leftmost one has to win.
    const DestructibleTerrain& terrain = arena.SetGround(MAP, [](int, int y) { return y <= FLOOR_ROW; });
    const StartSpot spot(terrain.Mask(), arena.GetRuntime().GetPhysics(), FighterArena::WALKING_SPEED);
    EXPECT_EQ(spot.For(0), terrain.Mask().PixelCenterToWorld(264, FLOOR_ROW) + Vec2(0.0f, CLEARANCE));
    EXPECT_EQ(spot.For(1), terrain.Mask().PixelCenterToWorld(696, FLOOR_ROW) + Vec2(0.0f, CLEARANCE));
}

} // namespace Brindax::Gameplay
