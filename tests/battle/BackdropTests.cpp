/*
 * Checks the two layers that dress a battle, the panorama with its sea and the scrolling weather
 * tiles, built on their own without a match. The skyline cases pick a theme from a seed, draw
 * frames through the test camera and read back pixels or material values. The weather cases read
 * no pixels: they look up the tile objects in the scene and compare bounds, positions and speeds
 * with expected figures.
 */
#include "assertions/IsNear.h"
#include "battle/view/Skyline.h"
#include "battle/view/WeatherOverlay.h"
#include "engine/DrawingTest.h"
#include "engine/core/Errors.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "worldgen/RandomWorldLibrary.h"

#include <gmock/gmock.h>

namespace Brindax::Gameplay {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

class SkylineTest : public DrawingTest {
protected:
    Resources& GetResources() { return mEngine.GetRuntime().GetResources(); }

    // Dereferences whatever sprite renderer the scene finds, so a Skyline must have been built
    // first.
    Material& SkylineMaterial() { return *mEngine.GetScene().Find<SpriteRenderer>()->GetMaterial(); }

    void Look(Vec2 position, float halfHeight) {
        mCamera.SetPosition(position);
        mCamera.SetHalfHeight(halfHeight);
        Draw();
    }
};

TEST_F(SkylineTest, TheSeedChoosesThemeAndHue) {
    Skyline skyline(mCamera);
    for (const auto& [seed, theme, hue] :
         {std::tuple{1123, "suburbs", 0.036356f}, {-7, "forest", 0.155158f}, {42, "mountains", 0.077461f}}) {
        EXPECT_EQ(skyline.Select(seed), theme);
        EXPECT_EQ(SkylineMaterial().GetTexture("_SkylineTex"),
                  GetResources().LoadTexture(std::string("Skylines/") + theme));
        EXPECT_NEAR(SkylineMaterial().GetFloat("_HueShift"), hue, 1e-5f);
    }
    // The seeds above reach three themes at most, so a missing picture of another theme would
    // otherwise go unnoticed here.
    for (const std::string_view theme : Skyline::THEMES) {
        EXPECT_TRUE(GetResources().LoadTexture("Skylines/" + std::string(theme))) << theme;
    }
}

TEST_F(SkylineTest, MissingArtIsNamed) {
    Skyline skyline(mCamera);
    GetResources().Hide("Skylines/suburbs");
    EXPECT_THAT([&] { skyline.Select(1123); },
                ThrowsMessage<InvalidOperationError>(StrEq("Missing skyline panorama: suburbs")));
    GetResources().Hide("BattleSkyline");
    EXPECT_THAT([&] { Skyline{mCamera}; },
                ThrowsMessage<InvalidOperationError>(StrEq("Missing battle skyline shader.")));
}

TEST_F(SkylineTest, SkyAndSeaFillEveryView) {
    constexpr Color WATER_BODY{0.025f, 0.19f, 0.25f};
    Skyline(mCamera).Select(1123);
    // The first view spans y -50 to 90, far beyond the map, the second lies 300 units to the left,
    // and the third is centred on the right edge.
    for (const auto& [position, halfHeight] :
         {std::pair{Vec2(33.75f, 20.0f), 70.0f}, {{-300.0f, 5.0f}, 4.5f}, {{67.5f, 8.0f}, 14.0f}}) {
        Look(position, halfHeight);
        for (const int x : {0, 199}) {
            EXPECT_TRUE(PixelIs({x, 0}, WATER_BODY)) << halfHeight;
            EXPECT_GT(mFrame.At(x, 99).B, 120) << halfHeight;
        }
    }
    // This view spans y 386 to 414, so even its lowest row must be sky.
    Look({200.0f, 400.0f}, 14.0f);
    EXPECT_GT(mFrame.At(0, 0).B, 120);
    EXPECT_TRUE(mEngine.GetPlatform().LogLines().empty());
}

TEST_F(SkylineTest, TheHueShiftTurnsThePanoramaButNotTheSea) {
    GetResources().ReplaceTexture("Skylines/suburbs",
                                  Texture::FromImage("Red", Image::Filled({1, 1}, {204, 102, 102, 255})));
    Skyline(mCamera).Select(1123);
    // A third of a turn takes red (0.8, 0.4, 0.4) to green with the same 0.4 spread, but each
    // channel ends 0.116 lower, because green weighs more in brightness than red.
    SkylineMaterial().SetFloat("_HueShift", 1.0f / 3.0f);
    Look({10.0f, 10.0f}, 14.0f);
    EXPECT_TRUE(PixelIs({100, 80}, {0.284f, 0.684f, 0.284f})) << "a green as bright as the red";
    EXPECT_TRUE(PixelIs({100, 0}, {0.025f, 0.19f, 0.25f}));
}

class WeatherTest : public testing::Test {
protected:
    WeatherOverlay Create(Vec2i pictureSize, int seed) {
        const auto sprite = Sprite::Whole(Texture::FromImage("Rain", Image::Filled(pictureSize)), Vec2(0.5f), 100.0f);
        return {mParent, {"rain", sprite, WorldLayerRole::Weather}, seed, nullptr};
    }

