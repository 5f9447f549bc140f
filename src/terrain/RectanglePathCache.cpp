/*
 * Matches the new rectangles against the assignments last committed, so that one already in place
 * keeps its slot. A caller plans, writes the slots that are not retained, then commits. A plan
 * that is never committed leaves the earlier record as the basis of the next one.
 */
#include "terrain/RectanglePathCache.h"

#include <tuple>

namespace Brindax::Gameplay {
namespace {

// The order in which the mesher yields its rectangles, so that committing them has nothing to sort.
constexpr auto COMES_BEFORE = [](const RectInt& a, const RectInt& b) {
    return std::tie(a.Y, a.X, a.Width, a.Height) < std::tie(b.Y, b.X, b.Width, b.Height);
};

} // namespace

void RectanglePathCache::Plan(std::span<const RectInt> rectangles, int nativeCount) {
    if (nativeCount != std::ssize(mApplied)) Invalidate();
    mPlan.assign(rectangles.size(), {});
    mAssignments.clear();
    mUnassigned.clear();
    mRetainedCount = 0;
    mMovedCount = 0;

    // The rectangles must be distinct: a repeat would claim the same slot twice and leave more
    // free slots than unassigned entries.
    for (const RectInt& rectangle : rectangles) {
        const Assignment* applied = findApplied(rectangle);
        if (applied && applied->SlotIndex < mPlan.size()) {
            mPlan[applied->SlotIndex] = {rectangle, true};
            mAssignments.push_back(*applied);
            ++mRetainedCount;
        } else {
            mUnassigned.push_back(mAssignments.size());
            mAssignments.push_back({rectangle, 0});
            if (applied) ++mMovedCount;
        }
    }

    // With A, B, C in slots 0 to 2 and a new list B, C, B stays in 1 while C loses slot 2 and goes
    // to 0.
    auto next = mUnassigned.begin();
    for (std::size_t slot = 0; slot < mPlan.size(); ++slot) {
        if (mPlan[slot].Retained) continue;
        Assignment& assignment = mAssignments[*next++];
        assignment.SlotIndex = slot;
        mPlan[slot].Rectangle = assignment.Rectangle;
    }
}

void RectanglePathCache::Commit() {
    mApplied = mAssignments;
    // `findApplied` does a binary search, which needs this order.
    if (!std::ranges::is_sorted(mApplied, COMES_BEFORE, &Assignment::Rectangle)) {
        std::ranges::sort(mApplied, COMES_BEFORE, &Assignment::Rectangle);
    }
}

const RectanglePathCache::Assignment* RectanglePathCache::findApplied(const RectInt& rectangle) const {
    const auto found = std::ranges::lower_bound(mApplied, rectangle, COMES_BEFORE, &Assignment::Rectangle);
    return found != mApplied.end() && found->Rectangle == rectangle ? &*found : nullptr;
}

} // namespace Brindax::Gameplay
