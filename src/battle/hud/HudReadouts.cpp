/*
 * Brings the HUD texts in line with the match, the weapon rack and the aim, writing only what has
 * changed. Refresh gathers the inputs of a group into a small struct and compares it with the copy
 * kept from the last write. If they differ, the matching method writes the widgets and then stores
 * the new copy. An empty optional is unequal to any value, so the first pass writes all the
 * groups. The result card keeps no copy and follows the turn state directly. A value that a text
 * depends on belongs in its input struct, or a change in it leaves the old text standing.
 */
#include "battle/hud/HudReadouts.h"

#include "battle/hud/HealthStrip.h"
#include "battle/hud/HudBuilders.h"
#include "battle/hud/HudOverlays.h"
#include "battle/hud/MatchMenus.h"
#include "battle/hud/TouchControls.h"
#include "battle/hud/TurnBanner.h"
#include "battle/match/Match.h"
#include "battle/match/TeamAim.h"
#include "battle/orchestration/GrappleFamily.h"
#include "battle/orchestration/ShotLedger.h"
#include "battle/orchestration/WeaponRack.h"
#include "battle/orchestration/WeaponTraits.h"
#include "engine/core/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {

namespace {

/// What the HUD shows of a fighter's health.
int healthNumber(const SlugController& fighter) {
    // Rounding up keeps a fighter with 0.2 health at 1, where a bare cast would show 0 for one who
    // still has health.
    return static_cast<int>(std::ceil(fighter.Health()));
}

/// The Snap Tax costs this much health.
constexpr int SNAP_TAX_COST = 8;

} // namespace

// Fighters 0 and 1 and the selected team's entry are indexed without a check, so both must exist
// before the call.
void HudReadouts::Refresh() {
    const Match& match = mContext.CurrentMatch;
    const WeaponRack& rack = mContext.Rack;
    const auto& fighters = match.Combatants();
    const SlugController& actor = *fighters[mContext.Aim.SelectedTeam()];
    const std::array types{fighters[0]->Type(), fighters[1]->Type()};
    const PrototypeWeapon weapon = rack.SelectedWeapon();

    const StripInputs strip{{healthNumber(*fighters[0]), healthNumber(*fighters[1])}, types, actor.Team()};
    // has_value is read before refreshStrip stores the new copy, so the method can tell the first
    // drawing from a later change.
    if (strip != mShownStrip) refreshStrip(strip, mShownStrip.has_value());

    // The icon has its own copy because the weapon inputs also change with the target or the hook,
    // which do not alter the picture.
    if (weapon != mShownIcon) {
        HudBuilders::SetWeaponIcon(mParts.Controls.WeaponPreview(), weapon, mContext.Visuals);
        mShownIcon = weapon;
    }

    const SlugController* target = rack.LockedTarget();
    const GrappleFamily* grapple = rack.Family<GrappleFamily>();
    // Health stays 0 unless the weapon's rule is Affordable, so damage does not rewrite the
    // readout of other weapons. Target is compared by address alone, and TargetType beside it
    // catches a change of type behind the same pointer.
    const WeaponInputs weaponInputs{weapon,
                                    types,
                                    grapple && grapple->GrappleAttached(),
                                    rack.IsSecondFireReady(),
                                    rack.HasTarget(),
                                    target,
                                    target ? target->Type() : CharacterType{},
                                    TraitsOf(weapon).Rule == ReadoutRule::Affordable ? healthNumber(actor) : 0};
    if (weaponInputs != mShownWeapon) refreshWeapon(weaponInputs, actor);

    // The comparison is exact, so even a change too small for the one shown decimal writes the
    // text again.
    if (const float aim = mContext.Aim.AimAngle(); aim != mShownAim) {
        mParts.Controls.AimReadout().SetText(fmt::format("Aim {}°\n← →", FormatFixed(aim, 1)));
        mShownAim = aim;
    }

    const ETurnState state = match.TurnState();
    // The rack's status is taken only during flight. In other states Flight is empty, and a change
    // in that status causes no rewrite.
    StatusInputs status{actor.Team(),
                        types,
                        healthNumber(actor),
                        actor.IsAlive(),
                        state,
                        match.BonusShotReady(),
                        match.WinningTeam(),
                        state == ETurnState::ProjectileFlight ? rack.Status() : std::nullopt};
    if (status != mShownStatus) refreshStatus(status, actor);

    refreshResult();
}

