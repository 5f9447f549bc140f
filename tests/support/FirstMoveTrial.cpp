#include "support/FirstMoveTrial.h"

#include "battle/RandomWorldPreview.h"
#include "engine/core/Errors.h"
#include "presentation/SceneNames.h"
#include "support/Driver.h"

namespace Brindax::Gameplay {
namespace {

constexpr double PATIENCE = 60.0;

bool isJump(FirstMoveTrial::Move move) {
    return move == FirstMoveTrial::Move::JumpLeft || move == FirstMoveTrial::Move::JumpRight;
}

float directionOf(FirstMoveTrial::Move move) {
    return move == FirstMoveTrial::Move::JumpLeft || move == FirstMoveTrial::Move::CrawlLeft ? -1.0f : 1.0f;
}

} // namespace

std::array<FirstMoveTrial::Outcome, 2> FirstMoveTrial::Run(int clockSeed, Move move) {
    Driver driver;
    driver.GetPlatform().SetUtcTicks(clockSeed);
    driver.Start(BATTLE_SCENE);
    auto& battle = *driver.GetScene().Find<RandomWorldPreview>();
    if (!driver.RunUntil([&] { return battle.Gates().CanAcceptBattleInput(); }, PATIENCE))
        throw InvalidOperationError("The battle never took input.");
    driver.RunFrames();

    const auto& fighters = battle.GetMatch().Combatants();
    std::array<Outcome, 2> outcomes;
    std::array<float, 2> top;
    for (int team = 0; team < 2; ++team) {
        SlugController& fighter = *fighters[team];
        outcomes[team].Grounded = fighter.IsGrounded();
        outcomes[team].Start = fighter.Position();
        top[team] = fighter.Position().y;
        if (isJump(move)) {
            // A touch of the stick turns it, and the jump goes the way it faces.
            fighter.SetMoveInput(directionOf(move), 0.0f);
            fighter.SetMoveInput(0.0f, 0.0f);
            fighter.RequestJump();
        } else if (&fighter == battle.GetMatch().ActiveCombatant()) {
            // The battle steers the fighter whose turn it is by the keys.
            driver.HoldKey(move == Move::CrawlLeft ? Key::A : Key::D);
        } else {
            fighter.SetMoveInput(directionOf(move), 0.0f);
        }
    }
    driver.RunUntil(
        [&] {
            for (int team = 0; team < 2; ++team) top[team] = std::max(top[team], fighters[team]->Position().y);
            return false;
        },
        SECONDS);
    for (int team = 0; team < 2; ++team) {
        const Vec2 start = outcomes[team].Start;
        outcomes[team].Reach = isJump(move) ? top[team] - start.y : std::abs(fighters[team]->Position().x - start.x);
    }
    return outcomes;
}

} // namespace Brindax::Gameplay
