#include "battle/RandomWorldPreview.h"
#include "playtest/Shots.h"
#include "presentation/SceneNames.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {
namespace {

/// Clock seeds whose maps once put a fighter where it could not move, or get away but by a backflip, and which
/// fighter that was.
constexpr std::pair<int, int> TIGHT_STARTS[]{
    {19, 0},   {42, 0},   {86, 0},    {58, 1},     {69, 1},      {418, 1},     {482, 0},       {482, 1},
    {5111, 0}, {5181, 1}, {20722, 1}, {777477, 0}, {2000229, 0}, {2000904, 1}, {600000525, 0}, {1100001220, 1}};
constexpr float CLOSE_HALF_HEIGHT = 2.5f;

/// Each of those fighters close up, where the battle put it, once the battle takes input.
void shootStarts(Studio& studio) {
    for (const auto& [seed, team] : TIGHT_STARTS) {
        studio.GetPlatform().SetUtcTicks(seed);
        studio.Start(BATTLE_SCENE);
        auto& battle = *studio.GetScene().Find<RandomWorldPreview>();
        studio.RunUntil([&] { return battle.Gates().CanAcceptBattleInput(); }, 60.0);
        battle.View().Fit();
        Camera& camera = battle.View().GetCamera();
        camera.SetPosition(battle.GetMatch().Combatants()[team]->Position());
        camera.SetHalfHeight(CLOSE_HALF_HEIGHT);
        studio.RunFrames();
        studio.Shoot(fmt::format("start-seed-{}-team-{}", seed, team));
    }
}

const ShotGroup STARTS("starts", shootStarts);

} // namespace
} // namespace Brindax::Gameplay