void HudReadouts::refreshStrip(const StripInputs& inputs, bool wasShown) {
    const Match& match = mContext.CurrentMatch;
    const bool sameKind = inputs.Types[0] == inputs.Types[1];
    // Two fighters of one type would carry the same name, so the strip then tells them apart as P1
    // and P2.
    const std::array names{sameKind ? std::string("P1") : std::string(NameOf(inputs.Types[0])),
                           sameKind ? std::string("P2") : std::string(NameOf(inputs.Types[1]))};
    const std::optional<int> lastLegs = mParts.Health.Show(inputs.Health, names, inputs.ActiveTeam);
    // The index from Show picks the fighter to name. The banner is held back on the first drawing
    // and once the match is over.
    if (lastLegs && wasShown && match.TurnState() != ETurnState::GameOver) {
        mParts.Banner.Show(match.FighterLabel(*match.Combatants()[*lastLegs]) +
                               " is on its last legs!\nOne more bad idea could end it.",
                           false);
    }
    mShownStrip = inputs;
}

void HudReadouts::refreshWeapon(const WeaponInputs& inputs, const SlugController& actor) {
    const WeaponTraits& traits = TraitsOf(inputs.Weapon);
    std::string readout(traits.Readout);
    switch (traits.Rule) {
    case ReadoutRule::Plain: break;
    case ReadoutRule::NamesTarget:
        // The plain readout serves as a prefix here, with the target's label appended. Without a
        // target the waiting text replaces it whole.
        readout =
            inputs.Target ? readout + mContext.CurrentMatch.FighterLabel(*inputs.Target) : std::string(traits.Waiting);
        break;
    case ReadoutRule::NeedsTarget:
        if (!inputs.HasTarget) readout = traits.Waiting;
        break;
    case ReadoutRule::SecondFire:
        if (inputs.SecondFire) readout = traits.Waiting;
        break;
    case ReadoutRule::Affordable:
        // The cost is a whole number, so the rounded health decides just as the raw value would:
        // 8.0 stays 8 and shows the waiting text, while 8.1 becomes 9 and keeps the normal one.
        if (healthNumber(actor) <= SNAP_TAX_COST) readout = traits.Waiting;
        break;
    }
    Label& label = mParts.Controls.WeaponReadout();
    label.SetText(readout);
    label.SetTooltip(traits.Guide);
    mParts.Menus.ShowWeaponGuide(traits.Name, traits.Guide);
    const std::string_view caption = inputs.Hooked ? "Release" : traits.FireCaption;
    mParts.Controls.FireButton().SetText(caption);
    mParts.Controls.FireButton().SetTooltip(caption);
    mParts.Controls.ShowControlsFor(inputs.Weapon, inputs.Hooked);
    mShownWeapon = inputs;
}

void HudReadouts::refreshStatus(const StatusInputs& inputs, const SlugController& actor) {
    const Match& match = mContext.CurrentMatch;
    const std::string label = match.FighterLabel(actor);
    std::string outcome;
    switch (inputs.State) {
    case ETurnState::ProjectileFlight: outcome = inputs.Flight.value_or("Missile in flight"); break;
    case ETurnState::Settling: outcome = "Waiting for characters to settle"; break;
    case ETurnState::GameOver:
        // A negative team means a draw, so it must be tested before the value is used as an index.
        outcome = inputs.WinningTeam < 0 ? std::string("Draw")
                                         : match.FighterLabel(*match.Combatants()[inputs.WinningTeam]) + " wins";
        break;
    case ETurnState::Aiming: outcome = inputs.BonusReady ? "Bonus shot ready" : "Aiming"; break;
    }
    // In plain aiming the line shows label and health, such as "P1 • 73 HP", and the word "Aiming"
    // appears only in the tooltip. A ready bonus shot takes the line instead.
    const bool aiming = inputs.State == ETurnState::Aiming && !inputs.BonusReady;
    mParts.Status.SetText(aiming ? fmt::format("{} • {} HP", label, inputs.Health) : outcome);
    mParts.Status.SetTooltip(fmt::format("Turn: {} • {} • {}", label, outcome,
                                         inputs.Alive ? fmt::format("{} HP", inputs.Health) : "eliminated"));
    mShownStatus = inputs;
}

// While the match is over, ShowResult is called on each refresh, with an empty label for a draw.
// In any other state a card left visible is hidden.
void HudReadouts::refreshResult() {
    const Match& match = mContext.CurrentMatch;
    if (match.TurnState() != ETurnState::GameOver) {
        if (mParts.Overlays.IsResultVisible()) mParts.Overlays.HideResult();
        return;
    }
    const int winner = match.WinningTeam();
    mParts.Overlays.ShowResult(winner, winner < 0 ? std::string() : match.FighterLabel(*match.Combatants()[winner]));
}

} // namespace Brindax::Gameplay
