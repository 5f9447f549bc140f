#include "battle/RandomWorldPreview.h"
#include "engine/render/Renderer.h"
#include "presentation/SceneNames.h"
#include "support/Driver.h"

#include <benchmark/benchmark.h>

namespace Brindax::Gameplay {
namespace {

constexpr Vec2i SCREEN{1280, 720};
constexpr double PATIENCE = 40.0;

/// A battle on a 1280x720 screen, ready for the first shot.
class Battle : public Driver {
public:
    Battle() {
        SetScreen(SCREEN);
        GetPlatform().SetUtcTicks(1123);
        Start(BATTLE_SCENE);
        RunUntil([this] { return Preview().Gates().CanAcceptBattleInput(); }, PATIENCE);
    }

    RandomWorldPreview& Preview() { return *GetScene().Find<RandomWorldPreview>(); }

    /// Simulates, draws and waits until the frame has really been drawn.
    void Frame() {
        GetRuntime().Update();
        GetRuntime().Draw();
        GetRuntime().GetRenderer().Finish();
    }
};

/// While aiming, at the default zoom.
void BM_BattleFrameAiming(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) battle.Frame();
}
BENCHMARK(BM_BattleFrameAiming)->Unit(benchmark::kMillisecond);

/// The whole map and the backdrop around it, with a missile and its smoke in the air.
void BM_BattleFrameWholeMapInFlight(benchmark::State& state) {
    Battle battle;
    battle.Preview().Aim().SetAimAngle(80.0f);
    battle.Preview().Aim().SetPowerPercent(100.0f);
    battle.PressKey(Key::Space);
    battle.RunSeconds(0.5);
    for (auto _ : state) {
        battle.Preview().View().Fit();
        battle.Frame();
    }
}
BENCHMARK(BM_BattleFrameWholeMapInFlight)->Unit(benchmark::kMillisecond);

/// From the release of the finger on Play Random Battle until the battle's first frame has been drawn.
void BM_PlayRandomBattleToFirstFrame(benchmark::State& state) {
    Driver game;
    game.SetScreen(SCREEN);
    int seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        game.GetPlatform().SetUtcTicks(++seed);
        game.Start(HOME_SCENE);
        game.Tap("multiplayer");
        game.Tap("local");
        game.Press("preview-random");
        state.ResumeTiming();

        game.Release();
        game.GetRuntime().Draw();
        game.GetRuntime().GetRenderer().Finish();
    }
}
BENCHMARK(BM_PlayRandomBattleToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace Brindax::Gameplay
