/*
 * Ties a collider to a native body, either that of the nearest `Body` or one of its own, and
 * answers distance queries from its convex pieces. `OnCreate` settles the body and the offset on
 * it, which `Origin` and the fixtures build on. Enabling and disabling keep the list in `Physics`
 * current, but make and destroy fixtures for solid colliders only.
 */
#include "engine/physics/Collider.h"

#include "engine/Runtime.h"
#include "engine/physics/Body.h"
#include "engine/physics/ColliderQueries.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/Native.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

#include <glm/common.hpp>

namespace Brindax::Engine {

int Collider::Layer() const {
    return GetObject().Layer();
}

Body* Collider::GetBody() const {
    return mBody.Get();
}

bool Collider::IsPresent() const {
    return IsActiveAndEnabled() && mNative->IsEnabled();
}

void Collider::FollowObject() {
    const Vec2 position = GetObject().Position();
    // Without a body the offset stays zero, so `Origin` is the native position itself.
    if (!mBody && position != Origin()) mNative->SetTransform(ToNative(position), 0.0f);
}

float Collider::DistanceTo(Vec2 point) const {
    float distance = UNLIMITED;
    ForEachPiece(*this, EVERYWHERE,
                 [&](const PlacedShape& piece) { distance = std::min(distance, SeparationOf(point, piece).Distance); });
    return std::max(distance, 0.0f);
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    Separation nearest{UNLIMITED, Vec2(0.0f)};
    ForEachPiece(*this, EVERYWHERE, [&](const PlacedShape& piece) {
        if (const Separation separation = SeparationOf(point, piece); separation.Distance < nearest.Distance)
            nearest = separation;
    });
    // The normal leads from the piece to `point`, so stepping back along it lands on the surface:
    // (5, 0), 3 away along (1, 0), gives (2, 0).
    return nearest.Distance > 0.0f && nearest.Distance < UNLIMITED ? point - nearest.Normal * nearest.Distance : point;
}

void Collider::VisitPiecesAlong(Vec2 origin, Vec2 direction, float distance, RayVisitor& visitor) const {
    const Vec2 end = origin + direction * distance;
    // The visitor's answers go unused: the box around the whole ray may yield needless pieces, but
    // it misses none.
    ForEachPiece(*this, Rect::Between(glm::min(origin, end), glm::max(origin, end)),
                 [&](const PlacedShape& piece) { visitor.Visit(piece); });
}

Vec2 Collider::Origin() const {
    return FromNative(mNative->GetPosition()) + mOriginOnBody;
}

b2Fixture* Collider::CreateFixture(const b2Shape& shape) {
    // Box2D clones the shape, so callers may pass a temporary.
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    return mNative->CreateFixture(&definition);
}

void Collider::OnCreate() {
    Vec2 offset(0.0f);
    // The body's own object adds nothing to the sum: at (1, 0) under a parent at (0, 2) under the
    // body, the offset is (1, 2).
    for (const Object* object = &GetObject(); object; object = object->Parent()) {
        if (Body* body = object->Find<Body>()) {
            mBody = body;
            mNative = body->mNative;
            mOriginOnBody = offset;
            return;
        }
        offset += object->LocalPosition();
    }
    mNative = GetRuntime().GetPhysics().createBody(GetObject().Position());
}

void Collider::OnEnable() {
    GetRuntime().GetPhysics().add(*this);
    if (!IsTrigger()) CreateFixtures();
}

void Collider::OnDisable() {
    std::erase(GetRuntime().GetPhysics().mColliders, this);
    if (!IsTrigger()) DestroyFixtures();
}

} // namespace Brindax::Engine
