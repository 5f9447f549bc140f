/*
 * Plays scripted battles in a Studio and takes named pictures at chosen moments. The scripts start
 * the battle scene with fixed ticks, wait on the state of the match, and then let a short span
 * pass so that the wanted moment is on screen. Two groups are played through the keyboard alone:
 * KeyboardPlayers runs a match turn by turn, aiming by the trajectory preview, and the drowning
 * group crawls a fighter into the sea. The others also set the aim, the camera or the map
 * directly.
 */
#include "battle/RandomWorldPreview.h"
#include "battle/hud/MissileTrajectoryPreview.h"
#include "engine/render/SpriteRenderer.h"
#include "playtest/Shots.h"
#include "presentation/SceneNames.h"
#include "supply/HealthDropController.h"
#include "weapons/RocketProjectile.h"

#include <fmt/core.h>

#include <set>

namespace Brindax::Gameplay {

namespace {

// The longest that a single wait may take. PlayTurn gives up when its first wait runs out; the
// other scripts go on and take their pictures anyway.
constexpr double PATIENCE = 40.0;

// The ticks decide which map comes up, so they are set before the scene starts.
RandomWorldPreview& startBattle(Studio& studio, int ticks = 1123) {
    studio.GetPlatform().SetUtcTicks(ticks);
    studio.Start(BATTLE_SCENE);
    return *studio.GetScene().Find<RandomWorldPreview>();
}

/// Holds the camera where it is put, as the field tools' pan does.
void look(Studio& studio, RandomWorldPreview& battle, Vec2 position, float halfHeight, std::string_view name) {
    battle.View().Fit();
    Camera& camera = battle.View().GetCamera();
    camera.SetPosition(position);
    camera.SetHalfHeight(halfHeight);
    studio.RunFrames();
    studio.Shoot(name);
}

void shootMatch(Studio& studio) {
    RandomWorldPreview& battle = startBattle(studio);
    studio.RunSeconds(1.0);
    studio.Shoot("battle-intro");
    // The later spans count on from here: the release is shot 2.6 seconds after the delivery
    // begins.
    studio.RunUntil([&] { return battle.GetMatch().IsSupplyPresenting(); }, PATIENCE);
    studio.RunSeconds(1.0);
    studio.Shoot("battle-delivery-ammo");
    studio.RunSeconds(1.6);
    studio.Shoot("battle-delivery-ammo-release");
    studio.RunUntil([&] { return battle.Gates().CanAcceptBattleInput(); }, PATIENCE);
    studio.Shoot("battle-aiming");

    battle.Aim().SetAimAngle(70.0f);
    battle.Aim().SetPowerPercent(25.0f);
    studio.PressKey(Key::Space);
    studio.RunSeconds(0.4);
    studio.Shoot("battle-smoke-trail");
    studio.RunUntil([&] { return battle.Effects().CurrentExplosion() != nullptr; }, PATIENCE);
    studio.RunSeconds(0.1);
    studio.Shoot("battle-explosion");
    // The smoke fading where the rocket came from, as close as the zoom goes.
    Camera& camera = battle.View().GetCamera();
    // Kept because Zoom changes it; the crater is then shot at the framing used before the
    // close-up.
    const float halfHeight = camera.HalfHeight();
    battle.View().Zoom(0.0f);
    studio.RunSeconds(0.2);
    studio.Shoot("battle-smoke-after-impact");
    camera.SetHalfHeight(halfHeight);
    studio.RunSeconds(1.3);
    studio.Shoot("battle-crater");

    // A health airplane, called in without waiting for its turn.
    studio.RunUntil([&] { return battle.Gates().CanAcceptBattleInput(); }, PATIENCE);
    // No frames pass in the loop below: each call counts as one turn gone by, until one of them
    // starts a delivery.
    HealthDropController& drops = *battle.GetMatch().HealthDrops();
    while (!drops.IsPresenting()) drops.TurnAdvanced();
    studio.RunSeconds(1.2);
    studio.Shoot("battle-delivery-health");
    studio.RunSeconds(1.2);
    studio.Shoot("battle-delivery-health-release");
}

void shootViews(Studio& studio) {
    RandomWorldPreview& battle = startBattle(studio);
    studio.RunUntil([&] { return battle.Gates().CanAcceptBattleInput(); }, PATIENCE);
    // 33.75 is the middle of the map, which is 67.5 units wide. The four views after this one look
    // above the map and past its sides.
    look(studio, battle, {33.75f, 20.0f}, 70.0f, "battle-view-zoomed-out");
    look(studio, battle, {33.75f, 110.0f}, 14.0f, "battle-view-far-above");
    look(studio, battle, {-60.0f, 12.0f}, 14.0f, "battle-view-left");
    look(studio, battle, {140.0f, 30.0f}, 24.0f, "battle-view-right");
    look(studio, battle, {-150.0f, 20.0f}, 70.0f, "battle-view-far-left-zoomed-out");
    look(studio, battle, {20.0f, 3.0f}, 6.0f, "battle-view-closest");

    // The panorama under hue shifts that no seed may happen to give the shots above.
    Material& skyline = *studio.GetScene().FindObject("Battle skyline")->Find<SpriteRenderer>()->GetMaterial();
    // This comes last, because nothing here sets the hue back and look changes only the camera.
    for (const float hue : {0.25f, 0.5f, 0.75f}) {
        skyline.SetFloat("_HueShift", hue);
        look(studio, battle, {-40.0f, 16.0f}, 18.0f, fmt::format("battle-view-hue-{:.2f}", hue));
    }
}

/// Every panorama and every weather overlay, in the whole-map view of the maps that first show them.
void shootBackdrops(Studio& studio) {
    RandomWorldPreview& battle = startBattle(studio);
    // Themes and weathers share one set, which is full at 12: eight panoramas and four overlays.
    std::set<std::string> seen;
    for (int seed = 1; seed < 200 && seen.size() < 12; ++seed) {
        battle.Generate(seed);
        const std::string theme(battle.SkylineTheme());
        const auto& layers = battle.World().Layers;
        const std::string& weather = std::ranges::find(layers, WorldLayerRole::Weather, &WorldLayerArt::Role)->Id;
        // Skips a map only when both its theme and its weather were seen before. A new theme cuts
        // the test short before the weather is entered, which is why the next line enters it.
        if (!seen.insert(theme).second && !seen.insert(weather).second) continue;
        seen.insert(weather);
        studio.RunUntil([&] { return battle.Gates().CanAcceptBattleInput(); }, PATIENCE);
        look(studio, battle, {33.75f, 20.0f}, 24.0f, fmt::format("battle-backdrop-{}-{}", theme, weather));
    }
}

/// Two players at one keyboard. Each crawls to an ammunition crate within reach, turns the aim to 60 degrees
/// toward the other, and holds Up or Down until the aiming aid's end passes the other fighter.
class KeyboardPlayers {
public:
    KeyboardPlayers(Studio& studio, RandomWorldPreview& battle) : mStudio(studio), mBattle(battle) {}

