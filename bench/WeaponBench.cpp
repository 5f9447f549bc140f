#include "ReadyBattle.h"

#include "battle/hud/MissileTrajectoryPreview.h"
#include "battle/orchestration/PenguinFamily.h"
#include "engine/physics/CompoundCollider.h"
#include "presentation/SceneNames.h"
#include "support/Driver.h"
#include "terrain/PhysicsLayers.h"
#include "weapons/PettyPenguinProjectile.h"

#include <benchmark/benchmark.h>

namespace Brindax::Gameplay {
namespace {

/// A flight of the whole twelve seconds, 600 steps, that meets nothing: straight up and down beside the map.
void BM_LongestPrediction(benchmark::State& state) {
    ReadyBattle battle;
    MissileTrajectoryPreview& aid = battle.Preview().Trajectory();
    const Flight flight{.Position = {-30.0f, 20.0f}, .Velocity = {0.0f, 40.0f}, .Lifetime = 12.0f, .KillHeight = -1e9f};
    for (auto _ : state) {
        aid.Predict(flight, PreviewShot::Pineapple);
        benchmark::DoNotOptimize(aid.Points().size());
    }
    state.counters["steps"] = double(aid.Points().size() - 1);
}
BENCHMARK(BM_LongestPrediction)->Unit(benchmark::kMicrosecond);

/// Ground that the penguin can neither see its target through nor find a way over: shelves between the fighters,
/// and a cage with a roof over the target. Every step it plans in vain, which is the most that a step can cost.
void buildMaze(ReadyBattle& battle) {
    const Vec2 from = battle.Fighter(0).Position();
    const Vec2 to = battle.Fighter(1).Position();
    Object& maze = battle.GetScene().CreateObject("Maze");
    maze.SetLayer(TERRAIN_LAYER);
    auto& walls = maze.Add<CompoundCollider>();
    constexpr int SHELVES = 40;
    walls.SetPathCount(SHELVES + 3);
    for (int i = 0; i < SHELVES; ++i) {
        const float x = std::lerp(from.x, to.x, (float(i) + 3.0f) / (SHELVES + 6));
        const float y = from.y + 3.0f + float(i % 8) * 4.0f;
        walls.SetPath(i, {{x - 0.4f, y}, {x + 0.4f, y + 2.5f}});
    }
    walls.SetPath(SHELVES, {{to.x - 2.0f, to.y - 1.0f}, {to.x - 1.6f, to.y + 60.0f}});
    walls.SetPath(SHELVES + 1, {{to.x + 1.6f, to.y - 1.0f}, {to.x + 2.0f, to.y + 60.0f}});
    walls.SetPath(SHELVES + 2, {{to.x - 2.0f, to.y + 2.5f}, {to.x + 2.0f, to.y + 3.0f}});
}

/// A whole fixed step of the battle with a homing penguin in the maze.
void BM_PenguinStepInAMaze(benchmark::State& state) {
    ReadyBattle battle;
    buildMaze(battle);
    PenguinFamily& penguins = *battle.Preview().Rack().Family<PenguinFamily>();
    battle.Preview().Rack().SelectWeapon(PrototypeWeapon::PettyPenguin);
    const auto launch = [&] {
        battle.Preview().ResetPreview();
        battle.RunUntil([&] { return battle.Preview().Gates().CanAcceptBattleInput(); }, 40.0);
        battle.Preview().Rack().SelectWeapon(PrototypeWeapon::PettyPenguin);
        battle.PressKey(Key::Space);
        battle.RunSeconds(PettyPenguinProjectile::LAUNCH_SECONDS + 0.1);
    };
    launch();
    int relaunches = 0;
    for (auto _ : state) {
        const PettyPenguinProjectile* penguin = penguins.CurrentPenguin();
        if (!penguin || !penguin->Powered()) {
            state.PauseTiming();
            launch();
            ++relaunches;
            state.ResumeTiming();
        }
        battle.RunSteps();
    }
    state.counters["relaunches"] = relaunches;
}
BENCHMARK(BM_PenguinStepInAMaze)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Brindax::Gameplay
