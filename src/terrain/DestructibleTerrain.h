#pragma once

#include "engine/core/Profiling.h"
#include "engine/scene/Component.h"
#include "terrain/MaskTexture.h"
#include "terrain/RectanglePathCache.h"
#include "terrain/SolidRectangleMesher.h"
#include "terrain/TerrainDebugView.h"
#include "terrain/TerrainDiagnostics.h"
#include "terrain/TerrainMask.h"

namespace Brindax::Engine {
class CompoundCollider;
class SpriteRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// Turns a mask into solid, visible ground on `TERRAIN_LAYER`. When a change returns, whether it was made here or on
/// the mask, the texture and the physics agree with the mask and `Changed` has been raised.
///
/// A change throws `InvalidOperationError` before `Initialize`, and once the object has been moved, turned, scaled or
/// given a parent.
class DestructibleTerrain final : public Component {
public:
    /// Binds the mask, in place of any other, and pins the object, which must be a root, to the mask's origin.
    /// `appearance` is as for `MaskTexture`.
    void Initialize(std::shared_ptr<TerrainMask> mask, std::span<const Color32> appearance = {});
    bool IsInitialized() const { return mMask != nullptr; }

    // The removals tell whether any ground was removed.
    bool RemoveCircle(Vec2 center, float radius);
    bool Remove(const ITerrainShape& shape);
    /// Checks all the shapes, removes them, and synchronises once.
    bool ApplyBatch(std::span<const ITerrainShape* const> shapes);
    void ResetTerrain();

    /// Throws `InvalidOperationError` before `Initialize`.
    TerrainMask& Mask() const;
    CompoundCollider& TerrainCollider() const;
    SpriteRenderer& GroundRenderer() const;
    /// None before `Initialize`.
    TexturePtr TerrainTexture() const { return mView ? mView->GetTexture() : nullptr; }

    /// Initialisation counts as one.
    int SynchronizationCount() const { return mSynchronizationCount; }
    RectInt LastDirtyRegion() const { return mLastDirtyRegion; }
    int SourceRectangleCount() const { return static_cast<int>(mMesher.Rectangles().size()); }
    const TerrainDiagnostics& Diagnostics() const { return mDiagnostics; }
    static bool HasManagedAllocationMeasurement();
    /// The main figures, in two lines.
    std::string PerformanceSummary() const;

    void SetDebugVisible(bool visible);

    /// At the end of every synchronisation.
    Event<> Changed;

private:
    struct Measurement {
        Timestamp Started = TimestampNow();
        std::int64_t AllocatedBefore = AllocatedBytesOnThisThread();
    };

    void OnCreate() override;
    void OnDestroy() override;

    void releaseMask();
    void requireInitialized() const;
    template <typename Change>
    bool measured(Change change);
    RectInt endBatch();
    void onMaskChanged(const RectInt& dirty);
    void synchronize(const RectInt& dirty);
    void synchronizeCollider();
    void submitPaths();
    void setRectanglePath(int slot, const RectInt& rectangle);
    void refreshDebugView();

    std::shared_ptr<TerrainMask> mMask;
    std::optional<MaskTexture> mView;
    SolidRectangleMesher mMesher;
    RectanglePathCache mPathCache;
    Ref<CompoundCollider> mCollider;
    Ref<SpriteRenderer> mRenderer;
    std::optional<TerrainDebugView> mDebug;
    bool mbDebugVisible = false;

    /// During a batch, the box around its changes so far.
    std::optional<RectInt> mPending;
    /// Runs from the call that makes a change, so that it includes the scan of the mask.
    std::optional<Measurement> mMeasurement;
    TerrainDiagnostics mDiagnostics;
    RectInt mLastDirtyRegion;
    int mSynchronizationCount = 0;
};

} // namespace Brindax::Gameplay
