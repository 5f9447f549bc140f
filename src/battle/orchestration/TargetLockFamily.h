#pragma once

#include "battle/orchestration/WeaponFamily.h"

#include <functional>

namespace Brindax::Gameplay {

/// A weapon aimed at a fighter locked beforehand rather than along the aim: the first fitting fighter when the weapon
/// is chosen or its team's turn comes, or the one a tap picks. Fire is offered while the lock is valid.
class TargetLockFamily : public WeaponFamily {
public:
    using WeaponFamily::WeaponFamily;

    void Equip(PrototypeWeapon weapon) override;
    bool CanFire(PrototypeWeapon /*weapon*/) const override { return isValidTarget(mTarget.Get()); }
    SlugController* LockedTarget() const override { return mTarget.Get(); }

protected:
    /// Whether Fire may go at `target`.
    virtual bool isValidTarget(const SlugController* target) const = 0;
    /// Whether `target` may be locked by default; some valid targets are only ever chosen by a tap.
    virtual bool isDefaultTarget(const SlugController* target) const { return isValidTarget(target); }

    /// The fighter of the battle whose hit area comes nearest to `position`, nearer than `reach`, among those that
    /// `accepts`; the earlier one on a tie.
    SlugController* nearestFighter(Vec2 position, float reach,
                                   const std::function<bool(const SlugController*)>& accepts) const;
    /// Starts the shot in the turn rules and readies the battle for it; false when the turn rules refuse it.
    bool beginShot();

    Ref<SlugController> mTarget;
};

} // namespace Brindax::Gameplay
