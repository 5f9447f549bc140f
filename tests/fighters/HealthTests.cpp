/*
 * Drives a fighter's health through blasts, hazards and recovery, and checks both the value left
 * and the changes it reports. A fixture on flat ground subscribes to a fighter's health event and
 * gathers the signed changes in one list, which the tests clear before the step they measure. Two
 * tests take death further: one shows that a dead fighter refuses damage, healing, moves and modes
 * until it is reset, the other what a fall below the kill height looks like with and without
 * water. The blast test works out its expected numbers from distance.
 */
#include "assertions/IsNear.h"
#include "engine/core/Errors.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "presentation/WaterSurfaceView.h"
#include "support/FighterArena.h"
#include "weapons/ExplosionResolver.h"

#include <gtest/gtest.h>

namespace Brindax::Gameplay {
namespace {

class Field : public FighterArena, public testing::Test {
protected:
    Field() { SetFlatGround(); }

    /// The changes that `fighter` reports from now on.
    std::vector<float>& record(SlugController& fighter) {
        // Adds a subscription that appends to the shared list, so the list can hold changes of
        // several fighters and has to be cleared between them.
        fighter.HealthChanged.Subscribe(fighter, [this](SlugController&, float change) { mChanges.push_back(change); });
        return mChanges;
    }

private:
    std::vector<float> mChanges;
};

TEST_F(Field, HealthChangesByEveryEntryPointAndReportsWhatChanged) {
    struct Case {
        const char* Name;
        // Reached by damaging a fresh fighter, which starts at 100.
        float StartHealth;
        void (*Act)(SlugController&);
        float Health;
        std::vector<float> Changes;
    };
    // The reported change is what took effect, not what was asked for: recovering 10 from 95 stops
    // at 100 and reports 5, and 250 damage to a full fighter reports -100. The tiny hazard does
    // lower the health, by 0.00005, but is too small to be reported.
    const Case cases[] = {
        {"blast", 100, [](SlugController& f) { f.ReceiveExplosion(30, Vec2(0.0f)); }, 70, {-30}},
        {"healing blast", 50, [](SlugController& f) { f.ReceiveExplosion(-20, Vec2(0.0f)); }, 70, {20}},
        {"hazard", 80, [](SlugController& f) { f.ReceiveHazardDamage(25); }, 55, {-25}},
        {"harmless hazard", 80, [](SlugController& f) { f.ReceiveHazardDamage(-5); }, 80, {}},
        {"tiny hazard", 80, [](SlugController& f) { f.ReceiveHazardDamage(0.00005f); }, 79.99995f, {}},
        {"recovery past full", 95, [](SlugController& f) { f.RecoverHealth(10); }, 100, {5}},
        {"negative recovery", 95, [](SlugController& f) { f.RecoverHealth(-10); }, 95, {}},
        {"restore", 40, [](SlugController& f) { f.RestoreHealth(); }, 100, {60}},
        {"restore at full", 100, [](SlugController& f) { f.RestoreHealth(); }, 100, {}},
        {"overkill",
         100,
         [](SlugController& f) {
             f.ReceiveExplosion(250, {0, 5});
         },
         0,
         {-100}},
        {"lethal hazard", 10, [](SlugController& f) { f.ReceiveHazardDamage(10); }, 0, {-10}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        SlugController& fighter = Land({10, FLOOR + 0.5f});
        // Done before subscribing, so that the preparation does not count as a change. A start of
        // 100 makes this zero damage.
        fighter.ReceiveHazardDamage(100 - test.StartHealth);
        std::vector<float>& changes = record(fighter);
        // The list still holds what the previous case left in it.
        changes.clear();
        test.Act(fighter);
        // The comparison allows four float steps, about 0.00003 near 80, which is fine enough to
        // tell 79.99995 from 80.
        EXPECT_FLOAT_EQ(fighter.Health(), test.Health);
        // Stops the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(changes.size(), test.Changes.size());
        for (std::size_t i = 0; i < changes.size(); ++i) EXPECT_NEAR(changes[i], test.Changes[i], 1e-4f);
        // Clears the spot, as the next case lands its fighter in the same place.
        fighter.GetObject().Remove();
    }
}

TEST_F(Field, TheDeadStopShowNoCollidersAndRefuseEverything) {
    SlugController& fighter = Land({10, FLOOR + 0.5f});
    std::vector<float>& changes = record(fighter);
    fighter.ReceiveExplosion(250, {0, 5});
    EXPECT_FALSE(fighter.IsAlive());
    EXPECT_TRUE(fighter.IsSettled());
    EXPECT_EQ(fighter.Velocity(), Vec2(0.0f));
    EXPECT_FALSE(fighter.GetBody().IsSimulated());
    EXPECT_FALSE(fighter.HitCollider().IsPresent());
    EXPECT_FALSE(fighter.ProjectileHitCollider().IsPresent());

    changes.clear();
    fighter.ReceiveExplosion(-50, {0, 5});
    fighter.ReceiveHazardDamage(10);
    fighter.RecoverHealth(10);
    fighter.RestoreHealth();
    EXPECT_FALSE(fighter.Jump());
    EXPECT_FALSE(fighter.RequestJump());
    EXPECT_FALSE(fighter.SetCharacterType(CharacterType::Grub, Visuals()));
    EXPECT_FALSE(fighter.BeginWinchControl());
    fighter.BeginJetPack(nullptr, nullptr);
    EXPECT_FALSE(fighter.IsJetPacking());
    EXPECT_EQ(fighter.Health(), 0.0f);
    EXPECT_TRUE(changes.empty());

    // The animated fighter plays its death before it goes.
    EXPECT_TRUE(fighter.VisualRoot().IsActive());
    RunSeconds(1.1);
    EXPECT_FALSE(fighter.VisualRoot().IsActive());

    fighter.ResetSlug({12, FLOOR + 0.5f});
    EXPECT_TRUE(fighter.IsAlive());
    EXPECT_TRUE(fighter.HitCollider().IsPresent());
    EXPECT_TRUE(fighter.VisualRoot().IsActive());
    // Coming back to life changes the health without reporting it.
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(RunUntil([&] { return fighter.IsGrounded() && fighter.IsSettled(); }, 2.0));
}

TEST_F(Field, ABlastHurtsAndPushesByDistance) {
    constexpr Blast ROCKET{1.5f, 40.0f, 7.0f, false};
    FighterList fighters;
    for (const float x : {10.5f, 11.5f, 12.8f, 16.0f}) fighters.emplace_back(&Land({x, FLOOR + 0.5f}));
    // Left of the whole row, so whoever is pushed must move to the right.
    const Vec2 center{10.0f, FLOOR + 0.25f};
    ExplosionResolver::Apply(Terrain(), fighters, center, ROCKET);

    for (const auto& fighter : fighters) {
        // Falls in a straight line from 1 at the center to 0 at the reach and stays 0 beyond it.
        // Halfway out, a fighter takes half the damage and half the impulse.
        const float falloff = Clamp01(1.0f - (Distance(fighter->Position(), center)) / ROCKET.Reach());
        SCOPED_TRACE(testing::Message() << "fighter at " << fighter->Position().x);
        EXPECT_NEAR(fighter->Health(), 100 - ROCKET.Damage * falloff, 1e-3f);
        // Read before another frame runs, while the velocity is still purely the blast's push.
        EXPECT_NEAR(Length(fighter->Velocity()), ROCKET.Impulse * falloff, 1e-3f);
        if (falloff > 0) {
            EXPECT_GT(fighter->Velocity().x, 0.0f);
        }
    }
    EXPECT_LT(fighters[0]->Health(), fighters[1]->Health());
    EXPECT_EQ(fighters[3]->Health(), 100.0f);
    // Thrown, they come down and rest again.
    EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(fighters, [](auto& f) { return f->IsSettled(); }); }, 5.0));
}

