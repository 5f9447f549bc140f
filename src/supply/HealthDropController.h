#pragma once

#include "engine/core/SeededRandom.h"
#include "engine/scene/Component.h"
#include "fighters/FighterList.h"
#include "supply/LandingSites.h"
#include "supply/RedSmoke.h"
#include "supply/SupplyPickup.h"
#include "weapons/PrototypeWeapon.h"

#include <array>
#include <functional>

namespace Brindax::Gameplay {

class SupplyAircraft;

/// The supplies of one match: ammunition by helicopter at the opening, and health by airplane on two turns that the
/// seed chooses. Aircraft, smoke and crates are children of its object. Missing artwork is an `InvalidOperationError`.
class HealthDropController final : public Component {
public:
    using GrantAmmo = std::function<void(SlugController&, PrototypeWeapon)>;

    /// Called when a delivery's crate has landed, been caught or been lost.
    std::function<void()> PresentationFinished;

    /// Only the `combatants` collect crates. The `world` must last for as long as deliveries are asked for.
    void Initialize(int seed, FighterList combatants, const GeneratedWorld& world);

    /// Counts a change of team, and sends a health crate when one is due and there is a place for it.
    void TurnAdvanced();
    /// Does nothing during a delivery or a second time. Otherwise throws `ArgumentNullError` without `grantAmmo`.
    void StartAmmoDelivery(PrototypeWeapon weapon, GrantAmmo grantAmmo);

    /// Whether a delivery is under way, which the battle waits for.
    bool IsPresenting() const { return mbPresenting; }
    /// The aircraft until it lets go, then the crate.
    Vec2 CameraTarget() const;

    int DroppedCount() const { return mDroppedCount; }
    int AmmoDroppedCount() const { return mAmmoDroppedCount; }
    int Seed() const { return mSeed; }

private:
    void OnFrame(float deltaTime) override;

    LandingSites landingSites() const;
    void startFlight(float x, SupplyPickup::Collect ammoReward);
    void release();
    bool isCrateFalling() const;
    void finishPresentation();

    int mSeed = 0;
    SeededRandom mRandom{0};
    FighterList mCombatants;
    const GeneratedWorld* mWorld = nullptr;
    std::array<int, 2> mHealthTurns{};
    int mTurn = 0;
    int mDroppedCount = 0;
    int mAmmoDroppedCount = 0;

    Ref<SupplyAircraft> mAircraft;
    Ref<SupplyPickup> mFalling;
    /// None for a health delivery.
    SupplyPickup::Collect mAmmoReward;
    RedSmoke mSmoke;
    bool mbPresenting = false;
    bool mbReleased = false;
};

} // namespace Brindax::Gameplay
