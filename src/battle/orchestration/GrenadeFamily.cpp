/*
 * Throws a single grenade, animates it in flight and turns its impact into an explosion. Start
 * launches it with two callbacks, one for the impact and one for its end, and both lead to finish,
 * which empties the references and closes the shot. Update chooses the picture from the time since
 * the throw. Clear cancels the flight, while Interrupt stops only the voice.
 */
#include "battle/orchestration/GrenadeFamily.h"

#include "battle/match/BattleSignals.h"
#include "battle/match/Battlefield.h"
#include "battle/match/TeamAim.h"
#include "battle/orchestration/ShotLedger.h"
#include "battle/view/ShotEffects.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/WaterSurfaceView.h"
#include "weapons/ExplosionResolver.h"
#include "weapons/PineappleGrenade.h"

namespace Brindax::Gameplay {
namespace {

constexpr Vec2 MUZZLE{0.0f, 0.32f};
constexpr float LIFETIME = 12.0f;
constexpr int GRENADE_ORDER = 7;
constexpr std::string_view LAUNCH_VOICE = "Weapons/angry-pineapple-launch";

// The sheet's first five frames work up a temper as the pineapple leaves the hand; eleven more tumble on for ever.
constexpr float TEMPER_SECONDS = 0.25f;
// Five frames in a quarter of a second, so the temper frames end just as the tumble begins.
constexpr float TEMPER_FRAME_RATE = 20.0f;
constexpr int LAST_TEMPER_FRAME = 4;
constexpr int FIRST_TUMBLE_FRAME = 5;
constexpr int TUMBLE_FRAME_COUNT = 11;
constexpr float TUMBLE_FRAME_RATE = 14.0f;

// At 0.12 seconds this gives frame 2. At 1.25 seconds, 14 tumble frames have passed, and 14 % 11 =
// 3 gives frame 8. The minimum keeps rounding just before the switch from reaching a tumble frame.
// The highest index is 15, so the sheet needs sixteen frames.
int grenadeFrame(float elapsed) {
    if (elapsed < TEMPER_SECONDS) return std::min(FloorToInt(elapsed * TEMPER_FRAME_RATE), LAST_TEMPER_FRAME);
    return FIRST_TUMBLE_FRAME + FloorToInt((elapsed - TEMPER_SECONDS) * TUMBLE_FRAME_RATE) % TUMBLE_FRAME_COUNT;
}

} // namespace

// The voice hangs on the root and not on the grenade, so one source serves all throws and does not
// depend on the life of a grenade.
GrenadeFamily::GrenadeFamily(const WeaponContext& context)
    : WeaponFamily(context), mLaunchVoice(&context.Root.CreateChild("Angry Pineapple voice").Add<AudioSource>()) {}

bool GrenadeFamily::Start(const LaunchOrder& order) {
    // One grenade at a time. Angle and power must be finite, since a clamp does not repair a power
    // that is not a number.
    if (mGrenade || !IsFinite({order.Angle, order.Power})) return false;
    const SpriteSheet& frames = mContext.Visuals.PineappleFrames();
    if (frames.empty() || !mContext.Shots.BeginWeaponShot(order.Weapon)) return false;
    mContext.Signals.CancelTouchInput.Raise();
    SlugController& owner = *mContext.CurrentMatch.ActiveCombatant();
    // The power is the launch speed, held within the limits of the team's aim.
    const Vec2 velocity =
        DirectionOf(order.Angle) * std::clamp(order.Power, TeamAim::SLOWEST_LAUNCH, TeamAim::FASTEST_LAUNCH);
    owner.PlayLaunch(velocity.x);

    Object& grenade = mContext.Root.CreateChild("Angry Pineapple grenade");
    mRenderer = &mContext.Visuals.AddSprite(grenade, frames[0], GRENADE_ORDER);
    // Restarts the temper frames for this throw.
    mElapsed = 0.0f;
    mGrenade = &grenade.Add<PineappleGrenade>();
    const Flight flight{.Position = owner.Position() + MUZZLE,
                        .Velocity = velocity,
                        .Owner = &owner,
                        .Lifetime = LIFETIME,
                        .KillHeight = GeneratedWorld::KillHeight,
                        .Water = &mContext.Field.Water()};
    mGrenade->Launch(
        flight, [this](Vec2 point) { onImpact(point); }, [this] { finish(); });
    // The sound is optional: if no clip comes back, the throw goes on in silence.
    if (AudioClipPtr clip = mContext.Root.GetRuntime().GetResources().LoadSound(LAUNCH_VOICE)) {
        mLaunchVoice->SetClip(std::move(clip));
        mLaunchVoice->Play();
    }
    return true;
}

void GrenadeFamily::Clear() {
    // mGrenade is emptied before the cancel, so Update and Status already treat the flight as
    // over.
    if (PineappleGrenade* grenade = std::exchange(mGrenade, nullptr).Get()) grenade->Cancel();
    mRenderer = nullptr;
    if (mLaunchVoice) mLaunchVoice->Stop();
}

bool GrenadeFamily::Interrupt() {
    if (mLaunchVoice) mLaunchVoice->Stop();
    // Tells the caller that nothing was stopped, because the grenade still flies and will finish
    // the shot itself.
    return false;
}

void GrenadeFamily::Update(float deltaTime) {
    // Without a flight the clock stands still and no picture is changed.
    if (!mGrenade || !mRenderer) return;
    mElapsed += deltaTime;
    const SpriteSheet& frames = mContext.Visuals.PineappleFrames();
    if (!frames.empty()) mRenderer->SetSprite(frames[grenadeFrame(mElapsed)]);
}

std::optional<Framing> GrenadeFamily::CameraFraming() const {
    if (!mGrenade) return std::nullopt;
    return Framing{.Center = mGrenade->GetObject().Position()};
}

std::optional<std::string> GrenadeFamily::Status() const {
    if (!mGrenade) return std::nullopt;
    return "Pineapple in flight";
}

void GrenadeFamily::onImpact(Vec2 point) {
    mContext.View.FocusImpactCamera(point, true);
    mContext.Effects.CreateExplosionAnimation(point, ExplosionLook::Pineapple);
    // The targets are listed now and not at the throw, so the blast works on the fighters of this
    // moment.
    ExplosionResolver::Apply(mContext.Field.Terrain(), mContext.CurrentMatch.Targets(), point, PineappleGrenade::BLAST);
    mContext.LogImpact();
    // Comes last, so the blast is applied and logged before the shot closes.
    finish();
}

void GrenadeFamily::finish() {
    // Emptied before FinishShot, so Start is free to throw again even if it is called from there.
    mGrenade = nullptr;
    mRenderer = nullptr;
    mContext.Shots.FinishShot();
}

} // namespace Brindax::Gameplay
