#include "battle/RandomWorldPreview.h"
#include "playtest/Shots.h"
#include "presentation/SceneNames.h"

namespace Brindax::Gameplay {

namespace {

void shootBattle(Studio& studio) {
    constexpr double PATIENCE = 40.0;
    studio.GetPlatform().SetUtcTicks(1123);
    studio.Start(BATTLE_SCENE);
    auto& battle = *studio.GetScene().Find<RandomWorldPreview>();
    studio.RunSeconds(1.0);
    studio.Shoot("battle-intro");
    studio.RunSeconds(3.0);
    studio.Shoot("battle-delivery");
    studio.RunUntil([&] { return battle.Gates().CanAcceptBattleInput(); }, PATIENCE);
    studio.Shoot("battle-aiming");

    battle.Aim().SetAimAngle(70.0f);
    battle.Aim().SetPowerPercent(25.0f);
    studio.PressKey(Key::Space);
    studio.RunSeconds(0.4);
    studio.Shoot("battle-smoke-trail");
    studio.RunUntil([&] { return battle.Effects().CurrentExplosion() != nullptr; }, PATIENCE);
    studio.RunSeconds(0.2);
    studio.Shoot("battle-explosion");
}

const ShotGroup BATTLE("battle", shootBattle);

} // namespace

} // namespace Brindax::Gameplay
