/*
 * Picks the fighter that a locking weapon will go for, and opens its shot. Equip sets the default
 * lock, nearestFighter serves locks made by position, and beginShot is for derived classes to call
 * once their own checks have passed.
 */
#include "battle/orchestration/TargetLockFamily.h"

#include "battle/match/BattleSignals.h"
#include "battle/match/Match.h"

namespace Brindax::Gameplay {

void TargetLockFamily::Equip(PrototypeWeapon /*weapon*/) {
    // Cleared first, so that no old lock survives when nobody fits.
    mTarget = nullptr;
    for (const auto& fighter : mContext.CurrentMatch.Combatants()) {
        if (isDefaultTarget(fighter.Get())) {
            mTarget = fighter;
            return;
        }
    }
}

SlugController* TargetLockFamily::nearestFighter(Vec2 position, float reach,
                                                 const std::function<bool(const SlugController*)>& accepts) const {
    SlugController* nearest = nullptr;
    // Starting from the reach lets one comparison do both jobs: with a reach of 0.7, a fighter at
    // 0.7 is passed over and one at 0.5 is taken.
    float best = reach;
    for (const auto& fighter : mContext.CurrentMatch.Combatants()) {
        if (!fighter || !accepts(fighter.Get())) continue;
        const float distance = fighter->DistanceToHitArea(position);
        if (distance < best) {
            nearest = fighter.Get();
            best = distance;
        }
    }
    return nearest;
}

bool TargetLockFamily::beginShot() {
    // Nothing is raised or moved in the view until the turn rules accept.
    if (!mContext.CurrentMatch.Turns()->BeginShot(false)) return false;
    mContext.Signals.CancelTouchInput.Raise();
    mContext.Signals.AimInvalidated.Raise();
    mContext.View.SetMeleeTarget(nullptr);
    mContext.View.SetFollowActiveSlug(true);
    return true;
}

} // namespace Brindax::Gameplay
