#include "app/WorldLibraryLoader.h"
#include "battle/match/TerrainBuilder.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "support/TestEngine.h"
#include "terrain/DestructibleTerrain.h"
#include "worldgen/RandomWorldGenerator.h"

#include <benchmark/benchmark.h>

#include <random>

namespace Brindax::Gameplay {
namespace {

/// The slowest seeds of two sweeps over 20,000 maps.
constexpr int SLOW_SEEDS[] = {-2147054152, 2071247978, -1736455278, 1106383575, 1541678510};
constexpr int OLD_CRATERS = 40;
/// The map is restored and cratered anew after this many removals, before the big craters wear it away.
constexpr int REMOVALS_PER_MAP = 8;

const RandomWorldLibrary& shippedLibrary() {
    static TestEngine engine;
    static const RandomWorldLibrary library = LoadWorldLibrary(engine.GetRuntime().GetResources());
    return library;
}

double median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// A generated map as the battle builds it, artwork and all, with craters here and there.
class CrateredMap : public TestEngine {
public:
    explicit CrateredMap(int seed)
        : mWorld(RandomWorldGenerator::Generate(shippedLibrary(), seed)),
          mTerrain(BuildTerrain(GetScene(), mWorld, shippedLibrary(),
                                GetRuntime().GetResources().LoadShader("MaskedArtwork"))) {
        RunFrames();
    }

    /// Brings the ground back and cuts the same old craters into it.
    void Renew() {
        mTerrain.ResetTerrain();
        std::mt19937 dice(1);
        for (int i = 0; i < OLD_CRATERS; ++i) {
            mTerrain.RemoveCircle(PointOnSurface(dice), 1.5f);
            Step();
        }
    }

    /// As the game does between two shots. Box2D keeps a list of the ground's new pieces until the next step, and each
    /// piece that is taken away is looked for in it.
    void Step() { GetRuntime().GetPhysics().Step(Clock::FIXED_STEP); }

    /// The top of the ground in a random column that has some.
    Vec2 PointOnSurface(std::mt19937& dice) const {
        constexpr int TRIES = 10000;
        const TerrainMask& mask = mTerrain.Mask();
        std::uniform_int_distribution<int> columns(GeneratedWorld::GROUND_LEFT, GeneratedWorld::GROUND_RIGHT - 1);
        for (int i = 0; i < TRIES; ++i) {
            const int x = columns(dice);
            for (int y = mask.Height() - 1; y >= 0; --y) {
                if (mask.IsSolid(x, y)) return mask.PixelCenterToWorld(x, y);
            }
        }
        throw std::runtime_error("The ground is gone.");
    }

    DestructibleTerrain& Terrain() { return mTerrain; }

private:
    GeneratedWorld mWorld;
    DestructibleTerrain& mTerrain;
};

/// Each removal is timed alone, and the counters give the median over all of them.
void TerrainRemoveCircle(benchmark::State& state) {
    const float radius = static_cast<float>(state.range(0)) / 10.0f;
    CrateredMap map(1123);
    std::mt19937 dice(7);
    std::vector<double> milliseconds;
    int removals = 0;
    for (auto _ : state) {
        if (removals++ % REMOVALS_PER_MAP == 0) {
            state.PauseTiming();
            map.Renew();
            state.ResumeTiming();
        }
        const Vec2 center = map.PointOnSurface(dice);
        const Timestamp start = TimestampNow();
        benchmark::DoNotOptimize(map.Terrain().RemoveCircle(center, radius));
        milliseconds.push_back(MillisecondsBetween(start, TimestampNow()));
        state.PauseTiming();
        map.Step();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(milliseconds);
    state.counters["rectangles"] = map.Terrain().SourceRectangleCount();
}
BENCHMARK(TerrainRemoveCircle)->Arg(15)->Arg(70)->Unit(benchmark::kMillisecond);

/// The terrain of a new map, its artwork and edge field included, as the battle builds it; the counters give the median
/// map. The seeds follow on from one another, so that every family comes up.
void TerrainBuild(benchmark::State& state) {
    constexpr int SEEDS = 20;
    TestEngine engine;
    const ShaderPtr shader = engine.GetRuntime().GetResources().LoadShader("MaskedArtwork");
    std::vector<GeneratedWorld> worlds;
    for (int seed = 1; seed <= SEEDS; ++seed) worlds.push_back(RandomWorldGenerator::Generate(shippedLibrary(), seed));
    std::vector<double> milliseconds;
    int index = 0;
    for (auto _ : state) {
        const Timestamp start = TimestampNow();
        DestructibleTerrain& terrain = BuildTerrain(
            engine.GetScene(), worlds[static_cast<std::size_t>(index++ % SEEDS)], shippedLibrary(), shader);
        milliseconds.push_back(MillisecondsBetween(start, TimestampNow()));
        state.PauseTiming();
        terrain.GetObject().Destroy();
        engine.RunFrames();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(milliseconds);
}
BENCHMARK(TerrainBuild)->Unit(benchmark::kMillisecond);

/// Over seeds spread across the whole range; the counters give the median map.
void TerrainGenerate(benchmark::State& state) {
    constexpr int SEEDS = 200;
    const RandomWorldLibrary& library = shippedLibrary();
    std::vector<double> milliseconds;
    int index = 0;
    for (auto _ : state) {
        const int seed = static_cast<int>(std::int64_t{index++ % SEEDS} * (std::int64_t{1} << 32) / SEEDS) ^
                         std::numeric_limits<int>::min();
        const Timestamp start = TimestampNow();
        benchmark::DoNotOptimize(RandomWorldGenerator::Generate(library, seed));
        milliseconds.push_back(MillisecondsBetween(start, TimestampNow()));
    }
    state.counters["median_ms"] = median(milliseconds);
}
BENCHMARK(TerrainGenerate)->Unit(benchmark::kMillisecond);

void TerrainGenerateSlowSeed(benchmark::State& state) {
    const RandomWorldLibrary& library = shippedLibrary();
    const int seed = SLOW_SEEDS[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(RandomWorldGenerator::Generate(library, seed));
    state.SetLabel(std::to_string(seed));
}
BENCHMARK(TerrainGenerateSlowSeed)->DenseRange(0, std::ssize(SLOW_SEEDS) - 1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Brindax::Gameplay
