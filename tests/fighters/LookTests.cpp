/*
 * Checks what a fighter shows on screen: which sheet frame, where the sprite sits, how it turns
 * and which kind it is. The helpers find the fighter's sprite, translate it to an index in a sheet
 * and collect the indices seen over a stretch of time, so that an animation can be compared as a
 * set of frames. Since the tests measure from the animation's start, some set the same kind again
 * to bring it back to zero before they sample. Snapshots taken before a refused or failed change
 * of kind prove that nothing moved.
 */
#include "engine/core/Errors.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "presentation/MaggotArtwork.h"
#include "presentation/PrototypeVisuals.h"
#include "support/FighterArena.h"

#include <gtest/gtest.h>

#include <set>

namespace Brindax::Gameplay {
namespace {

class Look : public FighterArena, public testing::Test {
protected:
    Look() { SetFlatGround(); }

    SlugController& stand(int team = 0, std::optional<CharacterType> type = {}) {
        return Land({10, FLOOR + 0.5f}, team, type);
    }

    // Takes the first direct child that has a renderer. The tests ask again after a change of kind
    // instead of keeping the earlier reference.
    static const SpriteRenderer& spriteOf(const SlugController& fighter) {
        for (const Object* part : fighter.VisualRoot().Children()) {
            if (const auto* renderer = part->Find<SpriteRenderer>()) return *renderer;
        }
        throw InvalidOperationError("The fighter has no sprite.");
    }

    /// Which frame of `sheet` the fighter shows, or -1.
    static int frameOf(const SlugController& fighter, const SpriteSheet& sheet) {
        // Looks for the very sprite in the sheet, so -1 also means that the fighter is showing a
        // frame from another sheet.
        const auto found = std::ranges::find(sheet, spriteOf(fighter).GetSprite());
        return found == sheet.end() ? -1 : static_cast<int>(found - sheet.begin());
    }

    /// The frames of `sheet` that the fighter shows over `seconds`.
    std::set<int> framesOver(const SlugController& fighter, const SpriteSheet& sheet, double seconds) {
        std::set<int> frames;
        // The small margin keeps rounding in the summed frame times from adding one frame too many
        // at the end.
        for (double elapsed = 0.0; elapsed < seconds - 1e-6; elapsed += GetPlatform().NextFrameTime()) {
            RunFrames();
            frames.insert(frameOf(fighter, sheet));
        }
        return frames;
    }

    // What a refused or failed change of kind must leave alone.
    struct Snapshot {
        CharacterType Type;
        std::string Name;
        SpritePtr Frame;
        Vec2 Place;
    };

    static Snapshot snapshot(const SlugController& fighter) {
        const SpriteRenderer& sprite = spriteOf(fighter);
        return {fighter.Type(), sprite.GetObject().Name(), sprite.GetSprite(), sprite.GetObject().LocalPosition()};
    }

