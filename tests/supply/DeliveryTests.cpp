/*
 * Checks supply crates on their own and the aircraft that deliver them. The first tests drop a
 * crate directly and watch it land, fall again, sink or be collected. The later ones start a
 * delivery on a HealthDropController, by request for ammunition or by advancing turns for health,
 * and follow it through the controller's child objects, which they look up by name. Crates and
 * fighters meet through physics, so the tests run steps or frames before they look at a result.
 */
#include "engine/core/Errors.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "supply/HealthPickup.h"
#include "supply/SupplyField.h"

#include <gmock/gmock.h>

namespace Brindax::Gameplay {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

constexpr Color GLOW{1.0f, 0.69f, 0.06f, 0.55f};

class Delivery : public SupplyField {
protected:
    // The two kinds of pickup take different arguments in Initialize. The if constexpr drops the
    // branch that does not fit the type, which would otherwise fail to compile.
    template <typename Pickup = SupplyPickup>
    Pickup& Crate(Vec2 at) {
        Object& crate = CreateObject("Crate", at);
        auto& artwork = crate.CreateChild("Crate artwork")
                            .Add<SpriteRenderer>(Sprite::Whole(Texture::White(), Vec2(0.5f), 1.0f), 20);
        auto& pickup = crate.Add<Pickup>();
        if constexpr (std::is_same_v<Pickup, HealthPickup>) {
            pickup.Initialize(mFighters, 0.9f, artwork);
        } else {
            pickup.Initialize(
                mFighters, 0.9f, artwork, [this](SlugController& by) { mCollector = &by; }, GLOW, "Crate glow");
        }
        return pickup;
    }
    static Vec2 PlaceOf(const Component& component) { return component.GetObject().Find<Body>()->Position(); }
    bool Glows(const SupplyPickup& crate) {
        // Child 0 is the artwork made in Crate, and Initialize adds the glow after it as child 1.
        // Another child created between them would break this index.
        return crate.GetObject().Children()[1]->Find<SpriteRenderer>()->IsEnabled();
    }
    /// Seconds until `done` holds.
    double Time(const std::function<bool()>& done) {
        // Counts each frame as 1/60 s and gives up at about 20 s. A condition that never holds
        // thus returns a time far outside what the callers expect.
        double seconds = 0.0;
        for (; !done() && seconds < 20.0; seconds += 1.0 / 60.0) RunFrames();
        return seconds;
    }
    Object* Child(const HealthDropController& drops, std::string_view name) {
        // Inactive children are passed over, so null means that no such object is showing, not
        // that none exists.
        for (Object* child : drops.GetObject().Children()) {
            if (child->Name() == name && child->IsActive()) return child;
        }
        return nullptr;
    }
    int Puffs(const HealthDropController& drops) {
        // Unlike Child, this counts inactive puffs too, so it reaches zero only when they are gone
        // from the list.
        return static_cast<int>(
            std::ranges::count(drops.GetObject().Children(), std::string_view("Red smoke puff"),
                               [](const Object* child) { return std::string_view(child->Name()); }));
    }

