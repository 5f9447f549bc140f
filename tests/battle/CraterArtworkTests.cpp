#include "battle/RandomWorldPreview.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "presentation/SceneNames.h"
#include "support/Driver.h"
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

    ASSERT_TRUE(std::ranges::any_of(objects, &WorldObjectPlacement::IsGiant));
    int allChecked = 0;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const WorldObjectPlacement& object = objects[index];
        SCOPED_TRACE(object.Id + (object.IsGiant ? " (giant)" : ""));
        const Vec2 centre = object.Pivot / GeneratedWorld::PixelsPerUnit;
        const Vec2 up = Rotated(Vec2(0.0f, object.Size.y), object.RotationDegrees) / GeneratedWorld::PixelsPerUnit;
        const float radius =
            0.2f * static_cast<float>(std::min(object.Size.x, object.Size.y)) / GeneratedWorld::PixelsPerUnit;
        for (const float height : {0.2f, 0.5f, 0.8f})
            battle().GetBattlefield().Terrain().RemoveCircle(centre + up * height, radius);

        battle().View().Fit();
        Camera& camera = battle().View().GetCamera();
        camera.SetPosition(centre + up * 0.5f);
        camera.SetHalfHeight(6.0f);
        RunFrames();
        const Image shown = Screenshot();
        SpriteRenderer& renderer = artwork.GetArtworkRenderer(static_cast<int>(index));
        renderer.SetEnabled(false);
        RunFrames();
        const Image without = Screenshot();
        renderer.SetEnabled(true);

        // The object's box on the screen, counted from the bottom left as the pictures are.
        const RectInt& box = object.Bounds;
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
                const bool differs = std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) > 24;
                showing += differs;
            }
        }
        EXPECT_EQ(showing, 0) << "of " << checked << " pixels deep in the craters";
        if (object.IsGiant) {
            EXPECT_GT(checked, 1000);
        }
        allChecked += checked;
    }
    EXPECT_GT(allChecked, 5000);
}

/// Ground of a few shapes, drawn as the battle draws it, close up.
class ThinGround : public testing::Test, protected Driver {
protected:
    static constexpr Vec2i SIZE{160, 100};
    static constexpr Color SKY{0.2f, 0.4f, 0.6f};
    static constexpr Vec2i CLOSE_SCREEN{640, 400};

    ThinGround() : mPixels(static_cast<std::size_t>(SIZE.x * SIZE.y)) { SetScreen(CLOSE_SCREEN); }

    void fill(int left, int bottom, int width, int height) {
        for (int y = bottom; y < bottom + height; ++y) {
            for (int x = left; x < left + width; ++x) mPixels[static_cast<std::size_t>(x + y * SIZE.x)] = 1;
        }
    }

    /// Draws the ground, four screen pixels to a mask pixel, over a plain sky.
    Image draw() {
        Object& object = CreateObject("Terrain");
        auto& terrain = object.Add<DestructibleTerrain>();
        terrain.Initialize(
            std::make_shared<TerrainMask>(SIZE.x, SIZE.y, GeneratedWorld::PixelsPerUnit, Vec2(0.0f), mPixels));
        object.Add<TerrainArtwork>().Initialize(
            terrain, mPixels, {}, GetRuntime().GetResources().LoadShader("MaskedArtwork"), Texture::White(), nullptr);
        mCamera = &CreateObject("Camera", Vec2(SIZE) / GeneratedWorld::PixelsPerUnit / 2.0f).Add<Camera>();
        mCamera->SetHalfHeight(static_cast<float>(SIZE.y) / GeneratedWorld::PixelsPerUnit / 2.0f);
        mCamera->SetClearColor(SKY);
        RunFrames();
        return Screenshot();
    }

    /// Whether the middle of that mask pixel shows anything but sky.
    bool shows(const Image& picture, Vec2i pixel) {
        const Vec2 at = mCamera->WorldToScreen((Vec2(pixel) + 0.5f) / GeneratedWorld::PixelsPerUnit);
        const Color32 seen = picture.At(FloorToInt(at.x), CLOSE_SCREEN.y - 1 - FloorToInt(at.y));
        // The top left corner is open sky.
        const Color32 sky = picture.At(0, CLOSE_SCREEN.y - 1);
        return std::abs(seen.R - sky.R) + std::abs(seen.G - sky.G) + std::abs(seen.B - sky.B) > 24;
    }

    std::vector<std::uint8_t> mPixels;
    Camera* mCamera = nullptr;
};

TEST_F(ThinGround, LeavesOutSpecksAndHairlinesButShowsWhatCanBeStoodOn) {
    fill(0, 0, SIZE.x, 30);
    fill(30, 60, 1, 1);
    fill(60, 30, 1, 25);
    fill(80, 55, 30, 1);
    fill(100, 70, 40, 3);
    fill(100, 85, 40, 6);
    const Image picture = draw();

    EXPECT_FALSE(shows(picture, {30, 60})) << "a speck in the air";
    EXPECT_FALSE(shows(picture, {60, 45})) << "a hair standing on the ground";
    EXPECT_FALSE(shows(picture, {95, 55})) << "a line one pixel thin";
    EXPECT_TRUE(shows(picture, {120, 71})) << "a ledge three pixels thick";
    EXPECT_TRUE(shows(picture, {120, 88})) << "a ledge six pixels thick";
    EXPECT_TRUE(shows(picture, {20, 29})) << "the top row of the ground";
    EXPECT_TRUE(shows(picture, {59, 29})) << "the ground beside the hair";
}

} // namespace
} // namespace Brindax::Gameplay
