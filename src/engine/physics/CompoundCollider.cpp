#include "engine/physics/CompoundCollider.h"

#include "engine/core/Errors.h"
#include "engine/physics/Native.h"

namespace Brindax::Engine {
namespace {

/// Hands on the rectangles of one collider from among all the fixtures that the broad phase finds.
class PieceFinder final : public b2QueryCallback {
public:
    PieceFinder(const Collider& collider, Collider::PieceVisitor& visitor) : mCollider(collider), mVisitor(visitor) {}

private:
    bool ReportFixture(b2Fixture* fixture) override {
        if (&ColliderOf(*fixture) != &mCollider) return true;
        const auto& box = static_cast<const b2PolygonShape&>(*fixture->GetShape());
        constexpr int UPPER_RIGHT = 2;
        const Vec2 halfSize = FromNative(box.m_vertices[UPPER_RIGHT] - box.m_centroid);
        mVisitor.Visit({{halfSize}, FromNative(fixture->GetBody()->GetPosition() + box.m_centroid)});
        return true;
    }

    const Collider& mCollider;
    Collider::PieceVisitor& mVisitor;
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
    PieceFinder finder(*this, visitor);
    Native().GetWorld()->QueryAABB(&finder, {ToNative(area.Min()), ToNative(area.Max())});
}

void CompoundCollider::CreateFixtures() {
    for (std::size_t index = 0; index < mPaths.size(); ++index) createFixture(index);
}

void CompoundCollider::DestroyFixtures() {
    // Newest first: Box2D searches its list for each one, from the newest.
    for (std::size_t index = mPaths.size(); index-- > 0;) destroyFixture(index);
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