    SlugController* mCollector = nullptr;
};

TEST_F(Delivery, ACrateRestsOnTheGroundAndFallsAgainWhenItGoes) {
    SupplyPickup& crate = Crate({20.0f, 20.0f});
    ASSERT_TRUE(RunUntil([&] { return crate.HasLanded(); }, 5.0));
    // The crate's centre rests 0.39 * 0.9 + 0.01 = 0.361 above the ground.
    EXPECT_NEAR(PlaceOf(crate).y, GROUND + 0.39f * 0.9f + 0.01f, 0.02f);
    EXPECT_TRUE(Glows(crate));

    // The crater is 1.5 deep right under the crate, enough to take away its support and let it
    // drop by well over 0.8.
    mTerrain->RemoveCircle({20.0f, GROUND}, 1.5f);
    RunSteps();
    EXPECT_FALSE(crate.HasLanded());
    EXPECT_FALSE(Glows(crate));
    ASSERT_TRUE(RunUntil([&] { return crate.HasLanded(); }, 5.0));
    EXPECT_LT(PlaceOf(crate).y, GROUND - 0.8f);
}

TEST_F(Delivery, ACrateOverTheWaterSpeedsUpAndIsLost) {
    Ref<SupplyPickup> crate = &Crate({2.0f, 20.0f});
    float previous = 20.0f;
    float drop = 0.0f;
    for (int step = 0; step < 500 && crate; ++step) {
        RunSteps();
        if (!crate) break;
        const float y = PlaceOf(*crate).y;
        // Each step has to fall farther than the one before, so the crate may not reach a steady
        // speed on the way.
        ASSERT_GT(previous - y, drop);
        drop = previous - y;
        previous = y;
    }
    EXPECT_FALSE(crate);
    // The crate is gone before its last position can be read. One more drop of the last size
    // estimates it, and that must lie below the water surface.
    EXPECT_LT(previous - drop, GeneratedWorld::WaterSurfaceHeight);
}

TEST_F(Delivery, OnlyALivingCombatantCollects) {
    // The living fighter comes last because mCollector is not reset between rounds, and the other
    // two rounds expect it to be null.
    for (const char* who : {"stranger", "dead", "alive"}) {
        const std::string_view kind = who;
        SlugController& fighter = Spawn({30.0f, GROUND + 0.7f}, kind == "stranger");
        if (kind == "dead") fighter.ReceiveHazardDamage(100.0f);
        RunSeconds(0.5);
        Ref<SupplyPickup> crate = &Crate({30.0f, 16.0f});
        RunSeconds(2.0);
        if (kind == "alive") {
            EXPECT_FALSE(crate);
            EXPECT_EQ(mCollector, &fighter);
        } else {
            EXPECT_TRUE(crate && crate->HasLanded()) << who;
            EXPECT_EQ(mCollector, nullptr) << who;
            // A crate left lying here would be within reach of the next round's fighter.
            crate->GetObject().Remove();
        }
        fighter.GetObject().Remove();
    }
}

TEST_F(Delivery, AHealthCrateRestoresFullHealth) {
    SlugController& fighter = Spawn({30.0f, GROUND + 0.7f});
    fighter.ReceiveHazardDamage(80.0f);
    Crate<HealthPickup>({30.0f, 16.0f});
    RunSeconds(2.0);
    EXPECT_EQ(fighter.Health(), 100.0f);
}

TEST_F(Delivery, TheHelicopterHoversBeforeItLetsGoOfTheAmmunition) {
    SlugController& fighter = Spawn({60.0f, GROUND + 2.0f});
    HealthDropController& drops = Drops();
    int finished = 0;
    drops.PresentationFinished = [&] { ++finished; };
    std::vector<std::pair<SlugController*, PrototypeWeapon>> grants;
    drops.StartAmmoDelivery(PrototypeWeapon::SplodeToad,
                            [&](SlugController& by, PrototypeWeapon weapon) { grants.emplace_back(&by, weapon); });
    // A running delivery makes this call do nothing, even with a null callback, which throws when
    // no delivery is under way.
    drops.StartAmmoDelivery(PrototypeWeapon::Rocket, nullptr);
    ASSERT_TRUE(Child(drops, "Ammo supply helicopter"));
    EXPECT_EQ(drops.CameraTarget().y, 38.0f);

    // The flight to the drop point takes 12 / 7 = 1.71 s and the hover 0.5 s, 2.21 s together,
    // with one and a half frames of tolerance.
    EXPECT_NEAR(Time([&] { return Child(drops, "Ammo supply box"); }), 12.0 / 7.0 + 0.5, 1.5 / 60.0);
    const Vec2 release = Child(drops, "Ammo supply box")->Position();
    EXPECT_FLOAT_EQ(release.y, 37.0f);
    RunFrames(3);
    // The camera has left the helicopter's height of 38 and is following the crate down from its
    // release at 37.
    EXPECT_LT(drops.CameraTarget().y, 37.0f);
    ASSERT_TRUE(AwaitDelivery(drops));
    // Once, although a delivery was asked for twice.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Child(drops, "Ammo supply helicopter"));
    EXPECT_EQ(Puffs(drops), 0);
    EXPECT_EQ(drops.AmmoDroppedCount(), 1);

    // Walked into, the crate gives its weapon. A second delivery is not made.
    const Vec2 crate = PlaceOf(*Child(drops, "Ammo supply box")->Find<SupplyPickup>());
    EXPECT_FLOAT_EQ(crate.x, release.x);
    fighter.GetObject().Find<Body>()->SetPosition(crate);
    RunSteps(2);
    EXPECT_THAT(grants, testing::ElementsAre(std::pair(&fighter, PrototypeWeapon::SplodeToad)));
    // The first delivery is over and its crate collected, yet the controller still starts no other
    // ammunition flight.
    drops.StartAmmoDelivery(PrototypeWeapon::Rocket, [](SlugController&, PrototypeWeapon) {});
    EXPECT_FALSE(drops.IsPresenting());
}

TEST_F(Delivery, TheAirplaneTrailsRedSmokeThatOutlivesIt) {
    HealthDropController& drops = Drops();
    while (!drops.IsPresenting()) drops.TurnAdvanced();
    ASSERT_TRUE(Child(drops, "Health supply airplane"));
    // The same flight time as the helicopter's, but without the hover.
    EXPECT_NEAR(Time([&] { return Child(drops, "Health supply box"); }), 12.0 / 7.0, 1.5 / 60.0);
    // At most a puff a frame, each lasting 1.7 s.
    EXPECT_GT(Puffs(drops), 20);
    ASSERT_TRUE(AwaitDelivery(drops));
    // The delivery ends when the crate is down, while the last puffs still have time to run.
    EXPECT_GT(Puffs(drops), 0);
    RunSeconds(1.8);
    EXPECT_EQ(Puffs(drops), 0);
}

TEST_F(Delivery, ACrateCaughtInTheAirEndsTheDeliveryAtOnce) {
    SlugController& fighter = Spawn({60.0f, GROUND + 2.0f});
    HealthDropController& drops = Drops();
    drops.StartAmmoDelivery(PrototypeWeapon::Rocket, [](SlugController&, PrototypeWeapon) {});
    ASSERT_TRUE(RunUntil([&] { return Child(drops, "Ammo supply box"); }, 5.0));
    // Puts the fighter on the falling crate. Collecting it must end the delivery without waiting
    // for a landing, and take the helicopter away too.
    fighter.GetObject().Find<Body>()->SetPosition(PlaceOf(*Child(drops, "Ammo supply box")->Find<SupplyPickup>()));
    RunFrames(3);
    EXPECT_FALSE(drops.IsPresenting());
    EXPECT_FALSE(Child(drops, "Ammo supply helicopter"));
}

TEST_F(Delivery, MissingPartsAreNamedBeforeAnythingShows) {
    HealthDropController& drops = Drops();
    EXPECT_THROW(drops.StartAmmoDelivery(PrototypeWeapon::Rocket, nullptr), ArgumentNullError);
    GetRuntime().GetResources().Hide("AmmoDrops/helicopter");
    EXPECT_THAT([&] { drops.StartAmmoDelivery(PrototypeWeapon::Rocket, [](SlugController&, PrototypeWeapon) {}); },
                ThrowsMessage<InvalidOperationError>(StrEq("Missing ammo helicopter artwork.")));
    GetRuntime().GetResources().Hide("HealthDrops/airplane");
    EXPECT_THAT(
        [&] {
            // The health flight falls on one of the first six turns, so the missing picture is
            // bound to be noticed within this loop.
            for (int turn = 0; turn < 6; ++turn) drops.TurnAdvanced();
        },
        ThrowsMessage<InvalidOperationError>(StrEq("Missing supply drop artwork: HealthDrops/airplane")));
    EXPECT_FALSE(drops.IsPresenting());
    // The artwork is checked before any child is created, so a failed start leaves nothing behind.
    EXPECT_TRUE(drops.GetObject().Children().empty());
}

} // namespace
} // namespace Brindax::Gameplay
