/*
 * Generates maps for many seeds on a few threads at once, then prints the failures, the tallies
 * and the slowest maps. The workers share the library, a counter that deals out the seeds and a
 * list of outcomes. The tallies are made on the main thread, after the workers have ended.
 */
#include "app/WorldLibraryLoader.h"
#include "engine/core/Errors.h"
#include "engine/core/Profiling.h"
#include "playtest/Command.h"
#include "support/TestEngine.h"
#include "worldgen/RandomWorldGenerator.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <atomic>
#include <thread>

namespace Brindax::Gameplay {

namespace {

constexpr int DEFAULT_COUNT = 20000;
constexpr unsigned WORKERS = 3;

struct Outcome {
    int Seed = 0;
    int Family = -1;
    int Giants = 0;
    double Milliseconds = 0.0;
    std::string Failure;
};

/// The `index`-th of `count` seeds spread evenly over all 32-bit integers, from the most negative one up.
int spreadSeed(int index, int count) {
    // The product is taken in 64 bits: an `int` index times 2^32 stays below 2^63. With a count of
    // 4 the seeds are -2^31, -2^30, 0 and 2^30.
    constexpr std::int64_t RANGE = std::int64_t{1} << 32;
    return static_cast<int>(index * RANGE / count - RANGE / 2);
}

Outcome generate(const RandomWorldLibrary& library, int seed) {
    Outcome outcome{.Seed = seed};
    const Timestamp start = TimestampNow();
    // An exception that left a worker's thread would end the whole program, so it is kept as text
    // here.
    try {
        const GeneratedWorld world = RandomWorldGenerator::Generate(library, seed);
        outcome.Family = RandomWorldGenerator::FamilyIndexOf(world);
        outcome.Giants = static_cast<int>(std::ranges::count(world.Objects, true, &WorldObjectPlacement::IsGiant));
    } catch (const std::exception& failure) {
        outcome.Failure = failure.what();
    }
    outcome.Milliseconds = MillisecondsBetween(start, TimestampNow());
    return outcome;
}

/// Generates maps over the whole range of seeds, as the battle's clock may give any of them, and tells how they went.
int sweepMaps(Command::Arguments arguments) {
    if (arguments.size() > 1) throw ArgumentError("Name one count of seeds at most.");
    const int count = arguments.empty() ? DEFAULT_COUNT : ParseInteger(arguments.front());
    if (count < 1) throw ArgumentError("The count must be positive.");

    TestEngine engine;
    const RandomWorldLibrary library = LoadWorldLibrary(engine.GetRuntime().GetResources());
    // Sized before the workers start, so each writes to a slot of its own and no lock is needed.
    std::vector<Outcome> outcomes(static_cast<std::size_t>(count));
    std::atomic<int> next = 0;
    {
        // The threads join when this block closes, so the outcomes are complete before they are
        // read below.
        std::vector<std::jthread> workers;
        for (unsigned worker = 0; worker < WORKERS; ++worker) {
            workers.emplace_back([&] {
                // The atomic increment gives each index to one worker only.
                for (int index = next++; index < count; index = next++) {
                    outcomes[static_cast<std::size_t>(index)] = generate(library, spreadSeed(index, count));
                }
            });
        }
    }

    std::array<int, 3> byGiants{};
    std::array<int, RandomWorldGenerator::SHAPE_FAMILIES.size()> byFamily{};
    int failures = 0;
    for (const Outcome& outcome : outcomes) {
        // A failed outcome may still hold family -1, which is no index for the tallies.
        if (!outcome.Failure.empty()) {
            fmt::print("seed={} failed: {}\n", outcome.Seed, outcome.Failure);
            ++failures;
            continue;
        }
        ++byGiants[static_cast<std::size_t>(outcome.Giants)];
        ++byFamily[static_cast<std::size_t>(outcome.Family)];
    }
    constexpr std::size_t SLOWEST_SHOWN = 5;
    // This reorders the outcomes, so it follows the loop that prints failures in the order of
    // their seeds.
    std::ranges::partial_sort(outcomes, outcomes.begin() + std::min(SLOWEST_SHOWN, outcomes.size()), std::greater{},
                              &Outcome::Milliseconds);

    fmt::print("maps={} failed={} giants: none={} one={} two={}\n", count, failures, byGiants[0], byGiants[1],
               byGiants[2]);
    fmt::print("families: {}\n", fmt::join(byFamily, " "));
    fmt::print("slowest, with {} maps at a time:\n", WORKERS);
    for (std::size_t i = 0; i < std::min(SLOWEST_SHOWN, outcomes.size()); ++i) {
        fmt::print("  seed={} family={} {:.1f} ms\n", outcomes[i].Seed, outcomes[i].Family, outcomes[i].Milliseconds);
    }
    return failures == 0 ? 0 : 1;
}

const Command MAP_SWEEP("map-sweep", "[COUNT]", sweepMaps);

} // namespace

} // namespace Brindax::Gameplay
