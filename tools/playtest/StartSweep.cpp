#include "engine/core/Errors.h"
#include "playtest/Command.h"
#include "support/FirstMoveTrial.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {
namespace {

constexpr float LEAST_LIFT = 0.3f;
constexpr float LEAST_CRAWL = 0.5f;

/// Starts the battle on a row of clock seeds and tries each fighter's jumps and crawls from where it was put. It fails
/// when a fighter can neither jump up nor crawl away either way.
int sweepStarts(Command::Arguments arguments) {
    if (arguments.size() != 2) throw ArgumentError("Name the first clock seed and how many to try.");
    const int first = ParseInteger(arguments[0]);
    const int count = ParseInteger(arguments[1]);
    using enum FirstMoveTrial::Move;
    int stuck = 0;
    for (int seed = first; seed < first + count; ++seed) {
        const auto jumpLeft = FirstMoveTrial::Run(seed, JumpLeft);
        const auto jumpRight = FirstMoveTrial::Run(seed, JumpRight);
        const auto left = FirstMoveTrial::Run(seed, CrawlLeft);
        const auto right = FirstMoveTrial::Run(seed, CrawlRight);
        for (int team = 0; team < 2; ++team) {
            const float lift = std::max(jumpLeft[team].Reach, jumpRight[team].Reach);
            const bool moved =
                lift >= LEAST_LIFT || left[team].Reach >= LEAST_CRAWL || right[team].Reach >= LEAST_CRAWL;
            if (!moved) ++stuck;
            const FirstMoveTrial::Outcome& start = jumpLeft[team];
            fmt::print("seed={} team={} at=({:.2f},{:.2f}) grounded={} lift={:.2f} left={:.2f} right={:.2f}{}\n", seed,
                       team, start.Start.x, start.Start.y, start.Grounded, lift, left[team].Reach, right[team].Reach,
                       moved ? "" : " STUCK");
        }
    }
    fmt::print("seeds={} stuck={}\n", count, stuck);
    return stuck == 0 ? 0 : 1;
}

const Command START_SWEEP("first-moves", "FIRST COUNT", sweepStarts);

} // namespace
} // namespace Brindax::Gameplay
