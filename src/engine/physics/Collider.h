#pragma once

#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Query.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

#include <memory>

class b2Body;
class b2Fixture;
class b2Shape;

namespace Brindax::Engine {

enum class ColliderRole {
    Solid,
    /// Stops nothing. Queries can find it, and its object is told what overlaps it.
    Trigger,
};

/// An area on its object's layer. It belongs to the nearest body at or above its object; without one it is static,
/// and stands where the object stood when it was added. Rotation and scale are ignored. All solid colliders collide.
class Collider : public Component {
public:
    /// Receives the convex pieces that make up a collider.
    class PieceVisitor {
    public:
        virtual void Visit(const PlacedShape& piece) = 0;

    protected:
        ~PieceVisitor() = default;
    };

    /// Receives the pieces that a ray may meet, in no particular order, and answers how far along the ray anything
    /// still matters. The answers never grow.
    class RayVisitor {
    public:
        virtual float Visit(const PlacedShape& piece) = 0;

    protected:
        ~RayVisitor() = default;
    };

    int Layer() const;
    bool IsTrigger() const { return mRole == ColliderRole::Trigger; }
    /// None for a static collider.
    Body* GetBody() const;
    /// Enabled, active, and not on a body that has left the simulation.
    bool IsPresent() const;

    const PhysicsMaterial& Material() const { return mMaterial; }
    /// Also reaches the contacts that exist.
    void SetMaterial(const PhysicsMaterial& material) { mMaterial = material; }

    /// Moves a static collider to where its object stands now.
    void FollowObject();

    /// The distance to the closest point of an enabled collider: 0 inside, infinite when it has no area.
    float DistanceTo(Vec2 point) const;
    /// The point of an enabled collider that is closest to `point`: `point` itself inside. A collider without area
    /// gives `point` too.
    Vec2 ClosestPoint(Vec2 point) const;

    /// Visits at least the pieces that reach into `area`.
    virtual void VisitPieces(const Rect& area, PieceVisitor& visitor) const = 0;
    /// Visits at least the pieces that the ray from `origin` along the unit vector `direction` meets within the
    /// distance that the visitor last answered, at first `distance`.
    virtual void VisitPiecesAlong(Vec2 origin, Vec2 direction, float distance, RayVisitor& visitor) const;

protected:
    explicit Collider(ColliderRole role) : mRole(role) {}

    /// Where the object's origin is in the simulation, and the same relative to the body.
    Vec2 Origin() const;
    Vec2 OriginOnBody() const { return mOriginOnBody; }
    b2Body& Native() const { return *mNative; }
    b2Fixture* CreateFixture(const b2Shape& shape);

    /// Called as a solid collider is enabled and disabled.
    virtual void CreateFixtures() = 0;
    virtual void DestroyFixtures() = 0;

private:
    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final;

    ColliderRole mRole;
    PhysicsMaterial mMaterial;
    Ref<Body> mBody;
    std::shared_ptr<b2Body> mNative;
    Vec2 mOriginOnBody{0.0f};
};

} // namespace Brindax::Engine
