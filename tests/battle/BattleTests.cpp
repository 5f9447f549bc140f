/*
 * Plays whole battles on a simulated platform and checks turns, shots, camera, pausing, restarts
 * and log lines. A fixture case calls start() to load the battle scene from a fixed clock value,
 * usually waits with awaitInput() until the battle takes orders, then fires by key or through the
 * weapon rack and follows the outcome in the match, the effects and the view. The helpers look the
 * battle up in the current scene on each call, so they keep working after the scene is loaded
 * again. The last test does without the fixture and drives a runtime directly, because it expects
 * the start itself to fail.
 */
#include "app/Scenes.h"
#include "assertions/IsNear.h"
#include "battle/RandomWorldPreview.h"
#include "engine/core/Errors.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "presentation/PresentationPreferences.h"
#include "presentation/SceneNames.h"
#include "supply/HealthDropController.h"
#include "support/Driver.h"
#include "terrain/DestructibleTerrain.h"
#include "weapons/ExplosionResolver.h"
#include "weapons/RocketProjectile.h"

#include <gmock/gmock.h>

namespace Brindax::Gameplay {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class Battle : public testing::Test, protected Driver {
protected:
    // The clock must be set before the scene starts, since the world seed comes from it: the log
    // lines below report worldSeed=1123. Calling this again within a test loads a new battle, so
    // the banners are cleared and the subscription is made anew on that battle's signals.
    void start() {
        GetPlatform().SetUtcTicks(1123);
        Start(BATTLE_SCENE);
        mBanners.clear();
        battle().Signals().ShowBattleBanner.Subscribe(
            [this](const std::string& text, bool /*ready*/) { mBanners.push_back(text); });
    }
    RandomWorldPreview& battle() { return *GetScene().Find<RandomWorldPreview>(); }
    SlugController& fighter(int team) { return *battle().GetMatch().Combatants()[team]; }
    int activeTeam() { return battle().GetMatch().ActiveCombatant()->Team(); }
    // Serves for the intro and delivery at the start as well as for the settling between turns.
    // False means that 40 s went by without the battle accepting input.
    bool awaitInput() {
        return RunUntil([this] { return battle().Gates().CanAcceptBattleInput(); }, 40.0);
    }
    // Straight down, the rocket hits the ground beneath the shooter, so the blast comes soon,
    // leaves a crater and hurts the shooter.
    void fireAtOwnFeet() {
        battle().Aim().SetAimAngle(-90.0f);
        PressKey(Key::Space);
    }
    // Null while no rocket is in flight, which the tests also use to tell that a shot has ended.
    RocketProjectile* rocket() { return GetScene().Find<RocketProjectile>(); }
    std::size_t objectCount() { return GetScene().Objects().size(); }

