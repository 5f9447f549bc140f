#include "support/FirstMoveTrial.h"

#include <gtest/gtest.h>

namespace Brindax::Gameplay {

// Clock seeds whose maps once dropped a fighter where it hung between two steep sides, or lay pinned on ground too
// steep to stand on, and could neither jump nor crawl. Each now stands, and one way or the other a jump lifts it.
TEST(Footing, EveryFighterStandsWhereTheBattlePutsItAndCanJumpAway) {
    using enum FirstMoveTrial::Move;
    for (const int seed : {19, 42, 58, 69, 86, 118, 418, 470, 482}) {
        SCOPED_TRACE(testing::Message() << "clock seed " << seed);
        const auto left = FirstMoveTrial::Run(seed, JumpLeft);
        const auto right = FirstMoveTrial::Run(seed, JumpRight);
        for (int team = 0; team < 2; ++team) {
            EXPECT_TRUE(left[team].Grounded) << "team " << team;
            EXPECT_GT(std::max(left[team].Lift, right[team].Lift), 0.4f) << "team " << team;
        }
    }
}

// Clock seeds whose maps once dropped a fighter onto the flank of a round object, from which it slid down into the
// notch against the next object or the slope, or else straight into such a notch: every jump struck an overhang and
// the crawl had no room, and only a backflip got it out, if anything did. Each now starts beside the notch; the last
// slid on into one that its start did not foresee, and is dropped again beside it once it rests there.
TEST(Footing, AFighterThatCouldNotJumpOrCrawlOutOfItsStartNowGetsAway) {
    using enum FirstMoveTrial::Move;
    for (const auto& [seed, team] : {std::pair(5181, 1), std::pair(20722, 1), std::pair(777477, 0),
                                     std::pair(2000904, 1), std::pair(600000525, 0), std::pair(1100001220, 1)}) {
        SCOPED_TRACE(testing::Message() << "clock seed " << seed << ", team " << team);
        bool away = false;
        for (const auto move : {JumpLeft, JumpRight, CrawlLeft, CrawlRight})
            away = away || FirstMoveTrial::GotAway(FirstMoveTrial::Run(seed, move)[team]);
        EXPECT_TRUE(away);
    }
}

} // namespace Brindax::Gameplay
