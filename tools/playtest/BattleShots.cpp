#include "battle/RandomWorldPreview.h"
#include "playtest/Shots.h"
#include "presentation/SceneNames.h"
#include "supply/HealthDropController.h"

#include <fmt/core.h>

#include <set>

namespace Brindax::Gameplay {

namespace {

constexpr double PATIENCE = 40.0;

RandomWorldPreview& startBattle(Studio& studio) {
    studio.GetPlatform().SetUtcTicks(1123);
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
    studio.RunSeconds(0.4);
    studio.Shoot("battle-crater");

    // A health airplane, called in without waiting for its turn.
    studio.RunUntil([&] { return battle.Gates().CanAcceptBattleInput(); }, PATIENCE);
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
    look(studio, battle, {33.75f, 20.0f}, 70.0f, "battle-view-zoomed-out");
    look(studio, battle, {33.75f, 110.0f}, 14.0f, "battle-view-far-above");
    look(studio, battle, {-60.0f, 12.0f}, 14.0f, "battle-view-left");
    look(studio, battle, {140.0f, 30.0f}, 24.0f, "battle-view-right");
    look(studio, battle, {-150.0f, 20.0f}, 70.0f, "battle-view-far-left-zoomed-out");
    look(studio, battle, {20.0f, 3.0f}, 6.0f, "battle-view-closest");
}

/// Every panorama and every weather overlay, in the whole-map view of the maps that first show them.
void shootBackdrops(Studio& studio) {
    RandomWorldPreview& battle = startBattle(studio);
    std::set<std::string> seen;
    for (int seed = 1; seed < 200 && seen.size() < 12; ++seed) {
        battle.Generate(seed);
        const std::string theme(battle.SkylineTheme());
        const auto& layers = battle.World().Layers;
        const std::string& weather = std::ranges::find(layers, WorldLayerRole::Weather, &WorldLayerArt::Role)->Id;
        if (!seen.insert(theme).second && !seen.insert(weather).second) continue;
        seen.insert(weather);
        studio.RunUntil([&] { return battle.Gates().CanAcceptBattleInput(); }, PATIENCE);
        look(studio, battle, {33.75f, 20.0f}, 24.0f, fmt::format("battle-backdrop-{}-{}", theme, weather));
    }
}

const ShotGroup MATCH("battle", shootMatch);
const ShotGroup VIEWS("battle-views", shootViews);
const ShotGroup BACKDROPS("battle-backdrops", shootBackdrops);

} // namespace

} // namespace Brindax::Gameplay
