#include "battle/match/StartWatch.h"

#include "battle/match/Battlefield.h"
#include "engine/Runtime.h"
#include "fighters/SlugController.h"
#include "terrain/DestructibleTerrain.h"
#include "turns/TurnController.h"

namespace Brindax::Gameplay {
namespace {

/// A fighter that comes to rest this near where its start expected it was judged there already.
constexpr float FORESEEN = 0.8f;
/// A ground that defeats the search this often is left as it is.
constexpr int MOST_DROPS = 3;

} // namespace

void StartWatch::OnCreate() {
    mExpectedRest = spot().RestFrom(mFighter.Position());
}

void StartWatch::OnFixedStep(float deltaTime) {
    if (!mFighter.IsAlive()) return DestroyComponent();
    mRestTime = mFighter.IsSettled() && mFighter.IsGrounded() ? mRestTime + deltaTime : 0.0f;
    // As long as the turns wait for fighters to come to rest.
    if (mRestTime < TurnController::STABLE_DURATION) return;
    const Vec2 rest = mFighter.Position();
    const bool foreseen = mExpectedRest && Distance(rest, *mExpectedRest) < FORESEEN;
    if (foreseen || mDrops == MOST_DROPS || !spot().TrapsAt(rest)) return DestroyComponent();
    const Vec2 drop = spot().Beside(rest);
    mExpectedRest = spot().RestFrom(drop);
    mFighter.ResetSlug(drop);
    mRestTime = 0.0f;
    ++mDrops;
}

StartSpot StartWatch::spot() const {
    return StartSpot(mBattlefield.Terrain().Mask(), GetRuntime().GetPhysics(), mWalkingSpeed);
}

} // namespace Brindax::Gameplay