    /// Plays one turn or bonus shot, and tells whether the match goes on.
    bool PlayTurn() {
        // The condition also gives watch its chance at each check, so a health delivery that
        // arrives between turns gets its picture.
        const auto ready = [this] {
            watch();
            return mBattle.Gates().CanAcceptBattleInput() || isOver();
        };
        if (!mStudio.RunUntil(ready, PATIENCE) || isOver()) return false;
        SlugController& shooter = *mBattle.GetMatch().ActiveCombatant();
        crawlToCrate(shooter);
        // The turn may end during the crawl. No shot is counted then, and the next call waits for
        // whoever is up.
        if (!mBattle.Gates().CanAcceptBattleInput()) return !isOver();

        // Teams are numbered 0 and 1 and double as indices, so 1 minus the team is the other
        // fighter.
        const SlugController& rival = *mBattle.GetMatch().Combatants()[1 - shooter.Team()];
        const float direction = rival.Position().x > shooter.Position().x ? 1.0f : -1.0f;
        // 120 degrees is 60 mirrored about the vertical.
        turnAimTo(direction > 0.0f ? 60.0f : 120.0f);
        aimWithTheAid(rival, direction);

        mStudio.PressKey(Key::Space);
        // Follows the rocket while it exists, so the last position seen is kept when it is gone.
        // If no rocket is ever found, this stays at the shooter.
        Vec2 landed = shooter.Position();
        mStudio.RunUntil(
            [&] {
                if (const auto* rocket = mStudio.GetScene().Find<RocketProjectile>()) landed = rocket->Position();
                return mBattle.GetMatch().TurnState() != ETurnState::ProjectileFlight;
            },
            PATIENCE);
        ++mShots;
        fmt::print("shot {}: team {} at {:.0f} degrees and {:.0f} percent fell at ({:.1f}, {:.1f}); health {:.0f} and "
                   "{:.0f}\n",
                   mShots, shooter.Team(), mBattle.Aim().AimAngle(), mBattle.Aim().PowerPercent(), landed.x, landed.y,
                   mBattle.GetMatch().Combatants()[0]->Health(), mBattle.GetMatch().Combatants()[1]->Health());
        return !isOver();
    }

