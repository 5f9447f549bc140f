#include "ReadyBattle.h"

#include <benchmark/benchmark.h>

namespace Brindax::Gameplay {
namespace {

/// A battle frame, drawing aside, while a fighter aims and nothing changes: the interface only compares what it
/// shows with what it would show.
void BM_HudFrameWhileNothingChanges(benchmark::State& state) {
    ReadyBattle game;
    // Until the fighters and the camera have come to rest.
    game.RunSeconds(3.0);
    const UiDocument::Effort before = game.Document().GetEffort();
    for (auto _ : state) game.RunFrames();
    const UiDocument::Effort after = game.Document().GetEffort();
    state.counters["restyled"] = after.Restyled - before.Restyled;
    state.counters["arranged"] = after.Arranged - before.Arranged;
}
BENCHMARK(BM_HudFrameWhileNothingChanges)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Brindax::Gameplay
