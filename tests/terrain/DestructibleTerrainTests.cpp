/*
 * Tests that terrain keeps its mask, its collider and its listeners in step. The fixture runs a
 * real engine and fills the lower rows of a small mask; the tests then carve, batch, move or reset
 * the terrain, and compare the reported regions and counters with what the physics finds at single
 * pixels. A test must call `initialize` before it uses the mask or the physics helper, as the mask
 * is null until then.
 */
#include "engine/core/Errors.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "support/TestEngine.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/PhysicsLayers.h"

#include <gmock/gmock.h>

namespace Brindax::Gameplay {
namespace {

/// A small terrain whose ground fills the bottom rows, and a record of its `Changed` events.
class Terrain : public testing::Test, protected TestEngine, protected Tracked {
protected:
    static constexpr int WIDTH = 96;
    static constexpr int HEIGHT = 48;
    static constexpr int GROUND_ROWS = 20;
    static constexpr Vec2 ORIGIN{2.0f, -1.0f};

    Terrain() : object(CreateObject("Ground")), terrain(object.Add<DestructibleTerrain>()) {
        terrain.Changed.Subscribe(*this, [this] { ++changes; });
    }

    void initialize() {
        std::vector<std::uint8_t> pixels(WIDTH * HEIGHT);
        // Pixels are stored row by row from the bottom, so the first 96 * 20 values are rows 0 to
        // 19.
        std::fill_n(pixels.begin(), WIDTH * GROUND_ROWS, 1);
        mask = std::make_shared<TerrainMask>(WIDTH, HEIGHT, 16.0f, ORIGIN, pixels);
        terrain.Initialize(mask);
        // Tests count from the finished terrain, whatever setting it up has raised.
        changes = 0;
    }

    /// Whether the physics finds ground at the centre of a pixel.
    bool physicsHas(int x, int y) {
        // Asks the physics and not the mask, so a collider that lags behind its mask is noticed.
        return GetRuntime().GetPhysics().Overlaps({}, mask->PixelCenterToWorld(x, y), TERRAIN_MASK);
    }

