/*
 * Settles a close-range strike within one call to Start and leaves only a short prop animation
 * running afterwards. A table gives each weapon its picture, its rule for a hit and its extras,
 * and a single lookup serves Handles, CanFire and Start. Start opens the shot, charges the cost,
 * finds targets, applies the rule, writes the outcome and plays the prop, in that order. The end
 * of the prop finishes the shot. Until then mProp marks the strike as running, and Status and
 * Interrupt go by it.
 */
#include "battle/orchestration/ContactStrikeFamily.h"

#include "battle/match/BattleSignals.h"
#include "battle/match/Match.h"
#include "battle/orchestration/ShotLedger.h"
#include "battle/orchestration/WeaponTraits.h"
#include "engine/Runtime.h"
#include "engine/core/NumberFormat.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"
#include "weapons/Facing.h"
#include "weapons/PimpHandAttack.h"
#include "weapons/TimedProp.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {
namespace {

/// A blow that changes health and nothing else.
void hurt(SlugController& target, float damage) {
    target.ReceiveExplosion(damage, Vec2(0.0f));
}

/// Each strike's rule for a hit. The target's health is what it had before the strike.
using Rule = void (*)(SlugController& owner, SlugController& target, int facing);

// One row of the table. Rows are filled by position, so the order of the fields matters: a row
// that needs a late field must spell out those before it, as the Panic Accordion does to reach
// BothSides.
struct ContactStrike {
    PrototypeWeapon Weapon;
    // A pointer to a member function, so the table needs no PrototypeVisuals of its own. Start
    // calls it on the one in its context.
    SpritePtr (PrototypeVisuals::*Sprite)();
    Rule Hit;
    /// How much the prop stretches with its bob, across and up.
    Vec2 Stretch{0.0f};
    /// Health that the user pays first, hit or miss, and must have more of.
    float Cost = 0.0f;
    /// Health that the user eats when nobody is in reach.
    float SnackOnMiss = 0.0f;
    /// The user's velocity afterwards, facing right, hit or miss.
    std::optional<Vec2> Vault;
    /// Strikes the nearest rival behind as well, from over the user's head.
    bool BothSides = false;
};

// The size must match the number of rows. With too few, the array would be padded with rows whose
// Sprite and Hit are null. The rules capture nothing, because only then do they convert to the
// plain function pointer in Rule.
const std::array<ContactStrike, 12> STRIKES{{
    {PrototypeWeapon::FleaSiphon,
     &PrototypeVisuals::FleaSiphonSprite,
     [](SlugController& owner, SlugController& target, int) {
         // The heal is measured from the health really lost, not from the 10 asked for.
         const float before = target.Health();
         hurt(target, 10.0f);
         owner.RecoverHealth(before - target.Health());
     },
     {0.0f, 0.2f}},
    {PrototypeWeapon::EgoPin, &PrototypeVisuals::EgoPinSprite,
     [](SlugController&, SlugController& target, int) {
         const float health = target.Health();
         // A quarter of the target's health, rounded up, but at least 1 health is left: 10 gives
         // 3, 2 gives 1, and 1 gives nothing.
         hurt(target, std::min(std::ceil(health / 4.0f), std::max(0.0f, health - 1.0f)));
     }},
    {PrototypeWeapon::SnapTax,
     &PrototypeVisuals::SnapTaxSprite,
     [](SlugController&, SlugController& target, int) { hurt(target, 30.0f); },
     {},
     ContactStrikeFamily::SNAP_TAX_COST},
    {PrototypeWeapon::ComebackComb, &PrototypeVisuals::ComebackCombSprite,
     [](SlugController& owner, SlugController& target, int) {
         // Counts whole steps of 25 missing health. An owner who lacks 60 has 2, for 8 + 12 = 20
         // damage; the upper clamp stops the damage at 26.
         const int missingQuarters =
             std::clamp(FloorToInt((SlugController::MAX_HEALTH - owner.Health()) / 25.0f), 0, 3);
         hurt(target, 8.0f + 6.0f * static_cast<float>(missingQuarters));
     }},
    {PrototypeWeapon::PieDivider, &PrototypeVisuals::PieDividerSprite,
     [](SlugController& owner, SlugController& target, int) {
         const float before = target.Health();
         // Half the gap in health, rounded down: 50 against 35 gives 7. The clamp caps it at 16
         // and makes it 0 when the owner has as much health or more.
         target.ReceiveHazardDamage(std::clamp(std::floor((before - owner.Health()) * 0.5f), 0.0f, 16.0f));
         owner.RecoverHealth(before - target.Health());
     }},
    {PrototypeWeapon::YardSardine,
     &PrototypeVisuals::YardSardineSprite,
     [](SlugController& owner, SlugController& target, int facing) {
         // Distance along the facing, positive in front on either side. Facing left (-1) from x =
         // 5, a target at x = 3 is 2 ahead and takes the full 24.
         const float ahead = (target.Position().x - owner.Position().x) * static_cast<float>(facing);
         hurt(target, ahead >= 2.0f ? 24.0f : 6.0f);
     },
     {0.45f, 0.0f}},
    {PrototypeWeapon::SnackFork,
     &PrototypeVisuals::SnackForkSprite,
     [](SlugController&, SlugController& target, int) { hurt(target, 14.0f); },
     {},
     0.0f,
     8.0f},
    {PrototypeWeapon::PanicAccordion,
     &PrototypeVisuals::PanicAccordionSprite,
     [](SlugController&, SlugController& target, int) { hurt(target, 9.0f); },
     {},
     0.0f,
     0.0f,
     std::nullopt,
     true},
    {PrototypeWeapon::OddSock,
     &PrototypeVisuals::OddSockSprite,
     [](SlugController&, SlugController& target, int) { hurt(target, 12.0f); },
     {},
     0.0f,
     0.0f,
     Vec2(3.0f, 7.0f)},
    {PrototypeWeapon::CandyWhistle, &PrototypeVisuals::CandyWhistleSprite,
     [](SlugController& owner, SlugController& target, int) {
         // The strong hit needs a target at least half a unit higher than the user.
         hurt(target, target.Position().y - owner.Position().y >= 0.5f ? 24.0f : 8.0f);
     }},
    {PrototypeWeapon::BounceCheck, &PrototypeVisuals::BounceCheckSprite,
     [](SlugController&, SlugController& target, int) {
         constexpr float LEAST_RISE = 14.0f;
         // Mass times the speed still missing. A target falling at 3 gets a push worth 17 of
         // speed; one already rising faster than 14 gets none, instead of being slowed.
         target.ReceiveExplosion(6.0f, {0.0f, std::max(0.0f, LEAST_RISE - target.Velocity().y) * Body::MASS});
     }},
    {PrototypeWeapon::JellyJury, &PrototypeVisuals::JellyJurySprite,
     [](SlugController&, SlugController& target, int facing) {
         // The target stands in front, so sharing the user's facing means that its back is turned.
         hurt(target, target.FacingDirection() == facing ? 24.0f : 8.0f);
     }},
}};

// Null for a weapon outside the table. The row lives as long as the program, so the prop's
// callback can hold a reference to it after Start returns.
const ContactStrike* strikeOf(PrototypeWeapon weapon) {
    const auto found = std::ranges::find(STRIKES, weapon, &ContactStrike::Weapon);
    return found == STRIKES.end() ? nullptr : &*found;
}

/// The bob of the prop, once a second.
constexpr float BOB_REACH = 0.55f;
constexpr Vec2 OVER_HEAD{0.0f, 0.55f};
// Width at rest. The bob goes from 0 to 1 and back within DURATION, so the width runs from 0.75 to
// 2.25 and back.
constexpr float SQUEEZED_WIDTH = 0.75f;
constexpr float SQUEEZE = 1.5f;

} // namespace

