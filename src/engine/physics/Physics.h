#pragma once

#include "engine/physics/Query.h"
#include "engine/physics/Shape.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

class b2Body;
class b2ContactListener;
class b2World;

namespace Brindax::Engine {

/// Simulates the bodies and answers questions about the colliders. Neither allocates, once Box2D's pools are warm.
///
/// Queries see the simulated positions, and every change at once. A cast's direction need not be a unit vector, and its
/// distance may be zero or `UNLIMITED`. One that starts inside a collider hits at distance 0, with the normal against
/// its direction; one that merely touches (within 0.01) and moves along or away does not hit.
class Physics {
public:
    static constexpr Vec2 GRAVITY{0.0f, -9.81f};

    Physics();
    ~Physics();

    /// Advances the bodies, then reports what overlaps each trigger.
    void Step(float deltaTime);
    /// Places each body's object between its last two simulated positions.
    void Interpolate(float fraction);

    /// The nearest hit.
    std::optional<CastHit> Cast(Shape shape, Vec2 origin, Vec2 direction, float distance, QueryFilter filter) const;
    /// One hit per collider, nearest first, as many as fit. Returns the filled front of `buffer`.
    std::span<CastHit> CastAll(Shape shape, Vec2 origin, Vec2 direction, float distance, QueryFilter filter,
                               std::span<CastHit> buffer) const;
    std::optional<CastHit> CastRay(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) const;
    std::optional<CastHit> CastLine(Vec2 from, Vec2 to, QueryFilter filter) const;
    bool Overlaps(Shape shape, Vec2 center, QueryFilter filter) const;

private:
    friend class Body;
    friend class Collider;
    friend class Rope;

    struct TriggerOverlap {
        Collider* Trigger;
        Collider* Other;
    };

    /// A static body that leaves the world with its last holder.
    std::shared_ptr<b2Body> createBody(Vec2 position);
    void add(Collider& collider);
    void reportTriggerOverlaps();

    std::unique_ptr<b2ContactListener> mSurfaceRules;
    std::unique_ptr<b2World> mWorld;
    std::vector<Body*> mBodies;
    std::vector<Collider*> mColliders;
    std::vector<TriggerOverlap> mTriggerOverlaps;
};

} // namespace Brindax::Engine
