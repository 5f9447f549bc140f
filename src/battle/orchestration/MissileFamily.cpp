/*
 * Flies a single missile from the active fighter to its impact. Start launches it with two
 * callbacks: one for an impact, which applies the blast and then finishes, and one that goes
 * straight to finish with no blast. Both ways end in finish, which empties mRocket and lets the
 * turn settle. While mRocket is set, a second Start is refused and the camera follows the missile.
 */
#include "battle/orchestration/MissileFamily.h"

#include "battle/match/BattleSignals.h"
#include "battle/match/Battlefield.h"
#include "battle/match/TeamAim.h"
#include "battle/orchestration/ShotLedger.h"
#include "battle/view/ShotEffects.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/WaterSurfaceView.h"
#include "weapons/ExplosionResolver.h"
#include "weapons/RocketProjectile.h"

namespace Brindax::Gameplay {

namespace {

constexpr Vec2 MUZZLE{0.0f, 0.32f};
constexpr float LIFETIME = 12.0f;
constexpr int MISSILE_ORDER = 6;
constexpr Vec2 STAND_IN_SIZE{0.4f, 0.18f};
constexpr Color STAND_IN_COLOR{1.0f, 235.0f / 255.0f, 4.0f / 255.0f};

} // namespace

bool MissileFamily::Start(const LaunchOrder& order) {
    // The order matters: BeginWeaponShot changes the turn and may spend a bonus shot, so it runs
    // only after the other checks pass. A NaN power would slip through the clamp below.
    if (mRocket || !IsFinite({order.Angle, order.Power}) || !mContext.Shots.BeginWeaponShot(order.Weapon)) return false;
    mContext.Signals.CancelTouchInput.Raise();
    SlugController& owner = *mContext.CurrentMatch.ActiveCombatant();
    const Vec2 direction = DirectionOf(order.Angle);
    owner.PlayLaunch(direction.x);

    Object& missile = mContext.Root.CreateChild("Preview missile");
    mRocket = &missile.Add<RocketProjectile>();
    // Without a missile sprite a plain coloured shape is drawn instead, so missing artwork doesn't
    // block the shot.
    if (SpritePtr sprite = mContext.Visuals.MissileSprite()) {
        mContext.Visuals.AddSprite(missile, std::move(sprite), MISSILE_ORDER);
    } else {
        mContext.Visuals.Shape(missile, "Missile", Vec2(0.0f), STAND_IN_SIZE, STAND_IN_COLOR, MISSILE_ORDER);
    }
    mContext.Effects.AttachSmokeTrail(missile);

    const Flight flight{
        .Position = owner.Position() + MUZZLE,
        .Velocity = direction * std::clamp(order.Power, TeamAim::SLOWEST_LAUNCH, TeamAim::FASTEST_LAUNCH),
        .Owner = &owner,
        .Lifetime = LIFETIME,
        .KillHeight = GeneratedWorld::KillHeight,
        .Water = &mContext.Field.Water(),
    };
    mRocket->Launch(
        flight, [this](Vec2 point) { onMissileImpact(point); }, [this] { finish(); });
    return true;
}

void MissileFamily::Clear() {
    // mRocket is emptied before Cancel, so the family already counts as idle while the rocket is
    // being cancelled.
    if (RocketProjectile* rocket = std::exchange(mRocket, nullptr).Get()) rocket->Cancel();
}

std::optional<Framing> MissileFamily::CameraFraming() const {
    if (!mRocket) return std::nullopt;
    return Framing{.Center = mRocket->GetObject().Position()};
}

std::optional<std::string> MissileFamily::Status() const {
    if (!mRocket) return std::nullopt;
    return "Missile in flight";
}

void MissileFamily::onMissileImpact(Vec2 point) {
    // The trail was attached to the missile at the launch, so it is dealt with first, before
    // finish lets go of the missile.
    mContext.Effects.PreserveSmokeTrail();
    mContext.View.FocusImpactCamera(point, true);
    mContext.Effects.CreateExplosionAnimation(point, ExplosionLook::Missile);
    // The targets are asked for at the impact, not at the launch.
    ExplosionResolver::Apply(mContext.Field.Terrain(), mContext.CurrentMatch.Targets(), point, RocketProjectile::BLAST);
    mContext.LogImpact();
    finish();
}

void MissileFamily::finish() {
    mRocket = nullptr;
    mContext.Shots.FinishShot();
}

} // namespace Brindax::Gameplay
