/*
 * Starts a real battle for one move, makes both fighters perform it at the same time, and measures
 * how high and how far each one got. `RunAll` repeats this with a new battle for every move, so
 * that no move begins where another ended, and `IsStuck` judges the collected outcomes of one
 * fighter.
 */
#include "support/FirstMoveTrial.h"

#include "battle/RandomWorldPreview.h"
#include "engine/core/Errors.h"
#include "presentation/SceneNames.h"
#include "support/Driver.h"

#include <algorithm>

namespace Brindax::Gameplay {
namespace {

constexpr double PATIENCE = 60.0;

using enum FirstMoveTrial::Move;

bool isCrawl(FirstMoveTrial::Move move) {
    return move == CrawlLeft || move == CrawlRight;
}

bool isBackflip(FirstMoveTrial::Move move) {
    return move == BackflipLeft || move == BackflipRight;
}

float directionOf(FirstMoveTrial::Move move) {
    return move == JumpLeft || move == BackflipLeft || move == CrawlLeft ? -1.0f : 1.0f;
}

} // namespace

std::array<FirstMoveTrial::Outcome, 2> FirstMoveTrial::Run(int clockSeed, Move move) {
    Driver driver;
    // The clock has to be set before `Start`, which builds the battle from it.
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
        // The peak begins at the starting height, so a fighter that only falls has a lift of 0 and
        // not a negative one.
        top[team] = fighter.Position().y;
        if (!isCrawl(move)) {
            // A touch of the stick turns it, and the jump goes the way it faces.
            fighter.SetMoveInput(directionOf(move), 0.0f);
            fighter.SetMoveInput(0.0f, 0.0f);
            fighter.RequestJump();
        } else if (&fighter == battle.GetMatch().ActiveCombatant()) {
            // The battle steers the fighter whose turn it is by the keys.
            driver.HoldKey(move == CrawlLeft ? Key::A : Key::D);
        } else {
            fighter.SetMoveInput(directionOf(move), 0.0f);
        }
    }
    // Never true, so `RunUntil` runs for its full time and calls this along the way just to record
    // the peaks.
    const auto watchTops = [&] {
        for (int team = 0; team < 2; ++team) top[team] = std::max(top[team], fighters[team]->Position().y);
        return false;
    };
    double seconds = isCrawl(move) ? CRAWL_SECONDS : JUMP_SECONDS;
    if (isBackflip(move)) {
        driver.RunUntil(watchTops, BACKFLIP_TAP_DELAY);
        // The wait before the second tap is part of the trial's time: 0.1 seconds pass here and
        // 2.4 remain, the same 2.5 as for a plain jump.
        seconds -= BACKFLIP_TAP_DELAY;
        for (int team = 0; team < 2; ++team) fighters[team]->RequestJump();
    }
    driver.RunUntil(watchTops, seconds);
    for (int team = 0; team < 2; ++team) {
        const Vec2 start = outcomes[team].Start;
        outcomes[team].Lift = top[team] - start.y;
        // Without a sign, so moves to the left and right are measured against the same limit. This
        // is the distance at the end, not the farthest reached.
        outcomes[team].Across = std::abs(fighters[team]->Position().x - start.x);
    }
    return outcomes;
}

std::array<FirstMoveTrial::Trials, 2> FirstMoveTrial::RunAll(int clockSeed) {
    std::array<Trials, 2> trials;
    for (std::size_t i = 0; i < MOVES.size(); ++i) {
        const auto outcomes = Run(clockSeed, MOVES[i]);
        // `Run` answers by team for one move; this turns it round into a list of moves for each
        // team.
        for (int team = 0; team < 2; ++team) trials[team][i] = outcomes[team];
    }
    return trials;
}

bool FirstMoveTrial::IsStuck(const Trials& trials) {
    return std::ranges::none_of(trials, GotAway);
}

} // namespace Brindax::Gameplay