    std::span<Object* const> Tiles() { return mEngine.GetScene().FindObject("Weather overlay rain")->Children(); }
    const SpriteRenderer& Tile(std::size_t index) { return *Tiles()[index]->Find<SpriteRenderer>(); }

    TestEngine mEngine;
    Object& mParent = mEngine.CreateObject();
};

TEST_F(WeatherTest, MirroredTilesSpanTheMapAndGoWithTheOverlay) {
    for (const auto& [size, height, count] :
         {std::tuple{Vec2i(27, 16), 40.0f, 4u}, {{8, 8}, 67.5f, 4u}, {{32, 8}, 16.875f, 6u}}) {
        const WeatherOverlay weather = Create(size, 1);
        ASSERT_EQ(Tiles().size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            // Tiles are as wide as the map and keep the picture's shape: 27 by 16 gives 67.5 * 16
            // / 27 = 40. Tile 0 then starts at 20 - 40 = -20. The float 1.0f matters, as an
            // unsigned i - 1 would wrap round at zero.
            EXPECT_TRUE(IsNear(Tile(i).WorldBounds().Min(), {0.0f, 20.0f + height * (i - 1.0f)}));
            EXPECT_TRUE(IsNear(Tile(i).WorldBounds().Size(), {67.5f, height}));
            EXPECT_EQ(Tile(i).FlipY(), i % 2 == 1);
        }
    }
    mEngine.RunFrames();
    EXPECT_TRUE(mParent.Children().empty());
}

TEST_F(WeatherTest, ScrollsDownAndWrapsAfterTwoTiles) {
    WeatherOverlay weather = Create({27, 16}, 42);
    float travelled = 0.0f;
    while (travelled < 100.0f) {
        weather.Update(0.5f);
        travelled += 0.5f * weather.ScrollSpeed();
        // Flipped and unflipped tiles alternate, so the pattern repeats after two heights, 80
        // units: 90 travelled puts tile 0 at -10.
        ASSERT_NEAR(Tiles()[0]->Position().y, -std::fmod(travelled, 80.0f), 0.01f);
    }
}

TEST_F(WeatherTest, SpeedsAndLullsFollowFromTheSeed) {
    constexpr float STEP = 0.002f;
    WeatherOverlay weather = Create({27, 16}, 1123);
    // Steady, easing off, a lull, picking up, steady, and two changes later.
    const std::pair<float, float> speedsAt[]{{5.1f, 0.6355f},  {6.048f, 0.5362f}, {12.6f, 0.0f},
                                             {13.6f, 0.2064f}, {22.2f, 1.3213f},  {37.0f, 1.9346f}};
    // The count carries on from sample to sample, so all the speeds come from one continuous run.
    int steps = 0;
    for (const auto& [time, speed] : speedsAt) {
        for (; steps * STEP < time; ++steps) weather.Update(STEP);
        EXPECT_NEAR(weather.ScrollSpeed(), speed, 0.005f) << time;
    }
}

} // namespace
} // namespace Brindax::Gameplay