TEST_F(Field, BelowTheKillHeightTheyDieInSightOrSinkInTheWater) {
    // The dry pass has to come first: both passes share one arena, and water is added to it in the
    // second.
    for (const bool withWater : {false, true}) {
        SCOPED_TRACE(withWater ? "with water" : "without water");
        WaterSurfaceView* water = withWater ? &AddWater() : nullptr;
        // Beyond the edge of the ground, where nothing is below.
        SlugController& fighter = Spawn({50, 8});
        // Leaves 70, so the fall must report -70, the health that was left, and not a full 100.
        fighter.ReceiveHazardDamage(30);
        std::vector<float>& changes = record(fighter);
        changes.clear();
        ASSERT_TRUE(RunUntil([&] { return !fighter.IsAlive(); }, 3.0));
        EXPECT_EQ(changes, std::vector<float>{-70.0f});
        if (withWater) {
            // In water the body is held at the kill height and its visual is hidden at once, with
            // a sink effect in its place.
            EXPECT_TRUE(IsNear(fighter.Position(), {50, KILL_HEIGHT}, 1e-3f));
            EXPECT_FALSE(fighter.VisualRoot().IsActive());
            EXPECT_EQ(water->ActiveSinkCount(), 1);
        } else {
            // Without water it is found dead a little below the height, still visible while the
            // death animation plays.
            EXPECT_LT(fighter.Position().y, KILL_HEIGHT);
            EXPECT_TRUE(fighter.VisualRoot().IsActive());
            RunSeconds(1.1);
            EXPECT_FALSE(fighter.VisualRoot().IsActive());
        }
    }
}

} // namespace
} // namespace Brindax::Gameplay
