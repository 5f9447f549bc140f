#pragma once

#include <cstdint>

namespace Brindax::Gameplay {

/// What the terrain's last synchronisation cost, step by step.
struct TerrainDiagnostics {
    double LastMaskMilliseconds = 0.0;
    double LastTextureMilliseconds = 0.0;
    /// Meshing, path submission, the composite and the physics together.
    double LastColliderMilliseconds = 0.0;
    double LastMeshingMilliseconds = 0.0;
    /// The next four together.
    double LastPathSubmissionMilliseconds = 0.0;
    double LastPathPlanningMilliseconds = 0.0;
    double LastSourceResizeMilliseconds = 0.0;
    double LastSetPathMilliseconds = 0.0;
    double LastPathCommitMilliseconds = 0.0;
    /// Merging the paths into an outline, which only the debug overlay needs.
    double LastCompositeMilliseconds = 0.0;
    double LastPhysicsSyncMilliseconds = 0.0;
    double LastTotalMilliseconds = 0.0;

    /// The paths written.
    int LastSourcePathSubmissionCount = 0;
    int LastRetainedSlotCount = 0;
    int LastMovedSlotCount = 0;
    /// 1 when the number of paths changed, otherwise 0.
    int LastSourceResizeCount = 0;
    /// -1 where allocations cannot be counted.
    std::int64_t LastAllocatedBytes = 0;
};

} // namespace Brindax::Gameplay
