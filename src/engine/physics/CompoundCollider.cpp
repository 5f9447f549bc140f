#include "engine/physics/CompoundCollider.h"

#include "engine/core/Errors.h"
#include "engine/physics/Native.h"

#include <limits>

namespace Brindax::Engine {
namespace {

PlacedShape pieceOf(const b2Fixture& fixture) {
    const auto& box = static_cast<const b2PolygonShape&>(*fixture.GetShape());
    constexpr int UPPER_RIGHT = 2;
    const Vec2 halfSize = FromNative(box.m_vertices[UPPER_RIGHT] - box.m_centroid);
    return {{halfSize}, FromNative(fixture.GetBody()->GetPosition() + box.m_centroid)};
}

/// The fixture behind a proxy of the broad phase, if it belongs to `collider`.
b2Fixture* fixtureOf(const b2BroadPhase& broadPhase, int proxy, const Collider& collider) {
    b2Fixture* fixture = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxy))->fixture;
    return &ColliderOf(*fixture) == &collider ? fixture : nullptr;
}

/// Hands on the rectangles of one collider from among all the fixtures that the broad phase finds.
class PieceFinder {
public:
    PieceFinder(const b2BroadPhase& broadPhase, const Collider& collider, Collider::PieceVisitor& visitor)
        : mBroadPhase(broadPhase), mCollider(collider), mVisitor(visitor) {}

    bool QueryCallback(int proxy) {
        if (const b2Fixture* fixture = fixtureOf(mBroadPhase, proxy, mCollider)) mVisitor.Visit(pieceOf(*fixture));
        return true;
    }

private:
    const b2BroadPhase& mBroadPhase;
    const Collider& mCollider;
    Collider::PieceVisitor& mVisitor;
};

/// The same along a ray, which the broad phase cuts short to what the visitor still wants.
class PieceWalker {
public:
    PieceWalker(const b2BroadPhase& broadPhase, const Collider& collider, float distance, Collider::RayVisitor& visitor)
        : mBroadPhase(broadPhase), mCollider(collider), mDistance(distance), mVisitor(visitor) {}

    /// The part of the ray that is still to be searched. Zero would end the search, which would skip other pieces
    /// at the same spot.
    float RayCastCallback(const b2RayCastInput& input, int proxy) {
        const b2Fixture* fixture = fixtureOf(mBroadPhase, proxy, mCollider);
        if (!fixture) return input.maxFraction;
        const float reach = mVisitor.Visit(pieceOf(*fixture));
        return std::max(reach / mDistance, std::numeric_limits<float>::min());
    }

private:
    const b2BroadPhase& mBroadPhase;
    const Collider& mCollider;
    float mDistance;
    Collider::RayVisitor& mVisitor;
};

} // namespace

void CompoundCollider::SetPathCount(int count) {
    if (count < 0) throw ArgumentOutOfRangeError("count");
    const auto size = static_cast<std::size_t>(count);
    for (std::size_t index = size; index < mPaths.size(); ++index) destroyFixture(index);
    mPaths.resize(size);
    mFixtures.resize(size);
    mOutline.reset();
}

const Corners& CompoundCollider::Path(int slot) const {
    return mPaths[indexOf(slot)];
}

void CompoundCollider::SetPath(int slot, const Corners& rectangle) {
    const std::size_t index = indexOf(slot);
    destroyFixture(index);
    mPaths[index] = rectangle;
    if (IsActiveAndEnabled()) createFixture(index);
    mOutline.reset();
}

const Outline& CompoundCollider::MergedOutline() const {
    if (!mOutline) mOutline = MergeOutline(mPaths);
    return *mOutline;
}

void CompoundCollider::VisitPieces(const Rect& area, PieceVisitor& visitor) const {
    PieceFinder finder(broadPhase(), *this, visitor);
    broadPhase().Query(&finder, {ToNative(area.Min()), ToNative(area.Max())});
}

void CompoundCollider::VisitPiecesAlong(Vec2 origin, Vec2 direction, float distance, RayVisitor& visitor) const {
    // The broad phase cannot walk a ray without length. Its boxes are a little larger than the fixtures, so that a
    // piece that the ray touches at the end of its search is still found.
    const b2RayCastInput ray{ToNative(origin), ToNative(origin + direction * distance), 1.0f};
    if ((ray.p2 - ray.p1).LengthSquared() <= 0.0f) {
        Collider::VisitPiecesAlong(origin, direction, distance, visitor);
        return;
    }
    PieceWalker walker(broadPhase(), *this, distance, visitor);
    broadPhase().RayCast(&walker, ray);
}

void CompoundCollider::CreateFixtures() {
    for (std::size_t index = 0; index < mPaths.size(); ++index) createFixture(index);
}

void CompoundCollider::DestroyFixtures() {
    // Newest first: Box2D searches its list for each one, from the newest.
    for (std::size_t index = mPaths.size(); index-- > 0;) destroyFixture(index);
}

const b2BroadPhase& CompoundCollider::broadPhase() const {
    return Native().GetWorld()->GetContactManager().m_broadPhase;
}

std::size_t CompoundCollider::indexOf(int slot) const {
    if (slot < 0 || slot >= PathCount()) throw ArgumentOutOfRangeError("slot");
    return static_cast<std::size_t>(slot);
}

void CompoundCollider::createFixture(std::size_t index) {
    const Corners& path = mPaths[index];
    if (!path.HasArea()) return;
    const Vec2 halfSize = (path.Max - path.Min) * 0.5f;
    mFixtures[index] = CreateFixture(NativeBox(OriginOnBody() + path.Min + halfSize, halfSize));
}

void CompoundCollider::destroyFixture(std::size_t index) {
    if (b2Fixture* fixture = std::exchange(mFixtures[index], nullptr)) Native().DestroyFixture(fixture);
}

} // namespace Brindax::Engine
