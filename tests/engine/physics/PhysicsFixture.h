/*
 * Builds small physics scenes: ground made of rectangles, and dynamic capsules with a starting
 * velocity. PhysicsWorld stands alone, so a test can make one for each case, while PhysicsFixture
 * joins it to the test framework, which creates a new one for each test.
 */
#pragma once

#include "assertions/IsNear.h"
#include "engine/physics/Body.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeCollider.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace Brindax::Gameplay {

/// An engine, and ways to furnish it with ground and with bodies the size of a fighter.
class PhysicsWorld : public TestEngine {
public:
    static constexpr float PIXEL = 1.0f / 16.0f;
    static constexpr Shape CAPSULE = Shape::Capsule({0.95f, 0.5f});
    static constexpr QueryFilter ALL{~0u};

    const Physics& GetPhysics() { return GetRuntime().GetPhysics(); }

    CompoundCollider& AddGround(const std::vector<Corners>& rectangles) {
        auto& ground = CreateObject("Ground").Add<CompoundCollider>();
        ground.SetPathCount(static_cast<int>(rectangles.size()));
        // The count has to be set first, because SetPath throws for a slot beyond it.
        for (int slot = 0; slot < ground.PathCount(); ++slot) ground.SetPath(slot, rectangles[slot]);
        return ground;
    }

    /// Its top is at height 0.
    CompoundCollider& AddFloor() { return AddGround({{{-50, -1}, {50, 0}}}); }

    /// Columns one pixel wide that rise by `slope`, through (0, 0).
    CompoundCollider& AddStairs(float slope) {
        std::vector<Corners> columns;
        for (float x = -160; x < 160; ++x) {
            // Rounding down keeps the steps even on both sides of the middle: at slope 0.4, column
            // 3 ends at floor(1.2) = 1 pixel and column -1 at floor(-0.4) = -1.
            columns.push_back({{x * PIXEL, -30}, {(x + 1) * PIXEL, std::floor(x * slope) * PIXEL}});
        }
        return AddGround(columns);
    }

    Body& AddCapsule(Vec2 position, Vec2 velocity = Vec2(0.0f)) {
        auto& body = CreateObject("Capsule", position).Add<Body>(BodyType::Dynamic);
        body.GetObject().Add<ShapeCollider>(CAPSULE);
        body.SetVelocity(velocity);
        return body;
    }

    // Needs a body whose object has a ShapeCollider, as those from AddCapsule do.
    static ShapeCollider& ColliderOf(const Body& body) { return *body.GetObject().Find<ShapeCollider>(); }
};

class PhysicsFixture : public PhysicsWorld, public testing::Test {};

} // namespace Brindax::Gameplay
