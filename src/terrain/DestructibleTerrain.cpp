/*
 * Keeps a ground texture and a compound collider in step with a terrain mask. Changes made here
 * pass through a timing wrapper to the mask, whose Changed event leads back to the
 * synchronisation; changes made directly on the mask take the same way without the wrapper. A
 * batch gathers the changed regions and synchronises once at its end. The object must stay where
 * Initialize put it, because the collider's paths are relative to the mask's origin, and this is
 * checked before a change and again before synchronising.
 */
#include "terrain/DestructibleTerrain.h"

#include "engine/core/Errors.h"
#include "engine/core/NumberFormat.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "terrain/PhysicsLayers.h"

#include <fmt/format.h>

namespace Brindax::Gameplay {
namespace {

constexpr int GROUND_ORDER = 0;
// The square of a distance of about 0.00001 units, which spares a square root.
constexpr float PINNED_DISTANCE_SQUARED = 9.9999994e-11f;
/// The cosine of half the largest turn that still counts as upright.
constexpr float PINNED_HALF_TURN_COSINE = 0.999999f;

// The cosine limit on half the angle allows a turn of about 0.0028 radians, or 0.16 degrees, so
// rounding errors pass but a real turn does not.
bool isPinnedAt(const Object& object, Vec2 origin) {
    return !object.Parent() && LengthSquared(object.Position() - origin) < PINNED_DISTANCE_SQUARED &&
           DirectionOf(object.Rotation() * 0.5f).x > PINNED_HALF_TURN_COSINE &&
           LengthSquared(object.LocalScale() - 1.0f) < PINNED_DISTANCE_SQUARED;
}

// If the step throws, nothing is returned, so the caller's figure keeps its former value.
template <typename Step>
double millisecondsOf(Step step) {
    const Timestamp start = TimestampNow();
    step();
    return MillisecondsBetween(start, TimestampNow());
}

// Finds out whether the allocation counter works at all by allocating a known amount and checking
// that the count rises by at least that much.
bool calibrateAllocationCounter() {
    constexpr std::int64_t PROBE_BYTES = 4096;
    const std::int64_t before = AllocatedBytesOnThisThread();
    // Called by name, as the compiler may drop an allocation made by an expression.
    ::operator delete(::operator new(PROBE_BYTES));
    return AllocatedBytesOnThisThread() - before >= PROBE_BYTES;
}

} // namespace

void DestructibleTerrain::OnCreate() {
    mCollider = &GetObject().FindOrAdd<CompoundCollider>();
    mRenderer = &GetObject().FindOrAdd<SpriteRenderer>();
}

void DestructibleTerrain::OnDestroy() {
    // The mask is shared and may outlive this component, so its events must not keep handlers that
    // point here.
    releaseMask();
    if (mRenderer) mRenderer->SetSprite(nullptr);
    if (mDebug) mDebug->Dispose();
}

void DestructibleTerrain::Initialize(std::shared_ptr<TerrainMask> mask, std::span<const Color32> appearance) {
    if (!mask) throw ArgumentNullError("mask");
    // The view is built and the parent checked before the old mask is let go, so a failure in
    // either leaves the former binding in place.
    MaskTexture view(*mask, appearance);
    Object& object = GetObject();
    if (object.Parent()) throw InvalidOperationError("Terrain must be an unparented world-space root.");

    releaseMask();
    mMask = std::move(mask);
    mView = std::move(view);
    // Cached rectangles are in pixels of the old mask. With another scale or origin the same
    // rectangle can mean a different path, so none may count as retained.
    mPathCache.Invalidate();

    // The object must be pinned before the synchronisation below, which throws if it is not at the
    // mask's origin.
    object.SetPosition(mMask->Origin());
    object.SetLocalRotation(0.0f);
    object.SetLocalScale(Vec2(1.0f));
    object.SetLayer(TERRAIN_LAYER);
    mRenderer->SetSprite(mView->GetSprite());
    mRenderer->SetOrder(GROUND_ORDER);
    // Created before the first synchronisation, which uses it when the debug view is visible, and
    // kept when another mask is bound.
    if (!mDebug) mDebug.emplace(object);
    mDebug->SetVisible(mbDebugVisible);

    mMask->Changed.Subscribe(*this, [this](RectInt dirty) { onMaskChanged(dirty); });
    // Lets a change made directly on the mask be refused as well, if the object has been moved.
    mMask->BeforeChange.Subscribe(*this, [this] { requireInitialized(); });
    synchronize({0, 0, mMask->Width(), mMask->Height()});
}

void DestructibleTerrain::releaseMask() {
    if (!mMask) return;
    mMask->Changed.Unsubscribe(*this);
    mMask->BeforeChange.Unsubscribe(*this);
}

TerrainMask& DestructibleTerrain::Mask() const {
    if (!mMask) throw InvalidOperationError("Initialize terrain before use.");
    return *mMask;
}

CompoundCollider& DestructibleTerrain::TerrainCollider() const {
    return *mCollider;
}

SpriteRenderer& DestructibleTerrain::GroundRenderer() const {
    return *mRenderer;
}

void DestructibleTerrain::requireInitialized() const {
    if (!isPinnedAt(GetObject(), Mask().Origin())) {
        throw InvalidOperationError("Terrain origin, rotation and scale are fixed after initialization.");
    }
}

// Checks the object, starts the clock and runs the change, which returns the altered region. The
// check also guarantees that the mask exists, so the callers' lambdas can use it directly.
template <typename Change>
bool DestructibleTerrain::measured(Change change) {
    requireInitialized();
    mMeasurement = Measurement{};
    try {
        const RectInt altered = change();
        // A change that alters nothing may never reach synchronize, which normally takes the
        // measurement. Left behind, it would make a later change on the mask seem to have started
        // here.
        mMeasurement.reset();
        return !altered.IsEmpty();
    } catch (...) {
        mMeasurement.reset();
        throw;
    }
}

bool DestructibleTerrain::RemoveCircle(Vec2 center, float radius) {
    return measured([&] { return mMask->RemoveCircle(center, radius); });
}

bool DestructibleTerrain::Remove(const ITerrainShape& shape) {
    return measured([&] { return mMask->Remove(shape); });
}

void DestructibleTerrain::ResetTerrain() {
    measured([&] { return mMask->Reset(); });
}

bool DestructibleTerrain::ApplyBatch(std::span<const ITerrainShape* const> shapes) {
    return measured([&] {
        // Checked in a pass of its own, so that a bad shape late in the list is found before the
        // first one is removed.
        for (const ITerrainShape* shape : shapes) {
            if (!shape) throw ArgumentError("A batch cannot contain null shapes.", "shapes");
            ValidateShapeBounds(shape->Bounds());
        }
        // Holding a value, even an empty box, is what tells onMaskChanged to gather regions
        // instead of synchronising.
        mPending = RectInt{};
        try {
            for (const ITerrainShape* shape : shapes) mMask->Remove(*shape);
        } catch (...) {
            // Shapes before the failing one are already out of the mask, so the texture and
            // collider must still catch up. This also ends the batch; otherwise later changes
            // would only be gathered.
            endBatch();
            throw;
        }
        return endBatch();
    });
}

RectInt DestructibleTerrain::endBatch() {
    // Cleared before synchronising, so a change made by a listener of Changed is synchronised
    // itself and not added to a finished batch.
    const RectInt dirty = *std::exchange(mPending, std::nullopt);
    if (!dirty.IsEmpty()) synchronize(dirty);
    return dirty;
}

void DestructibleTerrain::onMaskChanged(const RectInt& dirty) {
    if (mPending) {
        // Boxes 5 wide at x = 10 and x = 20 join into one 15 wide from x = 10, which includes the
        // untouched pixels between them.
        mPending = mPending->Union(dirty);
    } else {
        synchronize(dirty);
    }
}

void DestructibleTerrain::synchronize(const RectInt& dirty) {
    requireInitialized();
    // Taken out, not just read, so that a further change raised from here starts its own. A change
    // made directly on the mask has none, so its clock starts now and its mask time is close to
    // zero.
    const Measurement measurement = std::exchange(mMeasurement, std::nullopt).value_or(Measurement{});
    mDiagnostics.LastMaskMilliseconds = MillisecondsBetween(measurement.Started, TimestampNow());
    // Only the dirty region is passed for the texture, whereas the collider's rectangles are
    // rebuilt from the whole mask.
    mDiagnostics.LastTextureMilliseconds = millisecondsOf([&] { mView->Refresh(*mMask, dirty); });
    mDiagnostics.LastColliderMilliseconds = millisecondsOf([&] { synchronizeCollider(); });

    mLastDirtyRegion = dirty;
    ++mSynchronizationCount;
    refreshDebugView();

    // Read before Changed is raised, so the listeners' own work is not counted.
    mDiagnostics.LastTotalMilliseconds = MillisecondsBetween(measurement.Started, TimestampNow());
    // Read before the counter's availability is asked for, as the first such call allocates its
    // probe and would add to the figure.
    const std::int64_t allocated = AllocatedBytesOnThisThread() - measurement.AllocatedBefore;
    mDiagnostics.LastAllocatedBytes = HasManagedAllocationMeasurement() ? allocated : -1;
    // Raised last, so listeners find the texture, collider, dirty region and diagnostics up to
    // date.
    Changed.Raise();
}

void DestructibleTerrain::synchronizeCollider() {
    mDiagnostics.LastMeshingMilliseconds = millisecondsOf([&] { mMesher.Rebuild(*mMask); });
    try {
        mDiagnostics.LastPathSubmissionMilliseconds = millisecondsOf([&] { submitPaths(); });
        mDiagnostics.LastCompositeMilliseconds = millisecondsOf([&] {
            // While the debug view is hidden the outline is not requested here, and the figure
            // stays near zero.
            if (mbDebugVisible) mCollider->MergedOutline();
        });
        mDiagnostics.LastPhysicsSyncMilliseconds = millisecondsOf([&] { mCollider->FollowObject(); });
    } catch (...) {
        // The collider may hold half of the plan, so the next change must write every slot.
        mPathCache.Invalidate();
        throw;
    }
}

// Writes only the paths that differ from what the collider holds. With 5 slots held, 7 rectangles
// and 4 slots retained, it resizes once and writes 3 paths. The plan needs the count from before
// the resize, so that is read first.
void DestructibleTerrain::submitPaths() {
    // The figures are kept as the work goes, so that a failure leaves those of the steps that it got through.
    const int heldCount = mCollider->PathCount();
    const int count = SourceRectangleCount();
    mDiagnostics.LastPathPlanningMilliseconds =
        millisecondsOf([&] { mPathCache.Plan(mMesher.Rectangles(), heldCount); });
    mDiagnostics.LastSourceResizeCount = 0;
    mDiagnostics.LastSourceResizeMilliseconds = millisecondsOf([&] {
        if (count == heldCount) return;
        mCollider->SetPathCount(count);
        mDiagnostics.LastSourceResizeCount = 1;
    });
    mDiagnostics.LastSourcePathSubmissionCount = 0;
    mDiagnostics.LastSetPathMilliseconds = millisecondsOf([&] {
        for (int slot = 0; slot < count; ++slot) {
            if (mPathCache[slot].Retained) continue;
            setRectanglePath(slot, mPathCache[slot].Rectangle);
            ++mDiagnostics.LastSourcePathSubmissionCount;
        }
    });
    // Committed only after the writes, so the cache never records a path that the collider was not
    // given.
    mDiagnostics.LastPathCommitMilliseconds = millisecondsOf([&] { mPathCache.Commit(); });
    mDiagnostics.LastRetainedSlotCount = mPathCache.RetainedCount();
    mDiagnostics.LastMovedSlotCount = mPathCache.MovedCount();
}

void DestructibleTerrain::setRectanglePath(int slot, const RectInt& rectangle) {
    const Vec2 low(rectangle.X, rectangle.Y);
    const Vec2 high(rectangle.X + rectangle.Width, rectangle.Y + rectangle.Height);
    // Turns pixels into units relative to the object: at 10 pixels per unit, a rectangle at (20,
    // 10) measuring 30 by 5 spans (2, 1) to (5, 1.5).
    mCollider->SetPath(slot, {low / mMask->PixelsPerUnit(), high / mMask->PixelsPerUnit()});
}

bool DestructibleTerrain::HasManagedAllocationMeasurement() {
    // A static local, so the probe runs once, on the first call.
    static const bool ALLOCATION_COUNTER_AVAILABLE = calibrateAllocationCounter();
    return ALLOCATION_COUNTER_AVAILABLE;
}

std::string DestructibleTerrain::PerformanceSummary() const {
    const auto milliseconds = [](double value) { return FormatFixed(value, 2); };
    return fmt::format(
        "Mask {} ms | texture {} ms | collider {} ms\nTotal {} ms | managed {} | rectangles {} | paths {}",
        milliseconds(mDiagnostics.LastMaskMilliseconds), milliseconds(mDiagnostics.LastTextureMilliseconds),
        milliseconds(mDiagnostics.LastColliderMilliseconds), milliseconds(mDiagnostics.LastTotalMilliseconds),
        HasManagedAllocationMeasurement() ? FormatGrouped(mDiagnostics.LastAllocatedBytes) + " B" : "unavailable",
        SourceRectangleCount(), mCollider->MergedOutline().size());
}

void DestructibleTerrain::SetDebugVisible(bool visible) {
    mbDebugVisible = visible;
    // Before Initialize the wish is only stored; Initialize applies it when it creates the view.
    if (!mDebug) return;
    mDebug->SetVisible(visible);
    refreshDebugView();
}

void DestructibleTerrain::refreshDebugView() {
    // The mask and the view are used unchecked: synchronize comes here after its own check, and
    // SetDebugVisible only once the view exists.
    if (mbDebugVisible) mDebug->Refresh(*mMask, mCollider->MergedOutline(), mLastDirtyRegion);
}

} // namespace Brindax::Gameplay
