/*
 * Checks the animated water surface and the copies of objects that sink into it. Most checks
 * depend on time: the fixture sets short frames, and the tests look just before and just after a
 * change to pin it down. PlaySink builds its copy under the water's own object, where the tests
 * find it by name and follow its position, tint, sprites and bubbles until the sink ends or
 * ClearEffects removes it.
 */
#include "assertions/IsNear.h"
#include "engine/core/Errors.h"
#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/WaterSurfaceView.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Brindax::Gameplay {
namespace {

constexpr float SURFACE = 4.0f;

class Water : public TestEngine, public testing::Test {
protected:
    Water() {
        mVisuals = &CreateObject("Battle").Add<PrototypeVisuals>();
        mVisuals->Initialize();
        // Some checks stand only 0.04 s apart, so a much longer frame would step over the change
        // between them.
        GetPlatform().SetFrameTime(0.02);
    }

    WaterSurfaceView& build(int sheetHeight = 256) {
        WaterSurfaceView& water = CreateObject("Choppy water").Add<WaterSurfaceView>();
        water.Initialize(*mVisuals, 0.0f, 67.5f, SURFACE, 4.5f,
                         Texture::FromImage("Waves", Image::Filled({128, sheetHeight}, {40, 140, 170, 255})));
        return water;
    }

    /// Something to sink: a body at order 4 and, under it, a hat.
    Object& sinker(Vec2 position) {
        Object& body = CreateObject("Sinker", position);
        mVisuals->AddSprite(body, mVisuals->Picture(Cuts::MISSILE), 4);
        mVisuals->Shape(body, "Hat", {0.0f, 0.5f}, Vec2(0.3f), {1, 0, 0}, 5);
        return body;
    }

    // With several sinks running this gives the first child of that name, so a test that wants a
    // certain one starts it first.
    static Object& sinkingVisual(const WaterSurfaceView& water) {
        for (Object* child : water.GetObject().Children()) {
            if (child->Name() == "Sinking visual") return *child;
        }
        throw InvalidOperationError("Nothing is sinking.");
    }

    PrototypeVisuals& visuals() { return *mVisuals; }

private:
    Ref<PrototypeVisuals> mVisuals;
};

TEST_F(Water, CutsFourBandsFromTheTopAndPlaysThemInTurn) {
    WaterSurfaceView& water = build();
    const SpriteRenderer& surface = *water.SurfaceRenderer();
    EXPECT_EQ(surface.Order(), 5);
    EXPECT_EQ(surface.TiledSize(), Vec2(67.5f, 2.4f));
    EXPECT_NEAR(surface.WorldBounds().Center().y, SURFACE, 1e-5f);

    // Each band has 256 / 4 = 64 rows and loses two at the top and two at the bottom. The first
    // starts at 3 * 64 + 2 = 194 and is 60 high; shown 2.4 units high, that makes 60 / 2.4 = 25
    // pixels per unit.
    const float bottoms[] = {194, 130, 66, 2};
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(surface.GetSprite()->Region, (Rect{0, bottoms[frame], 128, 60}));
        EXPECT_FLOAT_EQ(surface.GetSprite()->PixelsPerUnit, 25.0f);
        RunSeconds(0.14);
        EXPECT_EQ(water.CurrentFrameIndex(), frame);
        RunSeconds(0.02);
        // Waiting for the change starts each round at the moment a band appears, so small timing
        // errors do not add up over the four.
        ASSERT_TRUE(RunUntil([&] { return water.CurrentFrameIndex() == (frame + 1) % 4; }, 0.02));
    }

    const SpriteRenderer& body = *water.BodyRenderer();
    EXPECT_EQ(body.Order(), 4);
    EXPECT_NEAR(body.WorldBounds().Y + body.WorldBounds().Height, SURFACE - 0.9f, 1e-4f);
    EXPECT_NEAR(body.WorldBounds().Height, 100.0f, 1e-3f);

    // A long frame moves on by as many frames as fit in it, and keeps the rest.
    WaterSurfaceView& calm = build();
    // A band lasts a little over 0.15 s, so 0.3 s holds one change and 0.6 s holds three. If the
    // rest were dropped, the second frame would end on index 2.
    GetPlatform().SetFrameTime(0.3);
    RunFrames();
    EXPECT_EQ(calm.CurrentFrameIndex(), 1);
    RunFrames();
    EXPECT_EQ(calm.CurrentFrameIndex(), 3);
}

