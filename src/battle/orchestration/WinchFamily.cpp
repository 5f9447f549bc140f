/*
 * Keeps a fighter locked as the target, marks it, and sends down a winch that runs the shot until
 * it calls back. Start creates the winch, and its callback reaches finish, which drops the
 * reference and ends the shot in the ledger. Status and CameraFraming read mWinch and give nothing
 * without it.
 */
#include "battle/orchestration/WinchFamily.h"

#include "battle/match/BattleClock.h"
#include "battle/match/BattleSignals.h"
#include "battle/match/InputGates.h"
#include "battle/orchestration/ShotLedger.h"
#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"
#include "weapons/WedgieWinch.h"
#include "weapons/WinchArtwork.h"

namespace Brindax::Gameplay {
namespace {

/// How near a tap must come to a fighter's hit area to lock it.
constexpr float TAP_REACH = 0.7f;
constexpr Vec2 MARKER_OFFSET{0.0f, -0.24f};
constexpr Vec2 MARKER_SIZE{1.4f, 0.16f};
constexpr Color MARKER_COLOR{0.7f, 1.0f, 0.12f, 0.8f};
constexpr int MARKER_ORDER = 3;

} // namespace

WinchFamily::WinchFamily(const WeaponContext& context) : TargetLockFamily(context) {
    // The winch is looked up at each signal, so a freeze between shots finds none and does
    // nothing.
    mContext.Time.FrozenChanged.Subscribe(*this, [this](bool frozen) {
        if (WedgieWinch* winch = mWinch.Get()) winch->SetAudioPaused(frozen);
    });
}

bool WinchFamily::Start(const LaunchOrder& /*order*/) {
    SlugController* target = mTarget.Get();
    // Tested again here because the target's state may have changed since it was locked. The code
    // below uses the pointer unchecked, so CanTarget has to refuse null.
    if (!WedgieWinch::CanTarget(target)) return false;
    const WinchArtwork& art = WinchArtwork::Get(mContext.Visuals);
    const SpriteSheet& poses = art.CharacterFrames(target->Type());
    const SpriteSheet& claws = art.ClawFrames();
    // beginShot stands last, so missing artwork refuses the launch before a shot has begun.
    if (poses.empty() || claws.empty() || !beginShot()) return false;

    mWinch = &mContext.Root.CreateChild("Wedgie Winch").Add<WedgieWinch>();
    mWinch->Begin(*mContext.CurrentMatch.ActiveCombatant(), *target, poses, claws, mContext.Visuals.SharedMaterial(),
                  [this] { finish(); });
    return true;
}

void WinchFamily::Clear() {
    // The exchange empties mWinch before Cancel runs, so whatever Cancel sets off already finds no
    // winch.
    if (WedgieWinch* winch = std::exchange(mWinch, nullptr).Get()) winch->Cancel();
    mTarget = nullptr;
    Discard(mMarker);
}

void WinchFamily::Update(float /*deltaTime*/) {
    const bool valid = mContext.Shots.SelectedWeapon() == PrototypeWeapon::WedgieWinch &&
                       mContext.Gates.CanAcceptBattleInput() && WedgieWinch::CanTarget(mTarget.Get());
    // Created on first need, then hidden and shown again instead of being rebuilt.
    if (valid && !mMarker) {
        mMarker = &mContext.Visuals.Shape(mContext.Root, "Winch target marker", Vec2(0.0f), MARKER_SIZE, MARKER_COLOR,
                                          MARKER_ORDER);
    }
    if (!mMarker) return;
    mMarker->SetActive(valid);
    if (valid) mMarker->SetPosition(mTarget->GetObject().Position() + MARKER_OFFSET);
}

bool WinchFamily::SelectTargetAt(Vec2 position) {
    // The nearest living fighter, the shooter too, takes the tap even when it cannot be winched: then nobody is locked.
    SlugController* candidate =
        nearestFighter(position, TAP_REACH, [](const SlugController* fighter) { return fighter->IsAlive(); });
    mTarget = isValidTarget(candidate) ? candidate : nullptr;
    return bool(mTarget);
}

std::optional<Framing> WinchFamily::CameraFraming() const {
    if (!mWinch) return std::nullopt;
    return Framing{.Center = mWinch->CameraTarget()};
}

std::optional<std::string> WinchFamily::Status() const {
    const WedgieWinch* winch = mWinch.Get();
    if (!winch) return std::nullopt;
    // Lifting and Holding share a text, and the remaining phases count as bouncing: a count of 2
    // reads "Wedgie bounce 2/3".
    switch (winch->Phase()) {
    case WedgieWinch::WinchPhase::Descending: return "Claw descending";
    case WedgieWinch::WinchPhase::Lifting:
    case WedgieWinch::WinchPhase::Holding: return "Wedgie lift!";
    default: return "Wedgie bounce " + std::to_string(winch->BounceCount()) + "/3";
    }
}

bool WinchFamily::isValidTarget(const SlugController* target) const {
    return WedgieWinch::CanTarget(target);
}

bool WinchFamily::isDefaultTarget(const SlugController* target) const {
    // A tap may lock the shooter if CanTarget allows it, but the default choice leaves the shooter
    // out.
    return target != mContext.CurrentMatch.ActiveCombatant() && isValidTarget(target);
}

void WinchFamily::finish() {
    // Cleared before FinishShot, so that anything it triggers sees no winch in flight.
    mWinch = nullptr;
    mContext.Shots.FinishShot();
}

} // namespace Brindax::Gameplay
