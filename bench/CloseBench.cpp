#include "ReadyBattle.h"

#include "presentation/SceneNames.h"
#include "support/Driver.h"
#include "terrain/DestructibleTerrain.h"
#include "weapons/PimpHandAttack.h"
#include "weapons/SilentButtDeadlyMine.h"

#include <benchmark/benchmark.h>

namespace Brindax::Gameplay {
namespace {

/// A battle ready for the first shot, with the two fighters side by side and the test fighter behind.
class Melee : public ReadyBattle {
public:
    Melee() {
        const Vec2 owner = Owner().Position();
        Preview().GetMatch().DropSlug(owner + Vec2(-1.5f, 1.0f));
        Preview().GetMatch().Combatants()[1]->GetBody().SetPosition(owner + Vec2(1.5f, 0.5f));
        RunSeconds(1.0);
    }

    SlugController& Owner() { return Fighter(0); }
};

/// The one melee search, over the battle's fighters and the test fighter.
void BM_MeleeTargetSearch(benchmark::State& state) {
    Melee melee;
    const FighterList targets = melee.Preview().GetMatch().Targets();
    const Physics& physics = melee.GetRuntime().GetPhysics();
    for (auto _ : state) {
        benchmark::DoNotOptimize(PimpHandAttack::FindTarget(physics, melee.Owner(), targets, 1, 2.1f));
    }
}
BENCHMARK(BM_MeleeTargetSearch)->Unit(benchmark::kMicrosecond);

/// Where a mine would go under the fighter's feet.
void BM_MineSupportSearch(benchmark::State& state) {
    Melee melee;
    const TerrainMask& mask = melee.Preview().GetBattlefield().Terrain().Mask();
    for (auto _ : state) benchmark::DoNotOptimize(SilentButtDeadlyMine::TryFindSupport(mask, melee.Owner()));
}
BENCHMARK(BM_MineSupportSearch)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Brindax::Gameplay
