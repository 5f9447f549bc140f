/*
 * Gives Box2D fixtures that stand for one rounded box, while casts and closest points are computed
 * from the exact shape at its present place. Contacts come from Box2D's own list instead, and are
 * translated back to colliders through the fixtures.
 */
#include "engine/physics/ShapeCollider.h"

#include "engine/Runtime.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/Native.h"
#include "engine/physics/Physics.h"

namespace Brindax::Engine {
namespace {

/// Keeps the box in a capsule back from its flat sides, where its corners would snag on every small step.
constexpr float CAPSULE_INSET = 0.015f;

b2CircleShape nativeCircle(Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToNative(center);
    circle.m_radius = radius;
    return circle;
}

} // namespace

std::span<CastHit> ShapeCollider::Cast(Vec2 direction, float distance, QueryFilter filter,
                                       std::span<CastHit> buffer) const {
    // The filter is a copy, so the caller's own is untouched, but a body it already ignored is
    // replaced.
    filter.IgnoredBody = GetBody();
    return GetRuntime().GetPhysics().CastAll(mShape, placed().Center, direction, distance, filter, buffer);
}

std::span<Contact> ShapeCollider::Contacts(QueryFilter filter, std::span<Contact> buffer) const {
    std::size_t count = 0;
    for (b2ContactEdge* edge = Native().GetContactList(); edge && count < buffer.size(); edge = edge->next) {
        b2Contact& contact = *edge->contact;
        Collider* first = &ColliderOf(*contact.GetFixtureA());
        Collider* second = &ColliderOf(*contact.GetFixtureB());
        // The list covers the whole native body, so it also holds pairs of its other colliders,
        // and pairs whose bounds meet without touching.
        if (!contact.IsTouching() || (first != this && second != this)) continue;
        Collider* other = first == this ? second : first;
        if (!filter.Accepts(*other)) continue;

        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        const Vec2 firstToSecond = FromNative(manifold.normal);
        // Box2D's normal runs from fixture A to B. For a box (B) on a floor (A) it is (0, 1): kept
        // when the box asks, turned to (0, -1) when the floor does.
        buffer[count++] = {other, first == this ? -firstToSecond : firstToSecond};
    }
    return buffer.first(count);
}

void ShapeCollider::VisitPieces(const Rect&, PieceVisitor& visitor) const {
    // The area is ignored, so the piece is visited even if it lies outside.
    visitor.Visit(placed());
}

void ShapeCollider::CreateFixtures() {
    const Vec2 center = OriginOnBody() + mOffset;
    const auto [core, radius] = mShape;
    if (radius == 0.0f) {
        mFixtures = {CreateFixture(NativeBox(center, core))};
    } else if (core == Vec2(0.0f)) {
        mFixtures = {CreateFixture(nativeCircle(center, radius))};
    } else {
        // A capsule of size (1, 2) has core (0, 0.5) and radius 0.5: circles sit 0.5 above and
        // below the centre, joined by a box of half size (0.485, 0.5). One core axis must be zero;
        // a square capsule has neither and became a circle above.
        const float halfThickness = radius - CAPSULE_INSET;
        const Vec2 halfBox = core.x > 0.0f ? Vec2(core.x, halfThickness) : Vec2(halfThickness, core.y);
        mFixtures = {CreateFixture(nativeCircle(center - core, radius)),
                     CreateFixture(nativeCircle(center + core, radius)), CreateFixture(NativeBox(center, halfBox))};
    }
}

void ShapeCollider::DestroyFixtures() {
    for (b2Fixture* fixture : std::exchange(mFixtures, {})) Native().DestroyFixture(fixture);
}

Vec2 ShapeCollider::ClosestPoint(Vec2 point) const {
    const PlacedShape shape = placed();
    const Vec2 core = ClosestCorePoint(point, shape);
    const float distance = Distance(point, core);
    // Returning here also keeps a distance of zero out of the division below.
    if (distance <= shape.Form.Radius) return point;
    return core + (point - core) * (shape.Form.Radius / distance);
}

} // namespace Brindax::Engine
