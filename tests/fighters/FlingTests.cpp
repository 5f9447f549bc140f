#include "app/WorldLibraryLoader.h"
#include "support/FlingTrial.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace Brindax::Gameplay {
namespace {

// A volley over a cratered map of each family; `playtest fling` throws a thousand.
TEST(Fling, ThrownFightersComeToRestOnTheGroundOrDrown) {
    TestEngine engine;
    const RandomWorldLibrary library = LoadWorldLibrary(engine.GetRuntime().GetResources());
    FlingFigures total;
    for (const int seed : FlingTrial::SeedsOfEveryFamily(library)) {
        total += FlingTrial::Run(library, seed, FlingTrial::VOLLEY, seed);
    }
    EXPECT_EQ(total.Throws, 100);
    EXPECT_EQ(total.StepsInsideGround, 0);
    EXPECT_EQ(total.Unsettled, 0);
    EXPECT_LE(total.LongestSettling, FlingTrial::SETTLING_LIMIT);
    EXPECT_LT(total.LargestCreep, 0.05f);
    EXPECT_GT(total.RestingOnAnother, 0);
}

} // namespace
} // namespace Brindax::Gameplay
