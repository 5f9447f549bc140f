/*
 * Owns the weapon families and routes calls to them in two ways. Questions about firing, targets,
 * steering and status go to the one family that handles the ledger's selected weapon, while frame
 * updates, fixed steps, interruption and clearing go through the whole list. The gates decide
 * whether a press of Fire starts a shot or reaches one already in flight.
 */
#include "battle/orchestration/WeaponRack.h"

#include "battle/match/BattleSignals.h"
#include "battle/match/InputGates.h"
#include "battle/orchestration/AssassinFamily.h"
#include "battle/orchestration/ClosePropFamily.h"
#include "battle/orchestration/ContactStrikeFamily.h"
#include "battle/orchestration/FatChanceFamily.h"
#include "battle/orchestration/GrappleFamily.h"
#include "battle/orchestration/GrenadeFamily.h"
#include "battle/orchestration/JetPackFamily.h"
#include "battle/orchestration/LunchBoxFamily.h"
#include "battle/orchestration/MissileFamily.h"
#include "battle/orchestration/PenguinFamily.h"
#include "battle/orchestration/ShotLedger.h"
#include "battle/orchestration/SilentMineFamily.h"
#include "battle/orchestration/ToadFamily.h"
#include "battle/orchestration/WinchFamily.h"

namespace Brindax::Gameplay {

// The families receive the member mContext and not the parameter, because WeaponFamily keeps a
// reference and the caller's struct may be gone after construction. The order of the list also
// decides which family ticks first and which one familyOf finds first.
WeaponRack::WeaponRack(const WeaponContext& context) : mContext(context) {
    mFamilies.push_back(std::make_unique<FatChanceFamily>(mContext));
    mFamilies.push_back(std::make_unique<AssassinFamily>(mContext));
    mFamilies.push_back(std::make_unique<LunchBoxFamily>(mContext));
    mFamilies.push_back(std::make_unique<PenguinFamily>(mContext));
    mFamilies.push_back(std::make_unique<WinchFamily>(mContext));
    mFamilies.push_back(std::make_unique<MissileFamily>(mContext));
    mFamilies.push_back(std::make_unique<GrenadeFamily>(mContext));
    mFamilies.push_back(std::make_unique<ToadFamily>(mContext));
    mFamilies.push_back(std::make_unique<GrappleFamily>(mContext));
    // A flight that has ended is settled before the mines hold the turn.
    mFamilies.push_back(std::make_unique<JetPackFamily>(mContext));
    mFamilies.push_back(std::make_unique<SilentMineFamily>(mContext));
    mFamilies.push_back(std::make_unique<ContactStrikeFamily>(mContext));
    mFamilies.push_back(std::make_unique<ClosePropFamily>(mContext));

    // The selected weapon is looked up when the signal arrives, so the family equipped is the one
    // in force at that moment.
    mContext.Signals.TeamSelected.Subscribe(*this, [this] { selectedFamily().Equip(SelectedWeapon()); });
}

PrototypeWeapon WeaponRack::SelectedWeapon() const {
    return mContext.Shots.SelectedWeapon();
}

bool WeaponRack::SelectWeapon(PrototypeWeapon weapon) {
    // selectedFamily dereferences its lookup without a test, so a weapon that no family handles
    // must not become the selected one.
    if (!familyOf(weapon) || !mContext.Gates.CanChooseWeapon()) return false;
    // Choosing the forced weapon again succeeds but raises no signal and does not equip it a
    // second time.
    if (const auto& forced = mContext.Shots.BonusWeapon()) return weapon == *forced;
    mContext.Signals.CancelTouchInput.Raise();
    // Stored before Equip and the signals, so that a listener asking for the selected weapon gets
    // the new one.
    mContext.Shots.ChooseWeapon(weapon);
    selectedFamily().Equip(weapon);
    mContext.Signals.WeaponChoicesChanged.Raise();
    mContext.Signals.AimInvalidated.Raise();
    mContext.Signals.WeaponSelected.Raise();
    return true;
}

// While battle input is accepted, the press starts a shot and the family's answer is returned.
// Otherwise CanFire comes down to an unobstructed battle and a shot that is ready for its second
// Fire, and angle and power go unused.
bool WeaponRack::FireSelectedWeapon(float angle, float power) {
    if (mContext.Gates.CanAcceptBattleInput()) return selectedFamily().Start({SelectedWeapon(), angle, power});
    if (!CanFire()) return false;
    selectedFamily().SecondFire();
    return true;
}

bool WeaponRack::CanFire() const {
    if (mContext.Gates.CanAcceptBattleInput()) return selectedFamily().CanFire(SelectedWeapon());
    return mContext.Gates.IsUnobstructed() && IsSecondFireReady();
}

bool WeaponRack::IsSecondFireReady() const {
    return selectedFamily().IsSecondFireReady();
}

bool WeaponRack::SelectTargetAt(Vec2 position) {
    return mContext.Gates.CanAcceptBattleInput() && selectedFamily().SelectTargetAt(position);
}

bool WeaponRack::HasTarget() const {
    return selectedFamily().HasTarget();
}

SlugController* WeaponRack::LockedTarget() const {
    return selectedFamily().LockedTarget();
}

bool WeaponRack::CanMove() const {
    return mContext.Gates.CanAcceptBattleInput() || (mContext.Gates.IsUnobstructed() && selectedFamily().IsSteerable());
}

void WeaponRack::Steer(Vec2 stick) {
    // Each axis is limited by itself: (1.4, -0.3) becomes (1, -0.3), and a full diagonal stays
    // longer than 1.
    stick = {std::clamp(stick.x, -1.0f, 1.0f), std::clamp(stick.y, -1.0f, 1.0f)};
    if (selectedFamily().IsSteerable()) {
        selectedFamily().Steer(stick);
    } else if (SlugController* fighter = mContext.CurrentMatch.ActiveCombatant()) {
        fighter->SetMoveInput(stick.x, stick.y);
    }
}

std::optional<Framing> WeaponRack::CameraFraming() const {
    for (const auto& family : mFamilies) {
        if (auto framing = family->CameraFraming()) return framing;
    }
    return std::nullopt;
}

std::optional<std::string> WeaponRack::Status() const {
    return selectedFamily().Status();
}

std::optional<FuseCountdown> WeaponRack::ToadCountdown() const {
    // Asks whichever family is selected. One that does not override Countdown gives none.
    return selectedFamily().Countdown();
}

void WeaponRack::Update(float deltaTime) {
    for (const auto& family : mFamilies) family->Update(deltaTime);
}

bool WeaponRack::Tick(float deltaTime) {
    bool holdsTurn = false;
    // The |= runs Tick on each family even when an earlier one already holds the turn. A
    // short-circuiting || would leave the later families without their step.
    for (const auto& family : mFamilies) holdsTurn |= family->Tick(deltaTime);
    return holdsTurn;
}

void WeaponRack::MatchDecided() {
    for (const auto& family : mFamilies) family->MatchDecided();
}

void WeaponRack::Interrupt() {
    for (const auto& family : mFamilies) {
        if (family->Interrupt()) mContext.Shots.FinishShot();
    }
}

void WeaponRack::Clear() {
    for (const auto& family : mFamilies) family->Clear();
}

WeaponFamily* WeaponRack::familyOf(PrototypeWeapon weapon) const {
    for (const auto& family : mFamilies) {
        if (family->Handles(weapon)) return family.get();
    }
    return nullptr;
}

} // namespace Brindax::Gameplay