TEST_F(Water, NeedsASheetOfFourBands) {
    EXPECT_THAT([&] { build(30); }, testing::ThrowsMessage<ArgumentError>(
                                        "Water requires visuals and four vertically stacked animation frames."));
    // Bands of 32 / 4 = 8 rows keep 4 after the trim, and the top one starts at 3 * 8 + 2 = 26.
    EXPECT_EQ(build(32).SurfaceRenderer()->GetSprite()->Region, (Rect{0, 26, 128, 4}));
}

TEST_F(Water, ACopyOfTheSunkenWaitsSinksFadesAndBubbles) {
    WaterSurfaceView& water = build();
    Object& source = sinker({10, 6});
    // The contact differs from the source's position on both axes, which shows that the copy is
    // placed at the contact and that its parts keep their offsets.
    const Vec2 contact{12, 4.25f};
    water.PlaySink(source, contact);
    const Object& visual = sinkingVisual(water);
    // The end of the sink removes the visual, and the plain reference must not be used after that.
    // The Ref turns false and can still be tested.
    const Ref<const Object> remains = &visual;
    ASSERT_EQ(visual.Children().size(), 2u);
    EXPECT_EQ(visual.Children()[0]->Find<SpriteRenderer>()->Order(), 12);
    EXPECT_TRUE(IsNear(visual.Children()[1]->Position(), contact + Vec2(0.0f, 0.5f)));
    EXPECT_EQ(visual.Children()[1]->Find<SpriteRenderer>()->Tint(), (Color{1, 0, 0}));

    // The copy holds still for about 0.3 s, and the first bubble comes as that wait ends.
    RunSeconds(0.28);
    EXPECT_TRUE(IsNear(visual.Position(), contact));
    EXPECT_EQ(water.BubbleCount(), 0);
    RunSeconds(0.04);
    EXPECT_EQ(water.BubbleCount(), 1);

    // Now 1.2 s after contact, halfway between the end of the wait at 0.3 s and the end of the
    // sink at about 2.1 s, so the tint has faded to one half.
    RunSeconds(0.88);
    EXPECT_TRUE(IsNear(visual.Position(), contact - Vec2(0.0f, 0.6f), 1e-3f));
    EXPECT_NEAR(visual.Children()[0]->Find<SpriteRenderer>()->Tint().A, 0.5f, 1e-3f);
    // Bubbles start a little below the water line, and burst when they reach it.
    EXPECT_GE(water.BubbleCount(), 1);
    for (const Object* child : water.GetObject().Children()) {
        if (child->Name() != "Water bubble") continue;
        EXPECT_GE(child->Position().y, SURFACE - 0.25f);
        EXPECT_LT(child->Position().y, SURFACE);
    }

    RunSeconds(0.88);
    EXPECT_EQ(water.ActiveSinkCount(), 1);
    RunSeconds(0.04);
    EXPECT_EQ(water.ActiveSinkCount(), 0);
    EXPECT_FALSE(remains);
    EXPECT_TRUE(RunUntil([&] { return water.BubbleCount() == 0; }, 2.0));
}

TEST_F(Water, TheAnimatedPartPlaysItsEntryOnce) {
    WaterSurfaceView& water = build();
    Object& source = sinker({10, 6});
    const SpriteSheet frames = visuals().SlugWaterFrames();
    ASSERT_EQ(frames.size(), 8u);
    water.PlaySink(source, {10, 4.25f}, source.Find<SpriteRenderer>(), frames);
    // A sink with nothing to show runs its course all the same.
    water.PlaySink(CreateObject("Nothing"), {20, 4.25f});
    const SpriteRenderer& animated = *sinkingVisual(water).Children()[0]->Find<SpriteRenderer>();
    EXPECT_EQ(animated.GetSprite(), frames[0]);
    RunSeconds(0.4);
    EXPECT_EQ(water.ActiveSinkCount(), 2);
    // One bubble for each sink, including the one without a sprite.
    EXPECT_EQ(water.BubbleCount(), 2);
    RunSeconds(0.66);
    // The eight frames are spread over the whole sink of about 2.1 s, wait included. 1.06 s is
    // just past the middle, hence frame 4.
    EXPECT_EQ(animated.GetSprite(), frames[4]);
    RunSeconds(0.96);
    EXPECT_EQ(animated.GetSprite(), frames[7]);
    // Both sinks are still running at 2.02 s, so this has to end them early. The animated
    // reference must not be used afterwards.
    water.ClearEffects();
    EXPECT_EQ(water.ActiveSinkCount(), 0);
    EXPECT_EQ(water.BubbleCount(), 0);
}

} // namespace
} // namespace Brindax::Gameplay
