#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Outline.h"

#include <optional>

class b2BroadPhase;

namespace Brindax::Engine {

/// One solid collider made of many rectangles that do not overlap, each in a numbered path slot. A change takes effect
/// at once and costs only the slots that it touches, whereas disabling and enabling rebuilds them all.
class CompoundCollider final : public Collider {
public:
    CompoundCollider() : Collider(ColliderRole::Solid) {}

    int PathCount() const { return static_cast<int>(mPaths.size()); }
    /// Drops slots from the end, or appends empty ones.
    void SetPathCount(int count);
    /// In the object's own units. Both throw `ArgumentOutOfRangeError` for a slot that does not exist.
    const Corners& Path(int slot) const;
    void SetPath(int slot, const Corners& rectangle);

    /// The paths merged, in the object's own units. Worked out on the first read after a change.
    const Outline& MergedOutline() const;

    void VisitPieces(const Rect& area, PieceVisitor& visitor) const override;
    /// Walks the broad phase with the ray, which stops looking beyond what the visitor answers.
    void VisitPiecesAlong(Vec2 origin, Vec2 direction, float distance, RayVisitor& visitor) const override;

private:
    void CreateFixtures() override;
    void DestroyFixtures() override;

    std::size_t indexOf(int slot) const;
    void createFixture(std::size_t index);
    void destroyFixture(std::size_t index);
    const b2BroadPhase& broadPhase() const;

    std::vector<Corners> mPaths;
    std::vector<b2Fixture*> mFixtures;
    mutable std::optional<Outline> mOutline;
};

} // namespace Brindax::Engine
