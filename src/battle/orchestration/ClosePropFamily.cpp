/*
 * Carries out four close-range weapons, each started through one table that maps the weapon to its
 * method, duration and status text. A method first claims the turn, which can fail, and only then
 * touches fighters or the camera. The bell, the jack and the lasso strike others within the
 * launching call, and the prop that follows is a picture moved by a pose callback. The slap
 * instead hands its targets to a `PimpHandAttack`, which reports hits and its end through
 * callbacks. In either case the shot is finished when the prop or attack reports that it is over.
 */
#include "battle/orchestration/ClosePropFamily.h"

#include "battle/match/BattleSignals.h"
#include "battle/match/Match.h"
#include "battle/orchestration/ShotLedger.h"
#include "battle/orchestration/WeaponTraits.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"
#include "terrain/PhysicsLayers.h"
#include "weapons/Facing.h"
#include "weapons/PimpHandAttack.h"
#include "weapons/TimedProp.h"

namespace Brindax::Gameplay {
namespace {

constexpr float CHIME_VOLUME = 0.55f;
constexpr float BELL_DAMAGE = 11.0f;
/// The push of the bell, away from the ringer and up, in units per second.
constexpr Vec2 BELL_PUSH{7.0f, 4.0f};
// Degrees at the widest, and full swings to and fro over the bell's whole duration: 4 in 0.65 s,
// about 0.16 s each.
constexpr float BELL_SWING = 18.0f;
constexpr float BELL_SWINGS = 4.0f;

constexpr float JACK_DAMAGE = 18.0f;
/// The user's velocity after the jack, facing right: back and up.
constexpr Vec2 JACK_RECOIL{-9.0f, 9.0f};
/// The spring's width at the end, against its full width.
constexpr float JACK_FOLDED = 0.25f;
// The height at a width of zero, which is not reached: at the final width of 0.25 the height is
// 0.85 + 0.15 * 0.25 = 0.8875.
constexpr float JACK_LEAST_HEIGHT = 0.85f;

constexpr float LASSO_DAMAGE = 12.0f;
/// The victim's velocity, facing right: toward the user and a little up.
constexpr Vec2 LASSO_YANK{-8.0f, 3.0f};
/// The rope's picture is this long, and reels in to this part of the way.
constexpr float LASSO_DRAWN_LENGTH = 0.9f;
constexpr float LASSO_REELED = 0.08f;
constexpr float LASSO_THICKNESS = 1.6f;

} // namespace

ClosePropFamily::ClosePropFamily(const WeaponContext& context)
    : WeaponFamily(context),
      mChime(context.Root.CreateChild("Dinner Dinger chime")
                 .Add<AudioSource>(context.Root.GetRuntime().GetResources().LoadSound("Weapons/dinner-chime"))) {}

struct ClosePropFamily::Prop {
    PrototypeWeapon Weapon;
    // Returns false if the shot could not begin, in which case nothing has happened yet.
    bool (ClosePropFamily::*Start)();
    /// How long the prop stays up.
    float Duration;
    std::string_view Status;
};

// Null for a weapon outside the table. The table is static, so a returned pointer stays valid.
const ClosePropFamily::Prop* ClosePropFamily::propOf(PrototypeWeapon weapon) {
    static constexpr std::array<Prop, 4> PROPS{{
        {PrototypeWeapon::DinnerDinger, &ClosePropFamily::ringDinnerDinger, 0.65f, "Dinner bell ringing"},
        {PrototypeWeapon::KickbackJack, &ClosePropFamily::popKickbackJack, 0.55f, "Kickback Jack recoil"},
        {PrototypeWeapon::LintLasso, &ClosePropFamily::yankLintLasso, 0.45f, "Reeling in lint"},
        {PrototypeWeapon::PimpHand, &ClosePropFamily::slap, PimpHandAttack::DURATION, "Pimp Hand slap"},
    }};
    const auto found = std::ranges::find(PROPS, weapon, &Prop::Weapon);
    return found == PROPS.end() ? nullptr : &*found;
}

bool ClosePropFamily::Handles(PrototypeWeapon weapon) const {
    return propOf(weapon) != nullptr;
}

// Only for weapons that `Handles` accepts, as the table entry is used without a check.
bool ClosePropFamily::Start(const LaunchOrder& order) {
    return (this->*propOf(order.Weapon)->Start)();
}

bool ClosePropFamily::beginShot(const SpritePtr& picture) {
    // The picture is checked first, so that a missing one does not use up the turn's shot.
    if (!picture || !mContext.CurrentMatch.Turns()->BeginShot(false)) return false;
    mContext.Signals.CancelTouchInput.Raise();
    mContext.Signals.AimInvalidated.Raise();
    return true;
}

// Shows the picture for the time given in the table, so `weapon` must have an entry there.
// `mPlaying` is recorded together with `mProp`, because `Status` uses it to find the text.
TimedProp& ClosePropFamily::play(PrototypeWeapon weapon, SpritePtr sprite, Vec2 position, TimedProp::Pose pose) {
    TimedProp& prop = TimedProp::Create(mContext.Root, std::string(WeaponName(weapon)), mContext.Visuals,
                                        std::move(sprite), position);
    mProp = &prop;
    mPlaying = weapon;
    prop.Play(propOf(weapon)->Duration, std::move(pose), [this] {
        // Emptied before the shot is finished, so that nothing run from there still finds a prop
        // playing.
        mProp = nullptr;
        mContext.Shots.FinishShot();
    });
    return prop;
}

bool ClosePropFamily::ringDinnerDinger() {
    SpritePtr bell = mContext.Visuals.DinnerDingerSprite();
    if (!beginShot(bell)) return false;
    mContext.View.SetFollowActiveSlug(true);
    mContext.View.SetMeleeTarget(nullptr);
    // Held as a `Ref` because the pose callback outlives this call. If the ringer is gone by then,
    // the bell stays where it last was and swings on.
    const Ref<SlugController> owner = mContext.CurrentMatch.ActiveCombatant();
    for (const auto& target : mContext.CurrentMatch.Targets()) {
        if (target) ringAt(*owner, *target);
    }

    play(PrototypeWeapon::DinnerDinger, std::move(bell), owner->MeleeAnchor(), [owner](Object& picture, float elapsed) {
        const float progress = elapsed / propOf(PrototypeWeapon::DinnerDinger)->Duration;
        if (owner) picture.SetPosition(owner->MeleeAnchor());
        // The swing fades to nothing by the end. A sixteenth of the way in, the sine is at its
        // first peak and the angle is 0.9375 * 18 = 16.875 degrees.
        picture.SetLocalRotation((1.0f - progress) * BELL_SWING * std::sin(BELL_SWINGS * 2.0f * PI * progress));
        return true;
    });
    mChime.PlayOneShot(mChime.Clip(), CHIME_VOLUME);
    return true;
}

// Strikes one fighter if it is alive, not the ringer, within reach and not behind terrain. A
// distance of exactly `BELL_REACH` still counts.
void ClosePropFamily::ringAt(const SlugController& owner, SlugController& target) {
    if (&target == &owner || !target.IsAlive()) return;
    const Vec2 offset = target.Position() - owner.Position();
    if (LengthSquared(offset) > BELL_REACH * BELL_REACH) return;
    if (mContext.Root.GetRuntime().GetPhysics().CastLine(owner.Position(), target.Position(), TERRAIN_MASK)) return;
    // A target straight above or below has no side of its own, so it is pushed the way the ringer
    // faces.
    const int away = offset.x == 0.0f ? owner.FacingDirection() : SignOf(offset.x);
    // `BELL_PUSH` is a velocity, and this call is given it times the mass. `ReceiveKnockback`,
    // used by the jack and the lasso, is given the velocity as it is.
    target.ReceiveExplosion(BELL_DAMAGE, Facing(BELL_PUSH, away) * Body::MASS);
    mContext.View.SetLastImpactPosition(target.Position());
}

bool ClosePropFamily::popKickbackJack() {
    SpritePtr jack = mContext.Visuals.KickbackJackSprite();
    if (!beginShot(jack)) return false;
    SlugController& owner = *mContext.CurrentMatch.ActiveCombatant();
    const int facing = owner.FacingDirection();
    mContext.View.SetMeleeTarget(&owner);
    mContext.View.SetFollowActiveSlug(true);
    if (SlugController* target = PimpHandAttack::FindTarget(mContext.Root.GetRuntime().GetPhysics(), owner,
                                                            mContext.CurrentMatch.Targets(), facing, JACK_REACH)) {
        // The target gets damage but no push; the jack's force goes to its user below, whether or
        // not anyone was hit.
        target->ReceiveExplosion(JACK_DAMAGE, Vec2(0.0f));
        mContext.View.SetLastImpactPosition(target->Position());
    }
    // The pose only scales the picture, so the jack stays where it was opened while its user flies
    // off.
    TimedProp& prop =
        play(PrototypeWeapon::KickbackJack, std::move(jack), owner.MeleeAnchor(), [](Object& picture, float elapsed) {
            const float folded = SmoothStep(elapsed / propOf(PrototypeWeapon::KickbackJack)->Duration);
            const float width = Lerp(1.0f, JACK_FOLDED, folded);
            picture.SetLocalScale({width, Lerp(JACK_LEAST_HEIGHT, 1.0f, width)});
            return true;
        });
    prop.Picture().SetFlipX(facing < 0);
    owner.ReceiveKnockback(0.0f, Facing(JACK_RECOIL, facing));
    return true;
}

bool ClosePropFamily::yankLintLasso() {
    SpritePtr lasso = mContext.Visuals.LintLassoSprite();
    if (!beginShot(lasso)) return false;
    SlugController& owner = *mContext.CurrentMatch.ActiveCombatant();
    const int facing = owner.FacingDirection();
    const Physics& physics = mContext.Root.GetRuntime().GetPhysics();
    const Vec2 anchor = owner.MeleeAnchor();
    // The rope ends at the first of these that applies: the target found, the ground in the way,
    // or the full reach.
    Vec2 tip = anchor + Vec2(LASSO_REACH * static_cast<float>(facing), 0.0f);
    if (SlugController* target =
            PimpHandAttack::FindTarget(physics, owner, mContext.CurrentMatch.Targets(), facing, LASSO_REACH)) {
        // Taken before the yank and then kept, so the rope points to where the victim was caught
        // and does not follow it.
        tip = target->Position();
        target->ReceiveKnockback(LASSO_DAMAGE, Facing(LASSO_YANK, facing));
        mContext.View.SetLastImpactPosition(tip);
    } else if (const auto ground = physics.CastLine(anchor, tip, TERRAIN_MASK)) {
        tip = ground->Point;
    }
    mContext.View.SetFollowActiveSlug(true);
    mContext.View.SetMeleeTarget(&owner);

    const Ref<SlugController> user = &owner;
    TimedProp& prop =
        play(PrototypeWeapon::LintLasso, std::move(lasso), anchor, [user, tip](Object& picture, float elapsed) {
            // Without its user the rope has no near end to be drawn from.
            if (!user) return false;
            const Vec2 from = user->MeleeAnchor();
            const Vec2 offset = tip - from;
            const float reeled = SmoothStep(elapsed / propOf(PrototypeWeapon::LintLasso)->Duration);
            picture.SetPosition(from);
            picture.SetLocalRotation(DegreesOf(offset));
            // Dividing by the drawn length turns a distance into a scale: for an offset of 4.5 the
            // scale starts at 4.5 / 0.9 = 5 and shrinks to 5 * 0.08 = 0.4.
            picture.SetLocalScale(
                {Length(offset) * Lerp(1.0f, LASSO_REELED, reeled) / LASSO_DRAWN_LENGTH, LASSO_THICKNESS});
            return true;
        });
    // Thrown to the left, the rope is already turned by about 180 degrees, which leaves it upside
    // down; the vertical flip rights it. The jack is not rotated and so flips horizontally
    // instead.
    prop.Picture().SetFlipY(facing < 0);
    return true;
}

bool ClosePropFamily::slap() {
    SpriteSheet frames = mContext.Visuals.PimpHandFrames();
    // Takes the same steps as `beginShot`, but checks a sheet of frames instead of a single
    // picture.
    if (frames.empty() || !mContext.CurrentMatch.Turns()->BeginShot(false)) return false;
    mContext.Signals.CancelTouchInput.Raise();
    mContext.Signals.AimInvalidated.Raise();
    mContext.View.SetFollowActiveSlug(true);
    mContext.View.SetMeleeTarget(nullptr);
    auto& attack = mContext.Root.CreateChild("Pimp Hand slap").Add<PimpHandAttack>();
    mSlap = &attack;
    // The first callback turns the camera to a fighter that was hit, and the second ends the shot.
    // Until a hit there is no melee target.
    attack.Begin(
        *mContext.CurrentMatch.ActiveCombatant(), mContext.CurrentMatch.Targets(), std::move(frames), mContext.Visuals,
        [this](SlugController& target) {
            mContext.View.SetMeleeTarget(&target);
            mContext.View.SetLastImpactPosition(target.Position());
        },
        [this] {
            mSlap = nullptr;
            mContext.Shots.FinishShot();
        });
    return true;
}

// Both references are emptied before their `Cancel` runs, so `Status` finds neither of them during
// it.
void ClosePropFamily::Clear() {
    mChime.Stop();
    if (TimedProp* prop = std::exchange(mProp, nullptr).Get()) prop->Cancel();
    if (PimpHandAttack* attack = std::exchange(mSlap, nullptr).Get()) attack->Cancel();
}

// Cuts short a bell, jack or lasso and tells whether there was one. A slap is left to run, and the
// answer is then false.
bool ClosePropFamily::Interrupt() {
    TimedProp* prop = std::exchange(mProp, nullptr).Get();
    if (prop) prop->Cancel();
    return prop != nullptr;
}

std::optional<std::string> ClosePropFamily::Status() const {
    if (mSlap) return std::string(propOf(PrototypeWeapon::PimpHand)->Status);
    // `mPlaying` is read only while a prop is up, since it keeps its last value afterwards.
    if (mProp) return std::string(propOf(mPlaying)->Status);
    return std::nullopt;
}

} // namespace Brindax::Gameplay