    std::vector<std::string> mBanners;
};

TEST_F(Battle, ARocketCutsACraterAndPassesTheTurn) {
    start();
    ASSERT_TRUE(awaitInput());
    EXPECT_TRUE(mBanners.empty()) << "the first turn has no banner";
    fireAtOwnFeet();
    ASSERT_TRUE(RunUntil([this] { return battle().Effects().CurrentExplosion(); }, 5.0));
    const float blast = GetRuntime().GetClock().Time();
    ASSERT_TRUE(awaitInput());
    EXPECT_GE(GetRuntime().GetClock().Time() - blast, 3.0f) << "the camera holds the impact for 3 s";
    // The mask's revision serves these tests as a crater count: 0 on a fresh map and 2 after two
    // rockets have hit the ground.
    EXPECT_EQ(battle().GetBattlefield().Terrain().Mask().Revision(), 1);
    EXPECT_LT(fighter(0).Health(), 100.0f);
    EXPECT_EQ(activeTeam(), 1);
    EXPECT_EQ(battle().Aim().SelectedTeam(), 1);
    EXPECT_THAT(mBanners, ElementsAre("Grub's turn\nRocket ready. Make it count."));
    ASSERT_EQ(GetPlatform().LogLines().size(), 1u);
    EXPECT_THAT(GetPlatform().LogLines()[0].Text, testing::StartsWith("BRDX-001 Android impact: worldSeed=1123 "));
}

TEST_F(Battle, TheRocketsSmokeTrailOutlivesTheImpactUntilItHasFaded) {
    start();
    ASSERT_TRUE(awaitInput());
    battle().Aim().SetAimAngle(70.0f);
    battle().Aim().SetPowerPercent(25.0f);
    PressKey(Key::Space);
    ASSERT_TRUE(RunUntil([this] { return battle().Effects().CurrentExplosion(); }, 5.0));
    const Vec2 impact = battle().Effects().CurrentExplosion()->Position();

    RunSeconds(0.3);
    const Object* smoke = GetScene().FindObject("Missile smoke trail");
    ASSERT_TRUE(smoke) << "0.3 s after the impact";
    const auto& trail = *smoke->Find<TrailRenderer>();
    // The trail has to stay enabled to fade out, but must not emit, or it would go on growing
    // after the rocket is gone.
    EXPECT_TRUE(trail.IsActiveAndEnabled());
    EXPECT_FALSE(trail.IsEmitting());
    EXPECT_GT(trail.PointCount(), 1);
    EXPECT_TRUE(IsNear(smoke->Position(), impact, 0.2f)) << "it stays where the rocket ended";

    RunSeconds(1.0);
    EXPECT_FALSE(GetScene().FindObject("Missile smoke trail")) << "1.3 s after the impact";
}

TEST_F(Battle, TheRocketFliesAtFiveToFortyAndSinksWithoutABlast) {
    start();
    ASSERT_TRUE(awaitInput());
    WeaponRack& rack = battle().Rack();
    // An angle or speed that is not a number is refused before a rocket exists, so the turn is not
    // used up and the next shot can still be fired.
    EXPECT_FALSE(rack.FireSelectedWeapon(std::nanf(""), 20.0f));
    EXPECT_FALSE(rack.FireSelectedWeapon(45.0f, std::nanf("")));
    EXPECT_FALSE(rocket());
    ASSERT_TRUE(rack.FireSelectedWeapon(180.0f, 2.0f));
    // The requested speed of 2 is raised to the minimum of 5, and 180 degrees points it along
    // negative x.
    EXPECT_TRUE(IsNear(rocket()->Velocity(), {-5.0f, 0.0f}));
    ASSERT_TRUE(awaitInput());
    // Drops what the first shot logged, so that the empty log further down speaks for the second
    // shot alone.
    GetPlatform().ClearLog();

    // Steeply out to sea from the second team's side.
    const int craters = battle().GetBattlefield().Terrain().Mask().Revision();
    ASSERT_TRUE(rack.FireSelectedWeapon(30.0f, 50.0f));
    // The speed of 50 is cut to 40: at 30 degrees that is 40 * (0.866, 0.5), or (34.64, 20), the
    // same as (sqrt(3), 1) * 20.
    EXPECT_TRUE(IsNear(rocket()->Velocity(), Vec2(std::sqrt(3.0f), 1.0f) * 20.0f, 1e-3f));
    ASSERT_TRUE(awaitInput());
    EXPECT_EQ(battle().GetBattlefield().Terrain().Mask().Revision(), craters);
    EXPECT_TRUE(GetPlatform().LogLines().empty());
    // A shot lost at sea still ends the turn, which comes back to the first team.
    EXPECT_EQ(activeTeam(), 0);
}

TEST_F(Battle, ABlastPassesOverATargetThatIsGone) {
    start();
    ASSERT_TRUE(awaitInput());
    Match& match = battle().GetMatch();
    ASSERT_TRUE(match.DropSlug({10.0f, 38.0f}));
    // The list is taken while the first test slug is there. The second drop replaces that slug, so
    // after a frame the last entry of the list is empty, while the new slug is not in it at all.
    const FighterList targets = match.Targets();
    ASSERT_TRUE(match.DropSlug({12.0f, 38.0f}));
    RunFrames();
    ASSERT_FALSE(targets.back());
    ExplosionResolver::Apply(battle().GetBattlefield().Terrain(), targets, fighter(0).Position(),
                             RocketProjectile::BLAST);
    // The blast is centred on the fighter, so it takes the full damage. The new test slug keeps
    // its health because only fighters in the list are considered.
    EXPECT_EQ(fighter(0).Health(), 100.0f - RocketProjectile::BLAST.Damage);
    EXPECT_EQ(match.TestSlug()->Health(), 100.0f);
}

TEST_F(Battle, TheCameraShowsTheDeliveryTheShotTheImpactAndThenTheFighter) {
    start();
    const Camera& camera = battle().View().GetCamera();
    // Whichever needs more room decides: 24 units of half height, or 35 of half width against the
    // map's 33.75. At 16:9, 35 / 1.78 is about 19.7, so 24 wins; on a portrait screen with an
    // aspect of 0.5 it would be 70.
    EXPECT_FLOAT_EQ(camera.HalfHeight(), std::max(24.0f, 35.0f / camera.Aspect())) << "the intro shows the whole map";
    ASSERT_TRUE(RunUntil([this] { return battle().GetMatch().IsSupplyPresenting(); }, 10.0));
    // Gives the camera a frame to turn to the delivery that has just begun.
    RunFrames();
    EXPECT_FLOAT_EQ(camera.HalfHeight(), std::max(6.0f, 3.5f / camera.Aspect()));
    EXPECT_EQ(camera.Position(), battle().GetMatch().HealthDrops()->CameraTarget());

    ASSERT_TRUE(awaitInput());
    EXPECT_FLOAT_EQ(camera.HalfHeight(), BattleCamera::DEFAULT_CAMERA_SIZE);
    battle().Aim().SetAimAngle(70.0f);
    PressKey(Key::Space);
    RunFrames(10);
    EXPECT_EQ(camera.Position(), rocket()->GetObject().Position());
    ASSERT_TRUE(RunUntil([this] { return !rocket(); }, 10.0));
    RunSeconds(1.0);
    EXPECT_TRUE(IsNear(camera.Position(), battle().View().LastImpactPosition(), 0.05f));
    ASSERT_TRUE(awaitInput());
    RunFrames();
    // Clamped to the map, which it may overhang by one unit at the bottom.
    const Vec2 active = battle().GetMatch().ActiveCombatant()->GetObject().Position();
    const float halfWidth = camera.HalfHeight() * camera.Aspect();
    EXPECT_FLOAT_EQ(camera.Position().x, std::clamp(active.x, halfWidth, 67.5f - halfWidth));
    // The limits fit a half height of 14 on a map 40 units high: 14 - 1 = 13 at the bottom and 40
    // - 14 = 26 at the top.
    EXPECT_FLOAT_EQ(camera.Position().y, std::clamp(active.y, 13.0f, 26.0f));

    BattleCamera& view = battle().View();
    // Both requests run into the zoom limits, 6 and 70. At 70 the view is higher than the map and
    // cannot be kept inside it, so the camera goes to the map's centre.
    view.Zoom(0.1f);
    EXPECT_EQ(camera.HalfHeight(), 6.0f);
    view.Zoom(100.0f);
    EXPECT_EQ(camera.HalfHeight(), 70.0f);
    EXPECT_EQ(camera.Position(), Vec2(33.75f, 20.0f));
    view.Fit();
    RunFrames();
    EXPECT_EQ(camera.HalfHeight(), 24.0f);
    EXPECT_EQ(camera.Position(), Vec2(33.75f, 20.0f)) << "no longer following";
}

TEST_F(Battle, OneSeedMakesOneMapButNotOneMatch) {
    start();
    // Taken right after Generate, before frames have run, so that fighters are compared where the
    // map placed them. The theme is copied into a string, so the first state does not depend on
    // text the battle may replace.
    const auto state = [this] {
        return std::tuple(std::string(battle().SkylineTheme()), battle().WeatherScrollSpeed(),
                          fighter(0).GetObject().Position(), fighter(1).GetObject().Position(),
                          battle().GetMatch().HealthDrops()->Seed());
    };
    battle().Generate(77);
    const auto first = state();
    battle().Generate(77);
    const auto second = state();
    EXPECT_EQ(std::get<0>(first), std::get<0>(second));
    EXPECT_EQ(std::get<1>(first), std::get<1>(second));
    EXPECT_EQ(std::get<2>(first), std::get<2>(second));
    EXPECT_EQ(std::get<3>(first), std::get<3>(second));
    EXPECT_NE(std::get<4>(first), std::get<4>(second)) << "the supplies differ";
}

TEST_F(Battle, ReducedMotionHoldsTheWeatherStill) {
    start();
    const Object& tile = *GetScene().FindObject("Weather tile 0");
    auto& preferences = GetRuntime().Persistent<PresentationPreferences>();
    // Switching on and then off again shows that a running battle follows the setting both ways.
    // The second pass needs weather that is moving, since a lull would look the same as reduced
    // motion.
    for (const bool reduced : {true, false}) {
        preferences.SetReducedMotion(reduced);
        const float before = tile.Position().y;
        RunSeconds(0.5);
        EXPECT_EQ(tile.Position().y == before, reduced);
    }
}

TEST_F(Battle, EachOverdueSettlementIsReportedOnce) {
    start();
    // Impacts are logged too, so only the warning level is counted.
    const auto warnings = [this] {
        std::vector<std::string> texts;
        for (const auto& line : GetPlatform().LogLines()) {
            if (line.Level == LogLevel::Warning) texts.push_back(line.Text);
        }
        return texts;
    };
    for (const int team : {0, 1}) {
        ASSERT_TRUE(awaitInput());
        fireAtOwnFeet();
        ASSERT_TRUE(RunUntil([this] { return battle().GetMatch().TurnState() == ETurnState::Settling; }, 10.0));
        // The other fighter is kept bobbing for 15 s, and cannot settle.
        for (int frame = 0; frame < 15 * 60; ++frame) {
            fighter(1 - team).GetBody().SetVelocity({0.0f, 1.0f});
            RunFrames();
        }
        // Some 15 s of settling, 900 frames at 60 per second, yield a single warning, not one per
        // frame. The second turn adds its own, which makes the total 1 and then 2.
        ASSERT_EQ(warnings().size(), static_cast<std::size_t>(team + 1));
        EXPECT_EQ(battle().GetMatch().TurnState(), ETurnState::Settling);
    }
    EXPECT_THAT(warnings()[0], testing::StartsWith("BRDX-001 settlement needs attention: worldSeed=1123 family="));
    EXPECT_THAT(warnings()[0], testing::HasSubstr(" supplyPresenting=False impactHold=0.000s "));
}

TEST_F(Battle, EndsInAWinOrADraw) {
    start();
    for (const int winner : {1, TurnController::NO_TEAM}) {
        ASSERT_TRUE(awaitInput());
        // Leaves the shooter 1 point of health, so its own blast is certain to finish it. With the
        // other fighter alive, team 1 wins; with both gone there is no winner.
        fighter(0).ReceiveHazardDamage(99.0f);
        fireAtOwnFeet();
        if (winner != 1) fighter(1).ReceiveHazardDamage(100.0f);
        ASSERT_TRUE(RunUntil([this] { return battle().GetMatch().TurnState() == ETurnState::GameOver; }, 10.0));
        EXPECT_EQ(battle().GetMatch().WinningTeam(), winner);
        RunSeconds(1.0);
        EXPECT_FALSE(battle().Gates().CanOpenWeaponPicker());
        // The second pass plays in the same scene, so the restart has to lead out of the finished
        // game and bring both fighters back.
        battle().RestartMatch();
    }
}

TEST_F(Battle, AmmunitionBuysOneMoreShotOfItsWeapon) {
    start();
    ASSERT_TRUE(awaitInput());
    battle().Shots().GrantAmmo(fighter(0), PrototypeWeapon::Rocket);
    const int drops = battle().GetMatch().HealthDrops()->DroppedCount();
    // The first shot uses the bonus and leaves the turn with team 0; the second is the ordinary
    // shot and passes it to team 1.
    for (const int nextTeam : {0, 1}) {
        fireAtOwnFeet();
        ASSERT_TRUE(awaitInput());
        EXPECT_EQ(activeTeam(), nextTeam);
    }
    EXPECT_THAT(mBanners, ElementsAre("Slug picked up ammo\n+1 Rocket bonus shot", "Slug • Bonus shot\nRocket ready",
                                      "Grub's turn\nRocket ready. Make it count."));
    EXPECT_EQ(battle().GetBattlefield().Terrain().Mask().Revision(), 2);
    // Two shots were fired but the turn changed hands once, so at most one more supply may have
    // come.
    EXPECT_LE(battle().GetMatch().HealthDrops()->DroppedCount(), drops + 1);
}

TEST_F(Battle, TimeRunsOnlyWhenNoPauseIsLeft) {
    start();
    ASSERT_TRUE(awaitInput());
    PressKey(Key::Space);
    ASSERT_TRUE(rocket());
    const Clock& clock = GetRuntime().GetClock();
    bool pauseCard = false;
    int confirmationsClosed = 0;
    battle().Signals().UserPauseChanged.Subscribe([&](bool paused) { pauseCard = paused; });
    battle().Signals().CloseConfirmation.Subscribe([&] { ++confirmationsClosed; });
    const auto send = [this](InputEvent event) { return [this, event] { GetPlatform().Send(event); }; };
    const auto confirm = [this](bool open) { return [this, open] { battle().SetConfirmationOpen(open); }; };
    // Four causes of pause overlap here, and time may run again only when the last is gone. Escape
    // starts the user's pause and the focus is lost; the second Escape ends the user's pause, but
    // the lost focus still holds. The system pause takes over before the focus returns, and the
    // confirmation opens before the system pause ends. Closing it leaves no cause, so only the
    // last step expects 1.
    const std::pair<std::function<void()>, float> steps[] = {
        {send(KeyInput{Key::Escape, true}), 0.0f}, {send(FocusChange{false}), 0.0f},
        {send(KeyInput{Key::Escape, true}), 0.0f}, {send(SystemPauseChange{true}), 0.0f},
        {send(FocusChange{true}), 0.0f},           {confirm(true), 0.0f},
        {send(SystemPauseChange{false}), 0.0f},    {confirm(false), 1.0f},
    };
    for (const auto& [step, timeScale] : steps) {
        step();
        RunFrames();
        // Sampled after a frame has run, so that the step has taken effect. The three frames that
        // follow must then move the rocket or leave it exactly in place.
        const Vec2 flying = rocket()->Position();
        RunFrames(3);
        EXPECT_EQ(clock.TimeScale(), timeScale);
        EXPECT_EQ(rocket()->Position() == flying, timeScale == 0.0f);
    }
    EXPECT_FALSE(pauseCard);

    // Escape first closes an open confirmation, and the pause stays.
    PressKey(Key::Escape);
    EXPECT_TRUE(pauseCard);
    battle().SetConfirmationOpen(true);
    PressKey(Key::Escape);
    EXPECT_EQ(confirmationsClosed, 1);
    EXPECT_TRUE(pauseCard);
    // The test plays the part of the dialog and reports it closed, after which Escape acts on the
    // pause again.
    battle().SetConfirmationOpen(false);
    PressKey(Key::Escape);
    EXPECT_FALSE(pauseCard);
    EXPECT_EQ(clock.TimeScale(), 1.0f);
}

TEST_F(Battle, ADisabledBattleLetsTimeRunAndTheMissileEndItsShot) {
    start();
    ASSERT_TRUE(awaitInput());
    PressKey(Key::Space);
    PressKey(Key::Escape);
    ASSERT_EQ(GetRuntime().GetClock().TimeScale(), 0.0f);

    // Disabling has to lift the pause as well, or time would stand still with nobody left to
    // resume it. The rocket flies on by itself and brings the match to Settling, but handing over
    // the turn takes an enabled battle.
    battle().SetEnabled(false);
    EXPECT_EQ(GetRuntime().GetClock().TimeScale(), 1.0f);
    EXPECT_FALSE(battle().IsPaused());
    ASSERT_TRUE(RunUntil([this] { return !rocket(); }, 10.0));
    EXPECT_EQ(battle().GetMatch().TurnState(), ETurnState::Settling);
    RunSeconds(5.0);
    EXPECT_EQ(activeTeam(), 0) << "the turns wait for the battle";

    battle().SetEnabled(true);
    ASSERT_TRUE(awaitInput());
    EXPECT_EQ(activeTeam(), 1);
}

TEST_F(Battle, RestartAndNewMapLeaveNothingBehindInAnyPhase) {
    start();
    ASSERT_TRUE(awaitInput());
    // Counted when the first turn accepts input. Each pass below returns to that same point, so a
    // higher number would mean that something of the interrupted phase was left behind.
    const std::size_t objects = objectCount();

    enum class Phase { Intro, Delivery, Flight };
    for (const Phase phase : {Phase::Intro, Phase::Delivery, Phase::Flight}) {
        for (const bool restart : {true, false}) {
            const auto label = testing::Message() << static_cast<int>(phase) << (restart ? " restart" : " new map");
            start();
            if (phase == Phase::Delivery) {
                ASSERT_TRUE(RunUntil([this] { return battle().GetMatch().IsSupplyPresenting(); }, 10.0));
            } else if (phase == Phase::Flight) {
                ASSERT_TRUE(awaitInput());
                PressKey(Key::Space);
                ASSERT_TRUE(rocket());
            }
            const Camera& camera = battle().View().GetCamera();
            if (restart) {
                // A restart keeps the map and goes straight to the delivery, without the intro
                // that a new map plays.
                battle().RestartMatch();
                EXPECT_EQ(camera.HalfHeight(), BattleCamera::DEFAULT_CAMERA_SIZE) << label;
                EXPECT_TRUE(battle().GetMatch().IsSupplyPresenting()) << label;
            } else {
                // The new intro shows the whole map.
                battle().Generate(1123);
                EXPECT_GE(camera.HalfHeight(), 24.0f) << label;
                EXPECT_TRUE(battle().IsObjectDropAnimationActive()) << label;
            }
            EXPECT_FALSE(battle().IsObjectDropAnimationActive() && restart) << label;
            EXPECT_EQ(battle().GetBattlefield().Terrain().Mask().Revision(), 0) << label;
            ASSERT_TRUE(awaitInput()) << label;
            EXPECT_EQ(objectCount(), objects) << label;
            EXPECT_EQ(activeTeam(), 0) << label;
            EXPECT_EQ(battle().GetMatch().HealthDrops()->AmmoDroppedCount(), 1) << label;
        }
    }
}

TEST_F(Battle, LeavingAndComingBackLeavesNothingBehind) {
    start();
    ASSERT_TRUE(awaitInput());
    const std::size_t objects = objectCount();
    PressKey(Key::Space);
    PressKey(Key::Escape);
    ASSERT_EQ(GetRuntime().GetClock().TimeScale(), 0.0f);

    // Leaves in the middle of a paused flight. The clock belongs to the runtime and outlives the
    // scene, so a time scale left at 0 would freeze the home scene too.
    GetRuntime().LoadScene(HOME_SCENE);
    RunFrames();
    EXPECT_EQ(GetRuntime().GetClock().TimeScale(), 1.0f);
    EXPECT_FALSE(GetScene().Find<RandomWorldPreview>());
    EXPECT_FALSE(GetScene().FindObject("Generated terrain and objects"));

    start();
    ASSERT_TRUE(awaitInput());
    EXPECT_EQ(objectCount(), objects);
    EXPECT_EQ(battle().GetBattlefield().Terrain().Mask().Revision(), 0);
}

TEST_F(Battle, AFailedNewMapDuringTheIntroSkipsTheDelivery) {
    start();
    // Hiding the panorama of every theme makes Generate fail whichever one seed 5 chooses.
    for (const auto theme : Skyline::THEMES) GetRuntime().GetResources().Hide("Skylines/" + std::string(theme));
    EXPECT_THROW(battle().Generate(5), InvalidOperationError);
    // The failure comes while the intro is still playing, and the battle must not hang there: it
    // accepts input, just without supplies.
    EXPECT_TRUE(awaitInput());
    EXPECT_FALSE(battle().GetMatch().HealthDrops());
}

TEST_F(Battle, AShotLandsAlikeAtEveryFrameRate) {
    std::vector<Vec2> impacts;
    for (const double framesPerSecond : {30.0, 60.0, 144.0}) {
        GetPlatform().SetFrameTime(1.0 / framesPerSecond);
        start();
        ASSERT_TRUE(awaitInput());
        battle().Aim().SetAimAngle(62.0f);
        battle().Aim().SetPowerPercent(58.0f);
        PressKey(Key::Space);
        // Drawn smoothly: once it has left the launcher, each frame the missile moves about as far as its speed takes
        // it in that time. Until the first step it stands still.
        int frame = 0;
        // Compares the position of the drawn object, not that of the physics. At 60 frames per
        // second and a speed of 20, a frame should move it about 0.33 units, give or take a
        // quarter. The rocket is looked up again after each frame because it may have hit
        // something in between.
        for (Vec2 drawn = rocket()->GetObject().Position(); rocket() && rocket()->IsActive(); ++frame) {
            const float expected = Length(rocket()->Velocity()) * static_cast<float>(1.0 / framesPerSecond);
            RunFrames();
            if (!rocket() || !rocket()->IsActive()) break;
            const Vec2 next = rocket()->GetObject().Position();
            if (frame >= 2) {
                EXPECT_NEAR(Distance(next, drawn) / expected, 1.0f, 0.25f) << framesPerSecond;
            }
            drawn = next;
        }
        EXPECT_EQ(battle().GetBattlefield().Terrain().Mask().Revision(), 1) << framesPerSecond;
        impacts.push_back(battle().View().LastImpactPosition());
    }
    // The smoothing of the picture must not reach the physics: the same shot has to end within a
    // thousandth of a unit at all three rates.
    EXPECT_TRUE(IsNear(impacts[0], impacts[1], 1e-3f));
    EXPECT_TRUE(IsNear(impacts[0], impacts[2], 1e-3f));
}

/// As the game itself runs: a failure at the start of a scene leaves the loop, whose caller ends the program.
TEST(BattleStart, MissingArtStopsTheGameWithItsName) {
    // Holds the resource to hide, the second team's character and the expected message. The
    // suburbs are the theme of seed 1123, and the last case chooses Maggot so that its sheet is
    // needed.
    const std::tuple<std::string, CharacterType, std::string> cases[] = {
        {"BattleSkyline", CharacterType::Grub, "Missing battle skyline shader."},
        {"Skylines/suburbs", CharacterType::Grub, "Missing skyline panorama: suburbs"},
        {"Characters/maggot-animation", CharacterType::Maggot, "Missing Maggot sheet: animation"},
    };
    for (const auto& [hidden, second, message] : cases) {
        HeadlessPlatform platform;
        platform.SetUtcTicks(1123);
        Runtime runtime(platform, Runtime::FailurePolicy::LogAndContinue);
        RegisterScenes(runtime);
        runtime.GetResources().Hide(hidden);
        runtime.Persistent<LocalBattleRoster>().Choose(1, second);
        runtime.LoadScene(BATTLE_SCENE);
        // Loading merely requests the scene, and the error comes out of the first Update. It gets
        // through although the runtime is set to log failures and continue.
        EXPECT_THAT([&] { runtime.Update(); }, ThrowsMessage<InvalidOperationError>(StrEq(message)));
    }
}

} // namespace
} // namespace Brindax::Gameplay
