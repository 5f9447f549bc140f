/*
 * Formats the state of the battle and the cost of a blast as single lines of key=value pairs,
 * reading everything from the objects passed in and changing nothing. Both functions need a
 * battlefield that has been built.
 */
#include "battle/match/Diagnostics.h"

#include "battle/match/Battlefield.h"
#include "battle/match/Match.h"
#include "supply/HealthDropController.h"
#include "terrain/DestructibleTerrain.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {

// Works between matches too: without supply drops the seed reads 0 and the presenting flag False,
// and without turns the line ends in "turns=uninitialized". The hold is the caller's value,
// printed in seconds with three decimals.
std::string DescribeBattle(const Battlefield& battlefield, Match& match, float impactHold) {
    return fmt::format("worldSeed={} family={} supplySeed={} supplyPresenting={} impactHold={:.3f}s {}",
                       battlefield.World().Seed, battlefield.World().ShapeFamily,
                       match.HealthDrops() ? match.HealthDrops()->Seed() : 0,
                       match.IsSupplyPresenting() ? "True" : "False", impactHold,
                       match.Turns() ? match.Turns()->DescribeState() : "turns=uninitialized");
}

// The revision and the counts are read at the time of the call, and the timings are those the
// terrain last recorded, so call it after the blast's work is done and before another replaces
// them.
std::string DescribeImpact(const Battlefield& battlefield) {
    const DestructibleTerrain& terrain = battlefield.Terrain();
    const TerrainDiagnostics& cost = terrain.Diagnostics();
    return fmt::format("BRDX-001 Android impact: worldSeed={} family={} lastTerrainRevision={} syncs={} totalMs={:.3f} "
                       "maskMs={:.3f} textureMs={:.3f} meshingMs={:.3f} submissionMs={:.3f} compositeMs={:.3f} "
                       "syncMs={:.3f} rectangles={} managedBytes={}",
                       battlefield.World().Seed, battlefield.World().ShapeFamily, terrain.Mask().Revision(),
                       terrain.SynchronizationCount(), cost.LastTotalMilliseconds, cost.LastMaskMilliseconds,
                       cost.LastTextureMilliseconds, cost.LastMeshingMilliseconds, cost.LastPathSubmissionMilliseconds,
                       cost.LastCompositeMilliseconds, cost.LastPhysicsSyncMilliseconds, terrain.SourceRectangleCount(),
                       cost.LastAllocatedBytes);
}

} // namespace Brindax::Gameplay
