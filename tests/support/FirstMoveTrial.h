#pragma once

#include "Gameplay.h"

#include <array>

namespace Brindax::Gameplay {

/// A fresh battle on a clock seed, in which both fighters try one way of moving off from where the battle put them.
class FirstMoveTrial {
public:
    enum class Move { JumpLeft, JumpRight, CrawlLeft, CrawlRight };

    struct Outcome {
        bool Grounded = false;
        Vec2 Start{0.0f};
        /// How high a jump took it, or how far a crawl did, within the trial's time.
        float Reach = 0.0f;
    };

    static constexpr double SECONDS = 1.0;

    /// Index: team. Fails when the battle never takes input.
    static std::array<Outcome, 2> Run(int clockSeed, Move move);
};

} // namespace Brindax::Gameplay
