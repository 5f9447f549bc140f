#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

class b2Body;

namespace Brindax::Engine {

/// What friction does once a body has been nearly still for a moment.
enum class RestingFriction {
    /// Static friction holds it, so that it does not creep down a slope.
    Grip,
    /// Friction lets go of it, so that it slides off whatever held it up by friction alone.
    Slip,
};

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
    /// What friction does for it now: none, when it has not been nearly still for long enough.
    std::optional<RestingFriction> FrictionAtRest() const;
    /// What friction is to do once it is nearly still; it grips at first.
    void SetRestingFriction(RestingFriction friction) { mRestingFriction = friction; }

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
    RestingFriction mRestingFriction = RestingFriction::Grip;
};

} // namespace Brindax::Engine
