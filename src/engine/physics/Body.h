#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

class b2Body;

namespace Brindax::Engine {

enum class BodyType {
    /// Goes where it is told, through anything.
    Kinematic,
    /// Falls and collides, continuously at any speed, and never tips over.
    Dynamic,
};

/// Gives its object a simulated position, starting from where the object stands. From then on move the body, not the
/// object: the object trails by up to a step, for smooth drawing, and ignores its parent's transform. Rules should
/// therefore read `Position` here. Add the body before its colliders.
class Body final : public Component {
public:
    static constexpr float MASS = 1.0f;

    explicit Body(BodyType type) : mType(type) {}

    Vec2 Position() const;
    /// Teleports body and object at once.
    void SetPosition(Vec2 position);
    /// Arrives within the next step. A dynamic body collides on the way and keeps its own velocity afterwards.
    void MoveTo(Vec2 position) { mDestination = position; }
    /// Turns the object, but not its colliders, within the next step. The first turn is instant.
    void TurnTo(float degrees);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Changes the velocity at once.
    void AddImpulse(Vec2 impulse);
    /// Acts during the next step.
    void AddForce(Vec2 force);

    float GravityScale() const;
    void SetGravityScale(float scale);

    bool IsSimulated() const { return mbSimulated; }
    /// A body that is not simulated stands still, and nothing finds its colliders.
    void SetSimulated(bool simulated);

    bool IsSleeping() const;
    void Wake();
    /// Whether it has been nearly still for long enough that static friction holds it, and may be held so.
    bool IsGripping() const;
    /// Whether static friction may hold it once it is nearly still; it may at first.
    void SetGripAllowed(bool allowed) { mbGripAllowed = allowed; }

private:
    friend class Collider;
    friend class Physics;
    friend class Rope;

    struct Turn {
        float From;
        float To;
        float Next;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void beforeStep(float deltaTime);
    void afterStep();
    void placeObject(float fraction);

    BodyType mType;
    std::shared_ptr<b2Body> mNative;
    Vec2 mPreviousPosition{0.0f};
    std::optional<Vec2> mDestination;
    std::optional<Vec2> mVelocityAfterMove;
    std::optional<Turn> mTurn;
    float mSlowTime = 0.0f;
    bool mbSimulated = true;
    bool mbGripAllowed = true;
};

} // namespace Brindax::Engine