    int Shots() const { return mShots; }

private:
    /// Takes a picture of the first health delivery as its crate falls.
    void watch() {
        const HealthDropController* drops = mBattle.GetMatch().HealthDrops();
        // Nothing happens until a delivery is under way and has dropped something, nor ever again
        // after the first picture.
        if (mbHealthShown || !drops || !drops->IsPresenting() || drops->DroppedCount() == 0) return;
        if (!mStudio.GetScene().FindObject("Health supply box")) return;
        mbHealthShown = true;
        mStudio.RunSeconds(0.6);
        mStudio.Shoot("battle-match-health-crate");
    }

    void aimWithTheAid(const SlugController& rival, float direction) {
        // The direction makes "past the rival" positive on either side: shooting left at a rival
        // at x 20, an impact at x 15 gives (15 - 20) * -1 = 5.
        const auto beyond = [&] { return (mBattle.Trajectory().Impact().x - rival.Position().x) * direction > 0.0f; };
        // Lets the preview follow the angle just set before it is first read.
        mStudio.RunFrames(2);
        const bool wasBeyond = beyond();
        // An aim that carries too far needs less power, and one that falls short needs more. The
        // key is held until the impact crosses to the rival's other side; the ends of the power
        // range stop it too, for a rival out of reach.
        const Key key = wasBeyond ? Key::Down : Key::Up;
        mStudio.HoldKey(key);
        mStudio.RunUntil(
            [&] {
                const float power = mBattle.Aim().PowerPercent();
                return beyond() != wasBeyond || power <= 0.0f || power >= 100.0f;
            },
            5.0);
        mStudio.ReleaseKey(key);
    }

    bool isOver() { return mBattle.GetMatch().TurnState() == ETurnState::GameOver; }

    void crawlToCrate(const SlugController& shooter) {
        constexpr float REACH = 25.0f;
        // Looked up anew at each use, since the crate leaves the scene once collected. A null
        // result therefore ends the crawl and counts as collected.
        const auto crate = [this]() -> Object* { return mStudio.GetScene().FindObject("Ammo supply box"); };
        if (!crate() || std::abs(crate()->Position().x - shooter.Position().x) > REACH) return;
        const Key toward = crate()->Position().x > shooter.Position().x ? Key::D : Key::A;
        mStudio.HoldKey(toward);
        // Jumps where the ground is too steep to crawl up.
        for (int step = 0; step < 40 && crate(); ++step) {
            const float before = shooter.Position().x;
            mStudio.RunSeconds(0.25);
            // Less than 0.1 units in a quarter second counts as stuck, but a fighter in the air is
            // left alone. Forty such steps limit the crawl to about ten seconds.
            if (std::abs(shooter.Position().x - before) < 0.1f && shooter.IsGrounded()) mStudio.PressKey(Key::J);
        }
        mStudio.ReleaseKey(toward);
        fmt::print("team {} crawled to the ammunition crate: {} at x {:.1f}\n", shooter.Team(),
                   crate() ? "missed" : "collected", shooter.Position().x);
    }

