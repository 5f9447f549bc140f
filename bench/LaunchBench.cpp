#include "engine/render/Renderer.h"
#include "presentation/SceneNames.h"
#include "support/Driver.h"

#include <benchmark/benchmark.h>

namespace Brindax::Gameplay {
namespace {

/// From nothing to the home screen's first frame drawn on a 1280x720 screen: the platform, the renderer, the
/// resources that the menu asks for, and the menu's layout.
void BM_LaunchToHomeScreen(benchmark::State& state) {
    for (auto _ : state) {
        Driver game;
        game.SetScreen({1280, 720});
        game.Start(HOME_SCENE);
        game.GetRuntime().Draw();
        game.GetRuntime().GetRenderer().Finish();
    }
}
BENCHMARK(BM_LaunchToHomeScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace Brindax::Gameplay
