/*
 * Runs the fling trial on one map of each shape family, prints a line of figures per family and
 * one for the total, and turns the total into an exit status. The number of throws comes from the
 * optional argument and is shared out evenly among the maps.
 */
#include "app/WorldLibraryLoader.h"
#include "playtest/Command.h"
#include "support/FlingTrial.h"
#include "support/TestEngine.h"
#include "worldgen/RandomWorldGenerator.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {
namespace {

void print(std::string_view name, const FlingFigures& figures) {
    fmt::print("{:<20} throws={:>4} drowned={:>3} onAnother={:>3} stepsInsideGround={} unsettled={} "
               "longestSettling={:.2f}s largestCreep={:.4f}\n",
               name, figures.Throws, figures.Drowned, figures.RestingOnAnother, figures.StepsInsideGround,
               figures.Unsettled, figures.LongestSettling, figures.LargestCreep);
}

/// Throws fighters about cratered maps of every family, and tells how they came to rest.
int fling(Command::Arguments arguments) {
    const int throws = arguments.empty() ? 1000 : ParseInteger(arguments[0]);
    TestEngine engine;
    const RandomWorldLibrary library = LoadWorldLibrary(engine.GetRuntime().GetResources());
    const std::vector<int> seeds = FlingTrial::SeedsOfEveryFamily(library);
    // Rounds up, so at least the requested number is thrown: 1000 throws over 7 maps make 143
    // each, 1001 in all.
    const int perMap = (throws + int(seeds.size()) - 1) / int(seeds.size());

    FlingFigures total;
    for (std::size_t family = 0; family < seeds.size(); ++family) {
        const FlingFigures figures = FlingTrial::Run(library, seeds[family], perMap, seeds[family]);
        // The seeds must be in the order of the family names, as one index serves both.
        print(RandomWorldGenerator::SHAPE_FAMILIES[family], figures);
        total += figures;
    }
    print("all", total);
    // Drowned fighters and those resting on another are printed but don't fail the run.
    const bool held = total.StepsInsideGround == 0 && total.Unsettled == 0 && total.LargestCreep < 0.05f;
    return held ? 0 : 1;
}

const Command FLING("fling", "[THROWS]", fling);

} // namespace
} // namespace Brindax::Gameplay
