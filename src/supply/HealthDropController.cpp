/*
 * Runs one delivery at a time: startFlight sends an aircraft, OnFrame flies it in until release
 * drops the crate, and finishPresentation ends the delivery once the crate no longer falls.
 * TurnAdvanced starts the health flights and StartAmmoDelivery the single ammunition flight. Both
 * draw from mRandom, so the order of calls affects what a seed produces.
 */
#include "supply/HealthDropController.h"

#include "engine/Runtime.h"
#include "engine/core/Errors.h"
#include "engine/scene/Object.h"
#include "supply/HealthPickup.h"
#include "supply/SupplyAircraft.h"
#include "supply/SupplyArtwork.h"

namespace Brindax::Gameplay {

namespace {

constexpr int SUPPLY_STREAM = 0x493A12;
constexpr int LAST_HEALTH_TURN = 6;
constexpr int HEALTH_CRATE_LOOKS = 3;

constexpr float BOX_SIZE = 0.9f;
constexpr int CRATE_ORDER = 20;
constexpr Vec2 RELEASE_OFFSET{0.0f, -1.0f};
constexpr Color AMMO_GLOW{1.0f, 0.69f, 0.06f, 0.55f};

} // namespace

void HealthDropController::Initialize(int seed, FighterList combatants, const GeneratedWorld& world) {
    mSeed = seed;
    mCombatants = std::move(combatants);
    mWorld = &world;
    mRandom = SeededRandom(seed ^ SUPPLY_STREAM);

    // The second turn is drawn from those that the first leaves.
    const int one = mRandom.Next(1, LAST_HEALTH_TURN + 1);
    int other = mRandom.Next(1, LAST_HEALTH_TURN);
    // If the first turn is 3, a draw of 1 or 2 stays and 3 to 5 become 4 to 6, so the two never
    // coincide and no redraw is needed.
    if (other >= one) ++other;
    // Sorted, because TurnAdvanced uses mDroppedCount as the index of the next turn due.
    mHealthTurns = {std::min(one, other), std::max(one, other)};
}

void HealthDropController::TurnAdvanced() {
    ++mTurn;
    if (mbPresenting || mDroppedCount >= std::ssize(mHealthTurns)) return;
    // A turn that has passed still counts as due, so a drop held up by another delivery or by lack
    // of a site is tried again at the next change. With turns 2 and 3 and no site on 2, the crates
    // can come on 3 and 4.
    if (mTurn < mHealthTurns[static_cast<std::size_t>(mDroppedCount)]) return;
    if (const std::optional<float> x = landingSites().TryChooseLandingSite(mRandom)) {
        startFlight(*x, nullptr);
        ++mDroppedCount;
    }
}

void HealthDropController::StartAmmoDelivery(PrototypeWeapon weapon, GrantAmmo grantAmmo) {
    if (mbPresenting || mAmmoDroppedCount > 0) return;
    if (!grantAmmo) throw ArgumentNullError("grantAmmo");

    const LandingSites sites = landingSites();
    const std::optional<float> x = sites.TryChooseLandingSite(mRandom);
    // Unlike a health crate, which waits for a later turn, ammunition falls back on a second
    // search when no ordinary site is found.
    startFlight(x ? *x : sites.FindAmmoLandingSite(),
                [weapon, grant = std::move(grantAmmo)](SlugController& fighter) { grant(fighter, weapon); });
    ++mAmmoDroppedCount;
}

Vec2 HealthDropController::CameraTarget() const {
    if (!mbReleased && mAircraft) return mAircraft->GetObject().Position();
    return mFalling ? mFalling->GetObject().Position() : Vec2(0.0f);
}

void HealthDropController::OnFrame(float deltaTime) {
    // Smoke is updated even when no delivery is under way, so that what a finished flight left
    // behind does not freeze.
    mSmoke.Update(deltaTime);
    if (!mbPresenting) return;
    if (mAircraft && !mAmmoReward) mSmoke.Trail(GetObject(), mAircraft->GetObject().Position(), deltaTime, mRandom);

    if (!mbReleased) {
        if (mAircraft->Approach(deltaTime)) release();
        return;
    }
    if (mAircraft) mAircraft->Depart(deltaTime);
    if (!isCrateFalling()) finishPresentation();
}

LandingSites HealthDropController::landingSites() const {
    return {GetRuntime().GetPhysics(), *mWorld, mCombatants};
}

void HealthDropController::startFlight(float x, SupplyPickup::Collect ammoReward) {
    // The reward is tested before the move below empties it. From then on a filled mAmmoReward is
    // what marks the delivery as ammunition.
    mAircraft = ammoReward ? &SupplyAircraft::CreateHelicopter(GetObject(), x)
                           : &SupplyAircraft::CreateAirplane(GetObject(), x);
    mAmmoReward = std::move(ammoReward);
    mSmoke.Restart();
    mFalling = nullptr;
    mbReleased = false;
    mbPresenting = true;
}

void HealthDropController::release() {
    const std::string kind = mAmmoReward ? "Ammo" : "Health";
    const std::string path = mAmmoReward
                                 ? "AmmoDrops/ammo-crate"
                                 : "HealthDrops/health-0" + std::to_string(mRandom.Next(1, HEALTH_CRATE_LOOKS + 1));
    // Loaded before the crate is created, so missing artwork throws without leaving an empty box
    // in the scene.
    SpritePtr sprite = LoadSupplySprite(GetRuntime().GetResources(), path, BOX_SIZE);

    Object& crate = GetObject().CreateChild(kind + " supply box");
    crate.SetPosition(mAircraft->GetObject().Position() + RELEASE_OFFSET);
    auto& artwork = crate.CreateChild(kind + " box artwork").Add<SpriteRenderer>(std::move(sprite), CRATE_ORDER);
    if (mAmmoReward) {
        mFalling = &crate.Add<SupplyPickup>();
        mFalling->Initialize(mCombatants, BOX_SIZE, artwork, mAmmoReward, AMMO_GLOW, "Ammo box gold glow");
    } else {
        auto& pickup = crate.Add<HealthPickup>();
        pickup.Initialize(mCombatants, BOX_SIZE, artwork);
        mFalling = &pickup;
    }
    mbReleased = true;
}

bool HealthDropController::isCrateFalling() const {
    return mFalling && !mFalling->HasLanded() && mFalling->GetObject().IsActive();
}

void HealthDropController::finishPresentation() {
    // The aircraft goes as soon as the crate is done, however far it has departed.
    Discard(mAircraft);
    // Cleared before the callback, so a handler sees the delivery as over and can start another.
    mbPresenting = false;
    if (PresentationFinished) PresentationFinished();
}

} // namespace Brindax::Gameplay
