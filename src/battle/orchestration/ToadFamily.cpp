/*
 * Releases a hopping toad, animates it and turns its end into a blast with goop left behind. Start
 * hands the toad two callbacks, one for an impact and one that only finishes the shot. Update
 * picks the sprite from the toad's own hop phase, so no animation clock is kept here. The goop
 * fields are held apart from the toad: they outlast the shot and are discarded by Clear.
 */
#include "battle/orchestration/ToadFamily.h"

#include "battle/match/BattleSignals.h"
#include "battle/match/Battlefield.h"
#include "battle/orchestration/ShotLedger.h"
#include "battle/view/ShotEffects.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/WaterSurfaceView.h"
#include "weapons/ExplosionResolver.h"
#include "weapons/SplodeToad.h"
#include "weapons/ToadGoop.h"

namespace Brindax::Gameplay {
namespace {

constexpr int TOAD_ORDER = 7;

} // namespace

bool ToadFamily::Start(const LaunchOrder& order) {
    if (mToad) return false;
    const SpriteSheet& frames = mContext.Visuals.ToadFrames();
    SlugController& owner = *mContext.CurrentMatch.ActiveCombatant();
    // Needed before frames[0] is read below.
    if (frames.empty()) return false;
    const auto flight = SplodeToad::ReleaseFlight(owner, GeneratedWorld::KillHeight, &mContext.Field.Water());
    // The release may yield no flight, and that is found out before BeginWeaponShot, which would
    // start the shot and perhaps spend a bonus.
    if (!flight || !mContext.Shots.BeginWeaponShot(order.Weapon)) return false;
    mContext.Signals.CancelTouchInput.Raise();

    Object& toad = mContext.Root.CreateChild("Splode Toad");
    mRenderer = &mContext.Visuals.AddSprite(toad, frames[0], TOAD_ORDER);
    mRenderer->SetFlipX(owner.FacingDirection() < 0);
    mToad = &toad.Add<SplodeToad>();
    mToad->Release(
        *flight, [this](Vec2 point) { onImpact(point); }, [this] { finish(); });
    return true;
}

void ToadFamily::Clear() {
    // The toad is cancelled only after mToad is empty, so Update, Countdown and Status already
    // treat it as gone.
    if (SplodeToad* toad = std::exchange(mToad, nullptr).Get()) toad->Cancel();
    mRenderer = nullptr;
    for (auto& field : mGoopFields) Discard(field);
    mGoopFields.clear();
}

void ToadFamily::Update(float /*deltaTime*/) {
    if (!mToad || !mRenderer) return;
    const SpriteSheet& frames = mContext.Visuals.ToadFrames();
    if (frames.empty()) return;
    const int last = static_cast<int>(frames.size()) - 1;
    // Maps the phase to a frame: with 4 frames, 0.5 gives frame 2, while 1.0 would give 4 and is
    // held at the last one, 3.
    mRenderer->SetSprite(frames[std::min(FloorToInt(mToad->HopPhase() * static_cast<float>(frames.size())), last)]);
    mRenderer->SetFlipX(!mToad->FacingRight());
}

// Switches the goop off but keeps it in the list, so Clear can still discard it.
void ToadFamily::MatchDecided() {
    for (const auto& field : mGoopFields) {
        if (field) field->SetEnabled(false);
    }
}

std::optional<FuseCountdown> ToadFamily::Countdown() const {
    if (!mToad) return std::nullopt;
    return FuseCountdown{mToad->GetObject().Position(), mToad->RemainingSeconds()};
}

std::optional<Framing> ToadFamily::CameraFraming() const {
    if (!mToad) return std::nullopt;
    return Framing{.Center = mToad->GetObject().Position()};
}

std::optional<std::string> ToadFamily::Status() const {
    if (!mToad) return std::nullopt;
    return "Toad hopping • " + std::to_string(mToad->RemainingSeconds()) + "s";
}

int ToadFamily::GoopFieldCount() const {
    // Entries whose field is gone stay in the list as empty references, so its size alone would
    // count too many.
    return static_cast<int>(std::ranges::count_if(mGoopFields, [](const auto& field) { return bool(field); }));
}

void ToadFamily::onImpact(Vec2 point) {
    mContext.View.FocusImpactCamera(point, true);
    mContext.Effects.CreateExplosionAnimation(point, ExplosionLook::Toad);
    // One list serves both the blast and the goop, so the goop is set up with the fighters present
    // at the impact.
    const FighterList targets = mContext.CurrentMatch.Targets();
    ExplosionResolver::Apply(mContext.Field.Terrain(), targets, point, SplodeToad::BLAST);
    mContext.LogImpact();
    auto& goop = mContext.Root.CreateChild("Splode Toad green goop").Add<ToadGoop>();
    goop.Initialize(mContext.Field.Terrain(), targets, point, SplodeToad::BLAST.Radius, mContext.Visuals);
    mGoopFields.emplace_back(&goop);
    // Ends the shot at once; the goop doesn't hold the turn here.
    finish();
}

void ToadFamily::finish() {
    mToad = nullptr;
    mRenderer = nullptr;
    mContext.Shots.FinishShot();
}

} // namespace Brindax::Gameplay
