#include "engine/core/Errors.h"
#include "playtest/Command.h"
#include "support/FirstMoveTrial.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {
namespace {

constexpr std::array MOVE_NAMES{"jump-left", "jump-right", "flip-left", "flip-right", "crawl-left", "crawl-right"};
static_assert(MOVE_NAMES.size() == FirstMoveTrial::MOVES.size());

/// Only a backflip gets it away: a plain jump and a crawl either way do not.
bool onlyBackflipFrees(const FirstMoveTrial::Trials& trials) {
    using enum FirstMoveTrial::Move;
    bool plainFrees = false;
    for (std::size_t i = 0; i < trials.size(); ++i) {
        const auto move = FirstMoveTrial::MOVES[i];
        if (move != BackflipLeft && move != BackflipRight) plainFrees |= FirstMoveTrial::GotAway(trials[i]);
    }
    return !plainFrees && !FirstMoveTrial::IsStuck(trials);
}

/// Starts the battle on a row of clock seeds and tries each fighter's jumps, backflips and crawls from where it was
/// put. It fails when a fighter can neither rise nor get across by any of them.
int sweepStarts(Command::Arguments arguments) {
    if (arguments.size() != 2) throw ArgumentError("Name the first clock seed and how many to try.");
    const int first = ParseInteger(arguments[0]);
    const int count = ParseInteger(arguments[1]);
    int stuck = 0;
    int backflipOnly = 0;
    for (int seed = first; seed < first + count; ++seed) {
        const auto trials = FirstMoveTrial::RunAll(seed);
        for (int team = 0; team < 2; ++team) {
            const FirstMoveTrial::Trials& fighter = trials[team];
            std::string moves;
            for (std::size_t i = 0; i < fighter.size(); ++i)
                moves += fmt::format(" {}={:.2f}/{:.2f}", MOVE_NAMES[i], fighter[i].Lift, fighter[i].Across);
            const bool isStuck = FirstMoveTrial::IsStuck(fighter);
            const bool flipOnly = onlyBackflipFrees(fighter);
            stuck += isStuck;
            backflipOnly += flipOnly;
            fmt::print("seed={} team={} at=({:.2f},{:.2f}) grounded={}{}{}\n", seed, team, fighter[0].Start.x,
                       fighter[0].Start.y, fighter[0].Grounded, moves,
                       isStuck ? " STUCK" : (flipOnly ? " FLIP-ONLY" : ""));
        }
    }
    fmt::print("seeds={} stuck={} backflip-only={}\n", count, stuck, backflipOnly);
    return stuck == 0 ? 0 : 1;
}

const Command START_SWEEP("first-moves", "FIRST COUNT", sweepStarts);

} // namespace
} // namespace Brindax::Gameplay
