#pragma once

#include "Gameplay.h"
#include "engine/core/Rect.h"

#include <span>
#include <vector>

namespace Brindax::Gameplay {

/// Assigns rectangles to a collider's path slots so that as few slots as possible have to be written.
class RectanglePathCache {
public:
    struct Slot {
        RectInt Rectangle;
        /// The slot already holds this rectangle.
        bool Retained = false;

        bool operator==(const Slot&) const = default;
    };

    /// Plans one slot per rectangle. One that sits in a slot that will still exist keeps it; the others fill the free
    /// slots in order. Nothing is kept when `nativeCount`, the collider's path count, is not what was committed.
    void Plan(std::span<const RectInt> rectangles, int nativeCount);
    const Slot& operator[](int slot) const { return mPlan[static_cast<std::size_t>(slot)]; }
    /// Records that the collider now holds the plan.
    void Commit();
    /// Forgets what the collider holds, so that the next plan writes every slot.
    void Invalidate() { mApplied.clear(); }

    /// The rectangles of the last plan that keep their slot, and those that lost theirs to the shrinking count.
    int RetainedCount() const { return mRetainedCount; }
    int MovedCount() const { return mMovedCount; }

private:
    struct Assignment {
        RectInt Rectangle;
        std::size_t SlotIndex;
    };

    const Assignment* findApplied(const RectInt& rectangle) const;

    /// Sorted by rectangle.
    std::vector<Assignment> mApplied;
    /// The plan in the order of the rectangles given.
    std::vector<Assignment> mAssignments;
    std::vector<std::size_t> mUnassigned;
    std::vector<Slot> mPlan;
    int mRetainedCount = 0;
    int mMovedCount = 0;
};

} // namespace Brindax::Gameplay
