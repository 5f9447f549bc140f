/*
 * Compares screenshots with the terrain mask, so that what a player sees agrees with what a
 * fighter can touch. The first test cuts craters through each object of a generated world, then
 * draws the scene with and without that object's artwork: deep inside a crater the two pictures
 * must match. The second draws a stage of thin ground pieces on several screen shapes and measures
 * how much of them is visible.
 */
#include "battle/RandomWorldPreview.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "presentation/SceneNames.h"
#include "support/Driver.h"
#include "support/ThinGround.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/TerrainArtwork.h"
#include "worldgen/GeneratedWorld.h"

#include <gtest/gtest.h>

namespace Brindax::Gameplay {
namespace {

constexpr Vec2i SCREEN{1280, 720};
/// A pixel this far inside a crater shows nothing of what was there.
constexpr int CLEAR_REACH = 2;

class CraterArtwork : public testing::Test, protected Driver {
protected:
    CraterArtwork() { SetScreen(SCREEN); }

    RandomWorldPreview& battle() { return *GetScene().Find<RandomWorldPreview>(); }
    const TerrainMask& mask() { return battle().GetBattlefield().Terrain().Mask(); }

    /// Whether every mask pixel within `CLEAR_REACH` of this one was solid and is gone.
    bool isDeepInCrater(Vec2i pixel) {
        for (int dy = -CLEAR_REACH; dy <= CLEAR_REACH; ++dy) {
            for (int dx = -CLEAR_REACH; dx <= CLEAR_REACH; ++dx) {
                const int x = pixel.x + dx;
                const int y = pixel.y + dy;
                if (x < 0 || y < 0 || x >= mask().Width() || y >= mask().Height()) return false;
                // The initial pixels tell a crater from open air: a pixel that is empty now but
                // was never solid does not count.
                if (mask().IsSolid(x, y) || !mask().InitialPixels()[mask().IndexOf(x, y)]) return false;
            }
        }
        return true;
    }
};

TEST_F(CraterArtwork, CratersCutEveryObjectAsTheyCutTheGround) {
    GetPlatform().SetUtcTicks(1123);
    Start(BATTLE_SCENE);
    ASSERT_TRUE(RunUntil([&] { return battle().Gates().CanAcceptBattleInput(); }, 40.0));
    const TerrainArtwork& artwork = *battle().GetBattlefield().Terrain().GetObject().Find<TerrainArtwork>();
    const auto& objects = battle().World().Objects;

    // Without a giant in this world, the stricter count for giants below would never be put to
    // use.
    ASSERT_TRUE(std::ranges::any_of(objects, &WorldObjectPlacement::IsGiant));
    int allChecked = 0;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const WorldObjectPlacement& object = objects[index];
        SCOPED_TRACE(object.Id + (object.IsGiant ? " (giant)" : ""));
        const Vec2 centre = object.Pivot / GeneratedWorld::PixelsPerUnit;
        const Vec2 up = Rotated(Vec2(0.0f, object.Size.y), object.RotationDegrees) / GeneratedWorld::PixelsPerUnit;
        const float radius =
            0.2f * static_cast<float>(std::min(object.Size.x, object.Size.y)) / GeneratedWorld::PixelsPerUnit;
        // Three holes along the object's axis, from near its foot to near its top. For an object
        // of 100 by 200 pixels they have a radius of 20 and lie 40, 100 and 160 pixels up.
        for (const float height : {0.2f, 0.5f, 0.8f})
            battle().GetBattlefield().Terrain().RemoveCircle(centre + up * height, radius);

        // Fit also stops the camera from following a fighter, which would otherwise move it away
        // from the position set next.
        battle().View().Fit();
        Camera& camera = battle().View().GetCamera();
        camera.SetPosition(centre + up * 0.5f);
        camera.SetHalfHeight(6.0f);
        RunFrames();
        const Image shown = Screenshot();
        SpriteRenderer& renderer = artwork.GetArtworkRenderer(static_cast<int>(index));
        // Only this object is taken out, so a difference between the pictures comes from its
        // artwork. It is put back before the next object is examined.
        renderer.SetEnabled(false);
        RunFrames();
        const Image without = Screenshot();
        renderer.SetEnabled(true);

        // The object's box on the screen, counted from the bottom left as the pictures are.
        const RectInt& box = object.Bounds;
        // Screen points count from the top but picture rows from the bottom, hence the SCREEN.y -
        // y in the loops: picture row 0 has its pixel centres at screen y 719.5.
        const Vec2 low = camera.WorldToScreen(Vec2(box.X, box.Y + box.Height) / GeneratedWorld::PixelsPerUnit);
        const Vec2 high = camera.WorldToScreen(Vec2(box.X + box.Width, box.Y) / GeneratedWorld::PixelsPerUnit);
        int checked = 0;
        int showing = 0;
        for (int y = std::max(0, SCREEN.y - CeilToInt(high.y)); y < std::min(SCREEN.y, SCREEN.y - FloorToInt(low.y));
             ++y) {
            for (int x = std::max(0, FloorToInt(low.x)); x < std::min(SCREEN.x, CeilToInt(high.x)); ++x) {
                const Vec2 world = camera.ScreenToWorld({x + 0.5f, SCREEN.y - y - 0.5f});
                if (!isDeepInCrater(mask().WorldToPixel(world))) continue;
                ++checked;
                const Color32 a = shown.At(x, y);
                const Color32 b = without.At(x, y);
                // Differences of up to 24, summed over the three channels, are tolerated.
                const bool differs = std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) > 24;
                showing += differs;
            }
        }
        EXPECT_EQ(showing, 0) << "of " << checked << " pixels deep in the craters";
        // No pixels showing would prove nothing if hardly any had been examined, so a giant must
        // supply a good number, as must all objects together.
        if (object.IsGiant) {
            EXPECT_GT(checked, 1000);
        }
        allChecked += checked;
    }
    EXPECT_GT(allChecked, 5000);
}

class ThinGround : public testing::TestWithParam<Vec2i>, protected Driver {};

TEST_P(ThinGround, ShowsAllThatAFighterCanTouchAsThinAsItIs) {
    SetScreen(GetParam());
    const ThinGroundStage stage(*this);
    RunFrames();
    const Image picture = Screenshot();

    for (const ThinGroundStage::Piece& piece : ThinGroundStage::PIECES) {
        EXPECT_GT(stage.ShareShown(picture, piece.Pixels), 0.5f) << piece.Name;
    }
    const float hair = stage.DrawnHairWidth(picture);
    // Bounded on both sides: the hair must not vanish, nor be drawn much wider than the ground
    // that is there.
    EXPECT_GT(hair, 0.5f);
    EXPECT_LT(hair, 1.5f);
}

// Covers 16:9, a wide 20:9, the same turned upright, and a small 4:3 screen, since the size of a
// drawn pixel against the ground varies with them.
INSTANTIATE_TEST_SUITE_P(Screens, ThinGround,
                         testing::Values(Vec2i{1280, 720}, Vec2i{2400, 1080}, Vec2i{1080, 2400}, Vec2i{800, 600}));

} // namespace
} // namespace Brindax::Gameplay
