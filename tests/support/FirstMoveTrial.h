#pragma once

#include "Gameplay.h"

#include <array>

namespace Brindax::Gameplay {

/// A fresh battle on a clock seed, in which both fighters try one way of moving off from where the battle put them.
class FirstMoveTrial {
public:
    enum class Move { JumpLeft, JumpRight, BackflipLeft, BackflipRight, CrawlLeft, CrawlRight };
    static constexpr std::array MOVES{Move::JumpLeft,      Move::JumpRight, Move::BackflipLeft,
                                      Move::BackflipRight, Move::CrawlLeft, Move::CrawlRight};

    struct Outcome {
        bool Grounded = false;
        Vec2 Start{0.0f};
        /// The highest the move took it above its start, within the trial's time.
        float Lift = 0.0f;
        /// How far across from its start it is when the trial's time is up.
        float Across = 0.0f;
    };

    /// A crawl is tried for a second; a jump or a backflip until it has landed.
    static constexpr double CRAWL_SECONDS = 1.0;
    static constexpr double JUMP_SECONDS = 2.5;
    /// After take-off, while the jump still rises: where the player's second tap comes.
    static constexpr double BACKFLIP_TAP_DELAY = 0.1;

    /// A fighter has got away once a move lifts it this much or takes it this far across.
    static constexpr float LEAST_LIFT = 0.3f;
    static constexpr float LEAST_ACROSS = 0.5f;

    /// Index: team. Fails when the battle never takes input.
    static std::array<Outcome, 2> Run(int clockSeed, Move move);

    /// One fighter's outcomes of every move of `MOVES`, in that order.
    using Trials = std::array<Outcome, MOVES.size()>;
    /// Both fighters through every move. Index: team.
    static std::array<Trials, 2> RunAll(int clockSeed);

    static bool GotAway(const Outcome& outcome) { return outcome.Lift >= LEAST_LIFT || outcome.Across >= LEAST_ACROSS; }
    /// No move of all gets the fighter away.
    static bool IsStuck(const Trials& trials);
};

} // namespace Brindax::Gameplay
