#pragma once

#include "engine/physics/Collider.h"

#include <span>
#include <vector>

namespace Brindax::Engine {

/// A collider that is one box, circle or capsule.
class ShapeCollider final : public Collider {
public:
    explicit ShapeCollider(Shape shape, ColliderRole role = ColliderRole::Solid, Vec2 offset = Vec2(0.0f))
        : Collider(role), mShape(shape), mOffset(offset) {}

    Vec2 Size() const { return mShape.Size(); }
    Vec2 Offset() const { return mOffset; }
    /// In the world, at the simulated position.
    Rect Bounds() const { return placed().Bounds(); }
    /// The point of the collider nearest to `point`, which is `point` itself when it lies inside.
    Vec2 ClosestPoint(Vec2 point) const;

    /// `Physics::CastAll` of this shape from where it stands, past the colliders of its own body.
    std::span<CastHit> Cast(Vec2 direction, float distance, QueryFilter filter, std::span<CastHit> buffer) const;
    /// The present contacts, as many as fit; a sleeping body keeps its own. Returns the filled front of `buffer`.
    std::span<Contact> Contacts(QueryFilter filter, std::span<Contact> buffer) const;

    void VisitPieces(const Rect& area, PieceVisitor& visitor) const override;

private:
    void CreateFixtures() override;
    void DestroyFixtures() override;

    PlacedShape placed() const { return {mShape, Origin() + mOffset}; }

    Shape mShape;
    Vec2 mOffset;
    std::vector<b2Fixture*> mFixtures;
};

} // namespace Brindax::Engine
