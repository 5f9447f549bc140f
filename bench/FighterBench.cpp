#include "app/WorldLibraryLoader.h"
#include "engine/core/Profiling.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "support/FighterArena.h"
#include "terrain/DestructibleTerrain.h"
#include "worldgen/RandomWorldGenerator.h"

#include <benchmark/benchmark.h>

#include <array>

namespace Brindax::Gameplay {
namespace {

/// Two fighters on a generated map that crawl to and fro, turning every two seconds.
class Crawlers : public FighterArena {
public:
    static constexpr int STEPS_EACH_WAY = 100;

    Crawlers() {
        const RandomWorldLibrary library = LoadWorldLibrary(GetRuntime().GetResources());
        const GeneratedWorld world = RandomWorldGenerator::Generate(library, 1123);
        SetGround(world);
        AddWater();
        for (const int team : {0, 1}) {
            const int column = team == 0 ? 324 : 756;
            const Vec2 above{float(column) * PIXEL, float(world.SurfaceAt(column)) * PIXEL + 1.0f};
            mFighters.push_back(&Land(above, team));
        }
        // A full round first, so that the physics' pools and every cache are warm.
        for (int step = 0; step < 2 * STEPS_EACH_WAY; ++step) Step();
    }

    void Step() {
        if (mStep++ % STEPS_EACH_WAY == 0) {
            mDirection = -mDirection;
            for (SlugController* fighter : mFighters) fighter->SetMoveInput(mDirection, 0.0f);
        }
        GetScene().RunFixedStep(Clock::FIXED_STEP);
        GetRuntime().GetPhysics().Step(Clock::FIXED_STEP);
        for (std::size_t index = 0; index < mFighters.size(); ++index) {
            if (mFighters[index]->IsGrounded()) ++mGroundedSteps[index];
        }
    }

    /// Alive, and standing for most steps: over the bumps of a generated map, a crawler is in the air now and then.
    bool BothWalk() const {
        for (std::size_t index = 0; index < mFighters.size(); ++index) {
            if (!mFighters[index]->IsAlive() || mGroundedSteps[index] < mStep * 3 / 4) return false;
        }
        return true;
    }

private:
    std::vector<SlugController*> mFighters;
    std::array<int, 2> mGroundedSteps{};
    int mStep = 0;
    float mDirection = -1.0f;
};

// The budget is 30 microseconds a step, and no allocation.
void FighterFixedStepWithTwoCrawlers(benchmark::State& state) {
    Crawlers crawlers;
    const std::int64_t before = AllocatedBytesOnThisThread();
    for (auto _ : state) crawlers.Step();
    const auto allocated = double(AllocatedBytesOnThisThread() - before);
    state.counters["bytesAllocatedPerStep"] = allocated / double(state.iterations());
    if (!crawlers.BothWalk()) state.SkipWithError("A fighter stopped walking.");
    if (allocated > 0) state.SkipWithError("A step allocated memory.");
}
BENCHMARK(FighterFixedStepWithTwoCrawlers)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Brindax::Gameplay
