/*
 * Times a physics step with two awake bodies, and two queries, a circle cast and a ray, against
 * ground made of one large compound collider. Each benchmark builds its own hills and lets the
 * bodies drop before the loop. The queries start from the same height function that shaped the
 * ground, so they begin just above it at every x.
 */
#include "engine/physics/Body.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeCollider.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <array>

namespace Brindax::Gameplay {
namespace {

constexpr int COLUMNS = 1080;
constexpr float PIXEL = 1.0f / 16.0f;

// Between 8 and 12, rounded to whole pixels: x = 1 gives 10.591, which is 169.46 pixels, hence 169
// / 16 = 10.5625.
float hillHeight(float x) {
    return std::round((10.0f + 2.0f * std::sin(x * 0.3f)) / PIXEL) * PIXEL;
}

/// Hills with a rectangle for each column of pixels, which is more than any map has, and two fighters' bodies.
class Hills : public TestEngine {
public:
    Hills() {
        auto& ground = CreateObject().Add<CompoundCollider>();
        ground.SetPathCount(COLUMNS);
        for (int column = 0; column < COLUMNS; ++column) {
            const float x = static_cast<float>(column) * PIXEL;
            ground.SetPath(column, {{x, 0.0f}, {x + PIXEL, hillHeight(x)}});
        }
        for (const float x : {15.0f, 45.0f}) {
            Object& fighter = CreateObject("Fighter", {x, hillHeight(x) + 1.0f});
            Bodies.push_back(&fighter.Add<Body>(BodyType::Dynamic));
            fighter.Add<ShapeCollider>(Shape::Capsule({0.95f, 0.5f}));
            fighter.Add<ShapeCollider>(Shape::Capsule({0.9f, 1.25f}), ColliderRole::Trigger);
        }
        // The fighters are created a unit above the ground and must land before any timing.
        RunSteps(50);
    }

    std::vector<Body*> Bodies;
};

void PhysicsStepAwake(benchmark::State& state) {
    Hills hills;
    for (auto _ : state) {
        // A body at rest can fall asleep, and a step over sleeping bodies would skip the work to
        // be measured.
        for (Body* body : hills.Bodies) body->Wake();
        hills.GetRuntime().GetPhysics().Step(Clock::FIXED_STEP);
    }
}
BENCHMARK(PhysicsStepAwake)->Unit(benchmark::kMicrosecond);

void PhysicsCastOverTheGround(benchmark::State& state) {
    Hills hills;
    const Physics& physics = hills.GetRuntime().GetPhysics();
    std::array<CastHit, 32> hits;
    float x = 0.0f;
    for (auto _ : state) {
        // About six columns further each time, so that successive casts meet different ground.
        x = Repeat(x + 0.37f, COLUMNS * PIXEL);
        const Vec2 origin(x, hillHeight(x) + 0.5f);
        benchmark::DoNotOptimize(physics.CastAll(Shape::Circle(0.3f), origin, {1.0f, -1.0f}, 0.4f, ~0u, hits));
    }
}
BENCHMARK(PhysicsCastOverTheGround)->Unit(benchmark::kMicrosecond);

// A fighter looks for the ground ahead with rays like these, which cross many columns before they reach it.
void PhysicsRayOntoTheGround(benchmark::State& state) {
    Hills hills;
    const Physics& physics = hills.GetRuntime().GetPhysics();
    float x = 0.0f;
    for (auto _ : state) {
        x = Repeat(x + 0.37f, COLUMNS * PIXEL);
        const Vec2 origin(x, hillHeight(x) + 1.25f);
        // The direction has length 1 (0.36 + 0.64). On level ground the ray drops 1.25 within
        // 1.5625 units and moves 0.9375 across, which is 15 columns.
        benchmark::DoNotOptimize(physics.CastRay(origin, {0.6f, -0.8f}, 3.5f, ~0u));
    }
}
BENCHMARK(PhysicsRayOntoTheGround)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Brindax::Gameplay