    void turnAimTo(float degrees) {
        // Takes the shorter way round, between -180 and 180 degrees. From 350 to 60 the difference
        // of -290 becomes 70, so Right is held for 70 / 55, or about 1.3 seconds.
        const float turn = Repeat(degrees - mBattle.Aim().AimAngle() + 180.0f, 360.0f) - 180.0f;
        hold(turn > 0.0f ? Key::Right : Key::Left, std::abs(turn) / 55.0f);
    }

    void hold(Key key, float seconds) {
        if (seconds < 0.01f) return;
        mStudio.HoldKey(key);
        mStudio.RunSeconds(seconds - mStudio.GetRuntime().GetClock().UnscaledDeltaTime());
        mStudio.ReleaseKey(key);
    }

    Studio& mStudio;
    RandomWorldPreview& mBattle;
    int mShots = 0;
    bool mbHealthShown = false;
};

void shootMatchByKeyboard(Studio& studio) {
    constexpr int MOST_SHOTS = 60;
    // On this map the second team crawls to the ammunition crate, and wins with its bonus shot's help.
    constexpr int TICKS = 2;
    RandomWorldPreview& battle = startBattle(studio, TICKS);
    KeyboardPlayers players(studio, battle);
    while (players.Shots() < MOST_SHOTS && players.PlayTurn()) {
        // The second Escape closes the pause again, so that the next turn can be waited for.
        if (players.Shots() == 3) {
            studio.PressKey(Key::Escape);
            studio.RunSeconds(1.0);
            studio.Shoot("battle-match-paused");
            studio.PressKey(Key::Escape);
        }
    }
    studio.RunSeconds(1.0);
    battle.View().Fit();
    studio.RunFrames();
    studio.Shoot("battle-match-over");
    fmt::print("after {} shots: winner {}\n", players.Shots(), battle.GetMatch().WinningTeam());
}

/// The first fighter crawls and hops down into the sea, on a map where nothing stops it.
void shootDrowning(Studio& studio) {
    constexpr int TICKS = 5;
    RandomWorldPreview& battle = startBattle(studio, TICKS);
    studio.RunUntil([&] { return battle.Gates().CanAcceptBattleInput(); }, PATIENCE);
    const SlugController& fighter = *battle.GetMatch().Combatants()[0];
    studio.HoldKey(Key::A);
    const auto afloat = [&] { return fighter.Position().y > GeneratedWorld::WaterSurfaceHeight + 1.2f; };
    for (int step = 0; step < 60 && afloat(); ++step) {
        const float before = fighter.Position().x;
        // Ends the step early once the fighter is down at the water, so the picture does not come
        // up to a quarter second late.
        studio.RunUntil([&] { return !afloat(); }, 0.25);
        // A fighter that still moves or is in the air needs no jump; only one stuck on the ground
        // goes on to the backflip.
        if (std::abs(fighter.Position().x - before) > 0.1f || !fighter.IsGrounded()) continue;
        // Twice, for a backflip over the ledge.
        studio.PressKey(Key::J);
        studio.RunFrames(3);
        studio.PressKey(Key::J);
    }
    studio.ReleaseKey(Key::A);
    studio.Shoot("battle-drowning");
    studio.RunUntil([&] { return battle.GetMatch().TurnState() == ETurnState::GameOver; }, PATIENCE);
    studio.RunSeconds(1.0);
    studio.Shoot("battle-drowning-over");
    fmt::print("drowned: {}, winner {}\n", !fighter.IsAlive(), battle.GetMatch().WinningTeam());
}

// The functions above are reached only through these objects, which pair each with its group's
// name.
const ShotGroup MATCH("battle", shootMatch);
const ShotGroup VIEWS("battle-views", shootViews);
const ShotGroup BACKDROPS("battle-backdrops", shootBackdrops);
const ShotGroup KEYBOARD_MATCH("battle-match", shootMatchByKeyboard);
const ShotGroup DROWNING("battle-drowning", shootDrowning);

} // namespace

} // namespace Brindax::Gameplay
