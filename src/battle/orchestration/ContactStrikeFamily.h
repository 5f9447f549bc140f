#pragma once

#include "battle/orchestration/WeaponFamily.h"

namespace Brindax::Gameplay {

class TimedProp;

/// The twelve comic props that poke the nearest rival in front: each has its own rule for damage, a heal or a hop. All
/// of it happens at once; the prop then bobs for a moment before the shot ends.
class ContactStrikeFamily final : public WeaponFamily {
public:
    static constexpr float REACH = 2.1f;
    static constexpr float DURATION = 0.5f;
    /// What the Snap Tax costs its user, who must have more than this.
    static constexpr float SNAP_TAX_COST = 8.0f;

    using WeaponFamily::WeaponFamily;

    bool Handles(PrototypeWeapon weapon) const override;
    bool Start(const LaunchOrder& order) override;
    void Clear() override;
    bool Interrupt() override;
    bool CanFire(PrototypeWeapon weapon) const override;
    std::optional<std::string> Status() const override;

private:
    Ref<TimedProp> mProp;
    /// What the status line says while the prop is up.
    std::string mOutcome;
};

} // namespace Brindax::Gameplay
