#include "ReadyBattle.h"

#include "engine/core/Profiling.h"

#include <benchmark/benchmark.h>

namespace Brindax::Gameplay {
namespace {

constexpr int MAPS = 40;

double median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// A new map in a running battle, as a rematch on a new map makes it: generated, built, dressed and populated. The
/// fighters' sheets are already loaded by the first map. The seeds follow on from one another, as in the game, so
/// every family comes up; the counters give the median and the slowest map.
void BM_NewMap(benchmark::State& state) {
    ReadyBattle game;
    RandomWorldPreview& battle = game.Preview();
    std::vector<double> milliseconds;
    int seed = battle.World().Seed;
    for (auto _ : state) {
        const Timestamp start = TimestampNow();
        battle.Generate(++seed);
        milliseconds.push_back(MillisecondsBetween(start, TimestampNow()));
        state.PauseTiming();
        // The old map's objects go at the end of the frame.
        game.RunFrames();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(milliseconds);
    state.counters["slowest_ms"] = std::ranges::max(milliseconds);
}
BENCHMARK(BM_NewMap)->Unit(benchmark::kMillisecond)->Iterations(MAPS);

} // namespace
} // namespace Brindax::Gameplay
