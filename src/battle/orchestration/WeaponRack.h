#pragma once

#include "battle/orchestration/WeaponFamily.h"

#include <memory>
#include <vector>

namespace Brindax::Gameplay {

/// The one way to choose and fire a weapon. It passes each question on to the weapon families.
class WeaponRack : public Tracked {
public:
    explicit WeaponRack(const WeaponContext& context);

    PrototypeWeapon SelectedWeapon() const;
    /// During a bonus shot only its own weapon is accepted.
    bool SelectWeapon(PrototypeWeapon weapon);
    /// True when something was started or released.
    bool FireSelectedWeapon(float angle, float power);
    /// Whether Fire is offered now, to start a shot or to release one.
    bool CanFire() const;
    /// A lunch box is airborne, or a hook attached.
    bool IsSecondFireReady() const;

    bool SelectTargetAt(Vec2 position);
    bool HasTarget() const;
    SlugController* LockedTarget() const;

    bool CanMove() const;
    /// Gives the stick to the shot in flight that takes it, or else to the active fighter.
    void Steer(Vec2 stick);

    std::optional<Framing> CameraFraming() const;
    /// The status line of the shot in flight.
    std::optional<std::string> Status() const;
    std::optional<FuseCountdown> ToadCountdown() const;

    void Update(float deltaTime);
    /// One fixed step. True while a weapon holds the turn.
    bool Tick(float deltaTime);
    /// Each fixed step of a decided match, after the turn rules.
    void MatchDecided();
    /// For a battle that is being disabled: ends the shots that cannot run on without it.
    void Interrupt();
    /// Removes every weapon, without ending its shot.
    void Clear();

    /// The family of that class, or none.
    template <typename T>
    T* Family() const {
        for (const auto& family : mFamilies) {
            if (auto* found = dynamic_cast<T*>(family.get())) return found;
        }
        return nullptr;
    }

private:
    WeaponFamily* familyOf(PrototypeWeapon weapon) const;
    WeaponFamily& selectedFamily() const { return *familyOf(SelectedWeapon()); }

    WeaponContext mContext;
    /// In the order of their claim to the camera.
    std::vector<std::unique_ptr<WeaponFamily>> mFamilies;
};

} // namespace Brindax::Gameplay