    // Must stay declared before `terrain`: members are initialised in this order, and the terrain
    // is added through this reference.
    Object& object;
    DestructibleTerrain& terrain;
    std::shared_ptr<TerrainMask> mask;
    int changes = 0;
};

TEST_F(Terrain, RefusesChangesBeforeItIsInitialized) {
    const auto refused =
        testing::ThrowsMessage<InvalidOperationError>(testing::StrEq("Initialize terrain before use."));
    EXPECT_THAT([&] { terrain.RemoveCircle({1.0f, 1.0f}, 1.0f); }, refused);
    EXPECT_THAT([&] { terrain.ResetTerrain(); }, refused);
    EXPECT_THAT([&] { terrain.ApplyBatch({}); }, refused);
    EXPECT_THROW(terrain.Initialize(nullptr), ArgumentNullError);
    // Two pixels but one colour: the colours must match the mask in number.
    EXPECT_THROW(
        terrain.Initialize(std::make_shared<TerrainMask>(2, 1, 16.0f, Vec2(0.0f), std::vector<std::uint8_t>(2)),
                           std::vector<Color32>(1)),
        ArgumentError);
}

TEST_F(Terrain, RefusesToBeAChild) {
    object.SetParent(&CreateObject("Parent"));
    EXPECT_THAT([&] { initialize(); }, testing::ThrowsMessage<InvalidOperationError>(
                                           testing::StrEq("Terrain must be an unparented world-space root.")));
}

TEST_F(Terrain, StartsWithTheWholeMaskInTheCollider) {
    // A position set beforehand does not last, as initialising moves the object to the mask's
    // origin.
    object.SetPosition({5.0f, 5.0f});
    initialize();
    EXPECT_EQ(object.Position(), ORIGIN);
    EXPECT_EQ(object.Layer(), TERRAIN_LAYER);
    EXPECT_EQ(terrain.SynchronizationCount(), 1);
    EXPECT_EQ(terrain.LastDirtyRegion(), (RectInt{0, 0, WIDTH, HEIGHT}));
    // The ground is a single block of 96 by 20 pixels, hence one rectangle, one path and one
    // submission.
    EXPECT_EQ(terrain.SourceRectangleCount(), 1);
    EXPECT_EQ(terrain.TerrainCollider().PathCount(), 1);
    EXPECT_EQ(terrain.Diagnostics().LastSourcePathSubmissionCount, 1);
    EXPECT_EQ(terrain.Diagnostics().LastSourceResizeCount, 1);
    EXPECT_TRUE(physicsHas(0, 0));
    EXPECT_TRUE(physicsHas(WIDTH - 1, GROUND_ROWS - 1));
    EXPECT_FALSE(physicsHas(0, GROUND_ROWS));
    EXPECT_THAT(terrain.PerformanceSummary(), testing::MatchesRegex("Mask .* ms \\| texture .* ms \\| collider .* ms\n"
                                                                    "Total .* ms \\| managed .* \\| rectangles 1 \\| "
                                                                    "paths 1"));
}

TEST_F(Terrain, ACraterSynchronisesOnceBeforeItReturns) {
    initialize();
    const Vec2 center = mask->PixelCenterToWorld(40, GROUND_ROWS - 1);
    bool groundGoneAtOnce = false;
    // Looks from inside the event, which shows that the collider is already up to date when
    // listeners are told.
    terrain.Changed.Subscribe(*this, [&] { groundGoneAtOnce = !physicsHas(40, GROUND_ROWS - 1); });

    EXPECT_TRUE(terrain.RemoveCircle(center, 0.5f));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(groundGoneAtOnce);
    EXPECT_EQ(terrain.SynchronizationCount(), 2);
    // A radius of 0.5 is 8 pixels at 16 to the unit: columns 32 to 48 and rows 11 to 19. The
    // circle reaches higher, but the region holds only pixels that changed, and the ground ends at
    // row 19.
    EXPECT_EQ(terrain.LastDirtyRegion(), (RectInt{32, 11, 17, 9}));
    EXPECT_EQ(mask->Revision(), 1);
    EXPECT_FALSE(physicsHas(40, 12));
    EXPECT_TRUE(physicsHas(40, 10));
    EXPECT_TRUE(physicsHas(31, GROUND_ROWS - 1));
    // One rectangle became several, and the old one is gone from its slot.
    EXPECT_EQ(terrain.Diagnostics().LastRetainedSlotCount, 0);
    EXPECT_EQ(terrain.Diagnostics().LastSourcePathSubmissionCount, terrain.SourceRectangleCount());

    // Two units up is 32 pixels, so the circle reaches down to row 43, far above the ground.
    // Nothing is removed, and the counters and the last region stay as they were.
    EXPECT_FALSE(terrain.RemoveCircle(center + Vec2(0.0f, 2.0f), 0.5f));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(terrain.SynchronizationCount(), 2);
    EXPECT_EQ(terrain.LastDirtyRegion(), (RectInt{32, 11, 17, 9}));
}

// Even a shift of 0.01 units, about a sixth of a pixel, is refused, and so is a parent by itself.
// Each case is undone before the next, so that each is refused for its own reason.
TEST_F(Terrain, RefusesChangesOnceItHasBeenMoved) {
    initialize();
    const struct {
        const char* Change;
        std::function<void()> Do;
        std::function<void()> Undo;
    } cases[] = {
        {"moved", [&] { object.SetPosition(ORIGIN + 0.01f); }, [&] { object.SetPosition(ORIGIN); }},
        {"turned", [&] { object.SetLocalRotation(1.0f); }, [&] { object.SetLocalRotation(0.0f); }},
        {"scaled",
         [&] {
             object.SetLocalScale({1.0f, 1.01f});
         },
         [&] { object.SetLocalScale(Vec2(1.0f)); }},
        {"parented", [&] { object.SetParent(&CreateObject("Parent", ORIGIN)); }, [&] { object.SetParent(nullptr); }},
    };
    const auto refused = testing::ThrowsMessage<InvalidOperationError>(
        testing::StrEq("Terrain origin, rotation and scale are fixed after initialization."));
    const Vec2 center = mask->PixelCenterToWorld(10, 10);
    for (const auto& test : cases) {
        test.Do();
        EXPECT_THAT([&] { terrain.RemoveCircle(center, 1.0f); }, refused) << test.Change;
        EXPECT_THAT([&] { terrain.ResetTerrain(); }, refused) << test.Change;
        // A change made directly on the mask is refused too, and before any pixel is touched, as
        // the revision below shows.
        EXPECT_THAT([&] { mask->RemoveCircle(center, 1.0f); }, refused) << test.Change;
        test.Undo();
    }
    EXPECT_EQ(mask->Revision(), 0);
    EXPECT_EQ(changes, 0);
    // Once the transform is back in place, the terrain accepts changes again.
    EXPECT_TRUE(terrain.RemoveCircle(center, 1.0f));
}

TEST_F(Terrain, FollowsAChangeMadeOnTheMaskItself) {
    initialize();
    mask->RemoveCircle(mask->PixelCenterToWorld(5, 5), 0.2f);
    EXPECT_EQ(changes, 1);
    // A radius of 3.2 pixels reaches three whole pixels to each side of pixel 5, so from 2 to 8.
    EXPECT_EQ(terrain.LastDirtyRegion(), (RectInt{2, 2, 7, 7}));
    EXPECT_FALSE(physicsHas(5, 5));
}

TEST_F(Terrain, ABatchIsCheckedWholeAndSynchronisedOnce) {
    initialize();
    const CircleRemoval left(mask->PixelCenterToWorld(20, 19), 0.5f);
    const CircleRemoval right(mask->PixelCenterToWorld(30, 19), 0.5f);
    // The gap comes after a valid shape, so a batch that checked as it went would already have
    // carved the left crater.
    const std::array<const ITerrainShape*, 3> withAGap{&left, nullptr, &right};
    EXPECT_THAT([&] { terrain.ApplyBatch(withAGap); },
                testing::ThrowsMessage<ArgumentError>(testing::StrEq("A batch cannot contain null shapes.")));
    EXPECT_EQ(mask->Revision(), 0);

    EXPECT_FALSE(terrain.ApplyBatch({}));
    EXPECT_EQ(changes, 0);

    EXPECT_TRUE(terrain.ApplyBatch(std::array<const ITerrainShape*, 2>{&left, &right}));
    EXPECT_EQ(changes, 1);
    // The mask counts both shapes, while the collider and the listeners are updated once for the
    // two together.
    EXPECT_EQ(mask->Revision(), 2);
    EXPECT_EQ(terrain.SynchronizationCount(), 2);
    // The craters cover columns 12 to 28 and 22 to 38, and the region spans both: 27 columns from
    // 12.
    EXPECT_EQ(terrain.LastDirtyRegion(), (RectInt{12, 11, 27, 9}));
    EXPECT_FALSE(physicsHas(20, 19));
    EXPECT_FALSE(physicsHas(30, 19));
}

TEST_F(Terrain, ResetFillsTheCratersIn) {
    initialize();
    // Without craters there is nothing to fill in, so no event is raised and the collider is left
    // alone.
    terrain.ResetTerrain();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(terrain.SynchronizationCount(), 1);

    terrain.RemoveCircle(mask->PixelCenterToWorld(10, 19), 0.3f);
    terrain.RemoveCircle(mask->PixelCenterToWorld(60, 19), 0.3f);
    changes = 0;
    terrain.ResetTerrain();
    EXPECT_EQ(changes, 1);
    // A radius of 4.8 pixels reaches four whole ones, from column 6 to column 64. The one region
    // also takes in the untouched ground between the craters.
    EXPECT_EQ(terrain.LastDirtyRegion(), (RectInt{6, 15, 59, 5}));
    EXPECT_TRUE(physicsHas(10, 19));
    EXPECT_TRUE(physicsHas(60, 19));
    // The filled ground is one rectangle again, and the collider has given up the extra paths.
    EXPECT_EQ(terrain.SourceRectangleCount(), 1);
    EXPECT_EQ(terrain.TerrainCollider().PathCount(), 1);
}

TEST_F(Terrain, ShowsTheDebugOverlayOnlyWhenAsked) {
    initialize();
    const auto overlaysShown = [&] {
        int shown = 0;
        // Counts active direct children of the terrain's object, which has three with the overlay
        // on and none with it off.
        for (const Object* child : object.Children()) shown += child->IsActive();
        return shown;
    };
    EXPECT_EQ(overlaysShown(), 0);
    terrain.SetDebugVisible(true);
    EXPECT_EQ(overlaysShown(), 3);
    terrain.SetDebugVisible(false);
    EXPECT_EQ(overlaysShown(), 0);
}

} // namespace
} // namespace Brindax::Gameplay