bool ContactStrikeFamily::Handles(PrototypeWeapon weapon) const {
    return strikeOf(weapon) != nullptr;
}

// Ask only about weapons that Handles accepts, since the row is used without a null check. Health
// must exceed the cost: with exactly 8 the Snap Tax is refused.
bool ContactStrikeFamily::CanFire(PrototypeWeapon weapon) const {
    const SlugController* owner = mContext.CurrentMatch.ActiveCombatant();
    return owner && owner->Health() > strikeOf(weapon)->Cost;
}

bool ContactStrikeFamily::Start(const LaunchOrder& order) {
    const ContactStrike& strike = *strikeOf(order.Weapon);
    SlugController& owner = *mContext.CurrentMatch.ActiveCombatant();
    if (owner.Health() <= strike.Cost) return false;
    PrototypeVisuals& visuals = mContext.Visuals;
    SpritePtr sprite = std::invoke(strike.Sprite, visuals);
    // The picture is checked first, so a missing one refuses the weapon before any shot has begun.
    if (!sprite || !mContext.CurrentMatch.Turns()->BeginShot(false)) return false;
    mContext.Signals.CancelTouchInput.Raise();
    mContext.Signals.AimInvalidated.Raise();
    // Paid before the search for targets, so a miss costs the same. Rules that read the owner's
    // health see it after this payment.
    owner.ReceiveHazardDamage(strike.Cost);
    const int facing = owner.FacingDirection();
    mContext.View.SetFollowActiveSlug(true);
    mContext.View.SetMeleeTarget(&owner);

    const Physics& physics = mContext.Root.GetRuntime().GetPhysics();
    const FighterList targets = mContext.CurrentMatch.Targets();
    std::array<SlugController*, 2> struck{PimpHandAttack::FindTarget(physics, owner, targets, facing, REACH), nullptr};
    if (strike.BothSides) struck[1] = PimpHandAttack::FindTarget(physics, owner, targets, -facing, REACH);

    mOutcome = "Miss";
    float lost = 0.0f;
    // Kept apart from the damage: a hit that takes no health is still a hit and earns no snack.
    bool hit = false;
    for (SlugController* target : struck) {
        if (!target) continue;
        hit = true;
        const float before = target->Health();
        strike.Hit(owner, *target, facing);
        const float loss = before - target->Health();
        if (loss > 0.0f) mContext.View.PulseContactImpact(target->Position());
        lost += loss;
    }
    if (hit) {
        mOutcome = fmt::format("Hit • {} damage", FormatShort(lost));
    } else if (strike.SnackOnMiss > 0.0f) {
        const float before = owner.Health();
        owner.RecoverHealth(strike.SnackOnMiss);
        // Reports what the user really gained, which near full health can be less than the snack
        // is worth.
        mOutcome = fmt::format("Snack • +{} HP", FormatShort(owner.Health() - before));
    }
    // Zero damage, only the hop. It comes after the hits, so the rules still see the user where
    // the strike began.
    if (strike.Vault) owner.ReceiveKnockback(0.0f, Facing(*strike.Vault, facing));

    TimedProp& prop = TimedProp::Create(mContext.Root, std::string(WeaponName(order.Weapon)), mContext.Visuals,
                                        std::move(sprite), owner.MeleeAnchor());
    prop.Picture().SetFlipX(facing < 0);
    mProp = &prop;
    const Ref<SlugController> user = &owner;
    prop.Play(
        DURATION,
        [&strike, user, facing](Object& picture, float elapsed) {
            // The prop can outlast its user. The picture then stays where it was last put.
            if (!user) return true;
            const float bob = std::sin(2.0f * PI * elapsed);
            if (strike.BothSides) {
                picture.SetPosition(user->Position() + OVER_HEAD);
                picture.SetLocalScale({SQUEEZED_WIDTH + SQUEEZE * bob, 1.0f});
            } else {
                // Half a sine wave over DURATION: the prop pokes 0.55 forward at 0.25 seconds and
                // is back at the anchor at the end.
                picture.SetPosition(user->MeleeAnchor() + Vec2(bob * static_cast<float>(facing) * BOB_REACH, 0.0f));
                picture.SetLocalScale(Vec2(1.0f) + strike.Stretch * bob);
            }
            return true;
        },
        [this] {
            // Emptied before the shot is finished, so anything that asks during FinishShot finds
            // no strike running.
            mProp = nullptr;
            mContext.Shots.FinishShot();
        });
    return true;
}

void ContactStrikeFamily::Clear() {
    // The reference is emptied before the cancel, so a call that comes back here meanwhile finds
    // nothing to cancel.
    if (TimedProp* prop = std::exchange(mProp, nullptr).Get()) prop->Cancel();
}

bool ContactStrikeFamily::Interrupt() {
    // Read first, because Clear empties mProp.
    const bool running = static_cast<bool>(mProp);
    Clear();
    return running;
}

std::optional<std::string> ContactStrikeFamily::Status() const {
    if (!mProp) return std::nullopt;
    return mOutcome;
}

} // namespace Brindax::Gameplay
