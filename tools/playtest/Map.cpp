/*
 * Generates the map of each seed named on the command line and prints one line of figures for it.
 * The world library is loaded once, through a test engine, and serves all the seeds in turn.
 */
#include "app/WorldLibraryLoader.h"
#include "engine/core/Errors.h"
#include "playtest/Command.h"
#include "support/TestEngine.h"
#include "worldgen/RandomWorldGenerator.h"

#include <fmt/core.h>

#include <numeric>

namespace Brindax::Gameplay {

namespace {

int describeMaps(Command::Arguments seeds) {
    if (seeds.empty()) throw ArgumentError("Name at least one seed.");
    TestEngine engine;
    const RandomWorldLibrary library = LoadWorldLibrary(engine.GetRuntime().GetResources());
    for (const std::string_view seed : seeds) {
        const GeneratedWorld world = RandomWorldGenerator::Generate(library, ParseInteger(seed));
        // `ground` counts the cells whose solidity is 1 and `heights` is the sum of the surface
        // heights.
        fmt::print("seed={} family={} ground={} heights={} objects={}\n", world.Seed,
                   RandomWorldGenerator::FamilyIndexOf(world), std::ranges::count(world.GroundSolidity, 1),
                   std::reduce(world.SurfaceHeights.begin(), world.SurfaceHeights.end()), world.Objects.size());
    }
    return 0;
}

const Command MAP("map", "SEED...", describeMaps);

} // namespace

} // namespace Brindax::Gameplay