    static void expectUnchanged(const SlugController& fighter, const Snapshot& before) {
        const Snapshot after = snapshot(fighter);
        EXPECT_EQ(after.Type, before.Type);
        EXPECT_EQ(after.Name, before.Name);
        EXPECT_EQ(after.Frame, before.Frame);
        EXPECT_EQ(after.Place, before.Place);
    }
};

TEST_F(Look, ChangesKindOnlyWhenItCanAndAnyFailureLeavesTheFighterAsItWas) {
    GetRuntime().GetResources().Hide("Characters/grub-animation");
    // The Zlarp cannot be built without this one: the change throws while it is hidden and
    // succeeds once it is restored below.
    GetRuntime().GetResources().Hide("Characters/tailspike-death");
    SlugController& fighter = stand();
    ASSERT_TRUE(fighter.HasAnimatedVisual());
    const Snapshot slug = snapshot(fighter);
    EXPECT_EQ(slug.Name, "Animated Slug");
    EXPECT_EQ(slug.Place, Vec2(0.0f, -0.32f));

    // A missing sheet of the Grub is a refusal; a broken one of the Zlarp fails loudly.
    EXPECT_FALSE(fighter.SetCharacterType(CharacterType::Grub, Visuals()));
    expectUnchanged(fighter, slug);
    EXPECT_THROW(fighter.SetCharacterType(CharacterType::Zlarp, Visuals()), InvalidOperationError);
    expectUnchanged(fighter, slug);
    // 7 is no known kind, and is refused without an exception.
    EXPECT_FALSE(fighter.SetCharacterType(static_cast<CharacterType>(7), Visuals()));
    expectUnchanged(fighter, slug);

    ASSERT_TRUE(fighter.SetCharacterType(CharacterType::Maggot, Visuals()));
    EXPECT_EQ(fighter.Type(), CharacterType::Maggot);
    EXPECT_EQ(spriteOf(fighter).GetObject().Name(), "Animated Maggot");
    EXPECT_EQ(spriteOf(fighter).GetSprite(), MaggotArtwork::Get(Visuals()).Animation()[0]);
    EXPECT_EQ(spriteOf(fighter).GetObject().LocalPosition(), Vec2(0.0f, -0.25f));

    GetRuntime().GetResources().Restore("Characters/tailspike-death");
    ASSERT_TRUE(fighter.SetCharacterType(CharacterType::Zlarp, Visuals()));
    EXPECT_EQ(fighter.Type(), CharacterType::Zlarp);

    ASSERT_TRUE(fighter.RequestJump());
    // Gives the jump time to leave the ground, since a fighter in the air may not change its kind.
    RunFrames(2);
    const Snapshot airborne = snapshot(fighter);
    EXPECT_FALSE(fighter.SetCharacterType(CharacterType::Slug, Visuals()));
    expectUnchanged(fighter, airborne);
}

TEST_F(Look, WithoutItsSheetTheSecondTeamIsASilhouetteThatNeverTurns) {
    GetRuntime().GetResources().Hide("Characters/grub-animation");
    SlugController& fighter = stand(1);
    EXPECT_FALSE(fighter.HasAnimatedVisual());
    // The second team starts out facing left.
    EXPECT_EQ(fighter.FacingDirection(), -1);
    std::vector<std::string> parts;
    for (const Object* part : fighter.VisualRoot().Children()) parts.push_back(part->Name());
    EXPECT_EQ(parts, (std::vector<std::string>{"Footless body", "Eyestalk", "Eye", "Pupil", "Eyestalk", "Eye", "Pupil",
                                               "Mouth"}));
    EXPECT_EQ(fighter.VisualRoot().Children()[0]->Find<SpriteRenderer>()->Tint(), (Color{1.0f, 0.57f, 0.38f}));
    // A silhouette cannot change into an animated kind either, even though only the Grub's sheet
    // is hidden.
    EXPECT_FALSE(fighter.SetCharacterType(CharacterType::Slug, Visuals()));
    EXPECT_EQ(fighter.Type(), CharacterType::Grub);
}

TEST_F(Look, EachKindWalksFidgetsAndStrikesPosesFromItsOwnSheet) {
    SlugController& slug = stand();
    const SpriteSheet& slugFrames = Visuals().SlugFrames();
    // The same kind again starts the animation over.
    ASSERT_TRUE(slug.SetCharacterType(CharacterType::Slug, Visuals()));
    // Frame 0 holds for at least 3.7 seconds. The next window runs on to 3.95 seconds and catches
    // the first fidget, frame 1.
    EXPECT_EQ(framesOver(slug, slugFrames, 3.7), std::set<int>{0});
    EXPECT_EQ(framesOver(slug, slugFrames, 0.25), (std::set<int>{0, 1}));
    slug.SetMoveInput(1.0f, 0.0f);
    // The Slug walks on two frames of its sheet, while the Grub below uses the full run from 4 to
    // 7.
    EXPECT_EQ(framesOver(slug, slugFrames, 1.0), (std::set<int>{4, 7}));
    slug.SetMoveInput(0.0f, 0.0f);
    RunSeconds(0.5);

    slug.PlayLaunch(-1.0f);
    EXPECT_EQ(slug.FacingDirection(), -1);
    EXPECT_EQ(framesOver(slug, slugFrames, 0.17), std::set<int>{13});
    // A fighter that faces left shows its frames mirrored.
    EXPECT_TRUE(spriteOf(slug).FlipX());
    // Skips the moment when frame 13 gives way to 14, so that neither window depends on the exact
    // frame of the switch.
    RunSeconds(0.05);
    EXPECT_EQ(framesOver(slug, slugFrames, 0.3), std::set<int>{14});
    slug.GetObject().Remove();

    SlugController& grub = stand(1);
    grub.SetMoveInput(-1.0f, 0.0f);
    EXPECT_EQ(framesOver(grub, Visuals().GrubFrames(), 1.0), (std::set<int>{4, 5, 6, 7}));
}

TEST_F(Look, ASwingWindsUpBackAndStrikesForward) {
    SlugController& slug = stand();
    const SpriteSheet& frames = Visuals().SlugFrames();
    const Object& sprite = spriteOf(slug).GetObject();
    // Progress, frame, and which way the sprite leans: back is to the left of a fighter that faces right.
    const std::tuple<float, int, int> swing[] = {{0.2f, 8, -1}, {0.38f, 8, 1}, {0.6f, 0, 1}, {1.0f, 0, 0}};
    // Offsets below a thousandth count as upright, because rounding could give them either sign.
    const auto sideOf = [](float value) { return std::abs(value) < 1e-3f ? 0 : SignOf(value); };
    for (const auto& [progress, frame, lean] : swing) {
        SCOPED_TRACE(testing::Message() << "at " << progress);
        slug.SetMeleePose(progress);
        RunFrames();
        EXPECT_EQ(frameOf(slug, frames), frame);
        EXPECT_EQ(sideOf(sprite.LocalPosition().x), lean);
        // Leaning forward turns the sprite clockwise.
        EXPECT_EQ(sideOf(-sprite.LocalRotation()), lean);
    }
    // A negative progress ends the pose and puts the sprite back in its resting place.
    slug.SetMeleePose(-1.0f);
    RunFrames();
    EXPECT_EQ(sprite.LocalPosition(), Vec2(0.0f, -0.32f));
    EXPECT_NEAR(Distance(slug.MeleeAnchor(), slug.Position() + Vec2(0.35f, 0.3f)), 0.0f, 0.05f);
}

TEST_F(Look, TheMaggotActsOutItsIdlesInTurnWhenLeftAlone) {
    SlugController& maggot = stand(0, CharacterType::Maggot);
    const MaggotArtwork& artwork = MaggotArtwork::Get(Visuals());
    // Landing took some time, so the animation is started over to make the windows below count
    // from zero.
    ASSERT_TRUE(maggot.SetCharacterType(CharacterType::Maggot, Visuals()));
    // An idle begins between 3.8 and 5.2 seconds and is over by the end of that window. The first
    // act uses frames 0 to 7, the next one 8 to 15, and -1 marks the ordinary animation around
    // them.
    EXPECT_EQ(framesOver(maggot, artwork.Idles(), 3.8), std::set<int>{-1});
    EXPECT_EQ(framesOver(maggot, artwork.Idles(), 1.4), (std::set<int>{-1, 0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(framesOver(maggot, artwork.Idles(), 3.6), std::set<int>{-1});
    EXPECT_EQ(framesOver(maggot, artwork.Idles(), 1.4), (std::set<int>{-1, 8, 9, 10, 11, 12, 13, 14, 15}));

    // A step resets the wait.
    RunSeconds(3.0);
    maggot.SetMoveInput(1.0f, 0.0f);
    RunSeconds(0.2);
    maggot.SetMoveInput(0.0f, 0.0f);
    // Without the reset this window would reach 6.2 seconds after the wait began, well past the
    // point where an idle is due.
    EXPECT_EQ(framesOver(maggot, artwork.Idles(), 3.0), std::set<int>{-1});
}

TEST_F(Look, ABackflipTurnsOnceInTheJumpsDirection) {
    for (const int team : {0, 1}) {
        SlugController& fighter = stand(team);
        const int facing = fighter.FacingDirection();
        ASSERT_TRUE(fighter.RequestJump());
        RunSeconds(0.1);
        // A second request during the early rise turns the jump into a backflip.
        ASSERT_TRUE(fighter.RequestJump());
        float turned = 0.0f;
        float previous = 0.0f;
        // The condition runs repeatedly during the flight, so it also serves to add up the
        // rotation.
        RunUntil(
            [&] {
                const float rotation = spriteOf(fighter).GetObject().LocalRotation();
                // Brings the step into the range from -180 up to 180, so that passing the end of
                // the circle does not count as a turn back. From 170 to -170 the difference is
                // -340, which becomes 20. This holds as long as the sprite turns less than half a
                // circle between two samples.
                turned += Repeat(rotation - previous + 180.0f, 360.0f) - 180.0f;
                previous = rotation;
                return fighter.IsGrounded();
            },
            3.0);
        // Positive is counterclockwise, which is backward for a fighter that faces right. The sum
        // separates one full turn from none, although both end at rotation 0.
        EXPECT_NEAR(turned, 360.0f * float(facing), 30.0f);
        EXPECT_EQ(spriteOf(fighter).GetObject().LocalRotation(), 0.0f);
        fighter.GetObject().Remove();
    }
}

} // namespace
} // namespace Brindax::Gameplay
