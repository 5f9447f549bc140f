/*
 * Builds three hidden modal overlays once, then shows, fills and hides them on request. Requests
 * to leave, restart or change the map pass through ShowConfirmation, which stores the action,
 * pauses the clock and leaves the action to run after Confirm. That stored action doubles as the
 * card's open state. The result card acts without asking. The pause card's switches write to the
 * preferences, and the lines under them are read back from there.
 */
#include "battle/hud/HudOverlays.h"

#include "battle/hud/HudBuilders.h"
#include "battle/match/BattleClock.h"
#include "battle/match/InputGates.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "presentation/PresentationPreferences.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {

using namespace HudBuilders;

namespace {

// The overlay starts hidden, and it swallows pointer events itself, so a press beside its card is
// stopped as well.
Element& addOverlay(Element& root, std::string_view name, std::string_view classes) {
    Element& overlay = root.Add({name, classes});
    overlay.SetVisible(false);
    overlay.SetModal(true);
    SwallowPointerEvents(overlay);
    return overlay;
}

/// An overlay with one card: a kicker over a title and a line of copy.
struct Card {
    Element& Overlay;
    Element& Frame;
    Label& Title;
    Label& Copy;
};

Card addCard(Element& root, std::string_view overlayName, std::string_view overlayClass, std::string_view cardName,
             std::string_view kicker, std::string_view titleName, std::string_view titleClass) {
    // The class is a stem: "hud-result" gives "hud-pause-overlay hud-result-overlay" here and
    // "hud-result-card" on the frame, so both cards share the pause overlay's style.
    Element& overlay = addOverlay(root, overlayName, fmt::format("hud-pause-overlay {}-overlay", overlayClass));
    Element& frame = overlay.Add({cardName, fmt::format("hud-panel {}-card", overlayClass)});
    AddPanelLabel(frame, kicker, "hud-pause-kicker");
    Label& title = AddPanelLabel(frame, "", titleClass);
    title.SetName(titleName);
    Label& copy = AddPanelLabel(frame, "", "hud-panel-copy");
    // Named after the title, cut at its last '-': "match-result-title" gives "match-result-copy".
    // A cut at the first one would give "match-copy".
    copy.SetName(fmt::format("{}-copy", titleName.substr(0, titleName.rfind('-'))));
    return {overlay, frame, title, copy};
}

std::string upperCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

HudOverlays::HudOverlays(const HudContext& context, HudPanels& panels, Element& root,
                         PresentationPreferences& preferences)
    : mContext(context), mPanels(panels), mPreferences(preferences) {
    buildPause(root);
    buildConfirmation(root);
    buildResult(root);
}

void HudOverlays::buildPause(Element& root) {
    mPauseOverlay = &addOverlay(root, "pause-overlay", "hud-pause-overlay");
    ScrollView& card = AddScroll(*mPauseOverlay, "pause-scroll", "hud-panel hud-pause-card");
    card.Content().SetName("pause-card");
    AddPanelLabel(card, "FIELD PAUSED", "hud-pause-kicker");
    AddPanelLabel(card, "No slime moves while you decide.", "hud-pause-title");
    AddPanelLabel(card, "Resume when the next bad idea is ready.", "hud-panel-copy");
    // Asks the host to end the pause and does not hide the card itself; that is left to ShowPause.
    Button& resume = AddButton(card, "Resume", [this] { mContext.Host.SetPaused(false); });
    resume.SetName("pause-resume");
    resume.SetClass("hud-pause-resume");

    Toggle& motion =
        card.Add<Toggle>({"pause-reduced-motion", "hud-pause-toggle"}, "Reduced motion", mPreferences.ReducedMotion());
    motion.SetTooltip("Disable the impact camera kick");
    mMotionStatus = &AddPanelLabel(card, "", "hud-pause-status");
    mMotionStatus->SetName("pause-motion-status");
    motion.Changed.Subscribe([this](bool on) {
        mPreferences.SetReducedMotion(on);
        refreshMotionStatus();
    });

    Toggle& haptic = card.Add<Toggle>({"pause-haptic-feedback", "hud-pause-toggle"}, "Impact vibration",
                                      mPreferences.HapticFeedback());
    haptic.SetTooltip("Vibrate supported phones on explosive impacts");
    mHapticStatus = &AddPanelLabel(card, "", "hud-pause-status");
    mHapticStatus->SetName("pause-haptic-status");
    haptic.Changed.Subscribe([this](bool on) {
        mPreferences.SetHapticFeedback(on);
        refreshHapticStatus();
    });
    // The labels were created empty and are otherwise rewritten when a toggle changes, so both
    // need a first fill.
    refreshMotionStatus();
    refreshHapticStatus();

    AddButton(card, "Restart match", [this] { RequestRestart(); }).SetName("pause-restart");
    AddButton(card, "Return to home", [this] { RequestReturnHome(); }).SetName("pause-home");
}

void HudOverlays::buildConfirmation(Element& root) {
    const Card card = addCard(root, "confirmation-overlay", "hud-confirmation", "confirmation-card", "FIELD CHECK",
                              "confirmation-title", "hud-pause-title");
    mConfirmationOverlay = &card.Overlay;
    mConfirmationTitle = &card.Title;
    mConfirmationCopy = &card.Copy;
    mConfirmationConfirm = &AddButton(card.Frame, "Confirm", [this] { confirmAction(); });
    mConfirmationConfirm->SetName("confirmation-confirm");
    mConfirmationConfirm->SetClass("hud-confirmation-confirm");
    mConfirmationCancel = &AddButton(card.Frame, "Keep battling", [this] { CloseConfirmation(); });
    mConfirmationCancel->SetName("confirmation-cancel");
}

void HudOverlays::buildResult(Element& root) {
    const Card card = addCard(root, "match-result-overlay", "hud-result", "match-result-card", "FIELD RESULT",
                              "match-result-title", "hud-result-title");
    mResultOverlay = &card.Overlay;
    mResultTitle = &card.Title;
    mResultCopy = &card.Copy;
    // The result card acts at once: the match is over, so there is nothing to throw away.
    mResultRematch = &AddButton(card.Frame, "Rematch", [this] {
        // Hidden first, so the gate is released and the old winner forgotten before the new match
        // starts.
        HideResult();
        mContext.Host.RestartMatch();
    });
    mResultRematch->SetName("result-rematch");
    mResultRematch->SetClass("hud-result-rematch");
    AddButton(card.Frame, "Return to home", [this] { mContext.Host.LeaveToHome(); }).SetName("result-home");
}

// Touches the card alone; the clock is not paused or resumed here.
void HudOverlays::ShowPause(bool paused) {
    mPauseOverlay->SetVisible(paused);
}

void HudOverlays::ShowConfirmation(std::string_view title, std::string_view copy, std::string_view actionLabel,
                                   std::function<void()> action) {
    // An empty action is refused because the open state is read from it. A request made while a
    // card is open is dropped, not queued, so the first question keeps its own action.
    if (!action || IsConfirmationOpen()) return;
    mContext.CancelTouchInput();
    mPanels.CloseMatchMenu();
    mConfirmationAction = std::move(action);
    mConfirmationTitle->SetText(title);
    mConfirmationCopy->SetText(copy);
    mConfirmationConfirm->SetText(actionLabel);
    mConfirmationConfirm->SetTooltip(actionLabel);
    mConfirmationOverlay->SetVisible(true);
    // Focus goes to the button that keeps the battle, not to the one that ends it. It is scheduled
    // rather than set in the call that reveals the overlay.
    mConfirmationCancel->Schedule([this] { mConfirmationCancel->Focus(); });
    // The confirmation has a pause reason of its own. Closing the card takes back just this one,
    // which is why the restart action ends the player's pause separately.
    mContext.Time.SetPausedBy(PauseReason::Confirmation, true);
}

// Clearing the action is what marks the card as closed, so a second call returns early and leaves
// the clock alone.
void HudOverlays::CloseConfirmation() {
    if (!IsConfirmationOpen()) return;
    mConfirmationAction = nullptr;
    mConfirmationOverlay->SetVisible(false);
    mContext.Time.SetPausedBy(PauseReason::Confirmation, false);
}

void HudOverlays::confirmAction() {
    // Copied first, because CloseConfirmation clears the member. The action runs after the close,
    // so it could open a new confirmation, which would be refused while this one still counted as
    // open.
    const std::function<void()> action = mConfirmationAction;
    CloseConfirmation();
    if (action) action();
}

void HudOverlays::RequestReturnHome() {
    ShowConfirmation("Leave this match?", "Your current battle will be abandoned.", "Leave match",
                     [this] { mContext.Host.LeaveToHome(); });
}

void HudOverlays::RequestRestart() {
    ShowConfirmation("Restart match?", "The current slime standoff will be reset.", "Restart match", [this] {
        // The request can come from the pause card, so the player's pause is ended along with the
        // old match.
        mContext.Host.SetPaused(false);
        mContext.Host.RestartMatch();
    });
}

void HudOverlays::RequestNewMap() {
    ShowConfirmation("Roll a new map?", "This battle terrain and its current damage will be replaced.", "Roll new map",
                     [this] { mContext.Host.RollNewMap(); });
}

bool HudOverlays::IsResultVisible() const {
    return mResultOverlay->IsVisibleSelf();
}

// May be called repeatedly: while the card shows the same winner nothing happens, so touches are
// not cancelled and focus is not pulled back to Rematch. Another winner refills the card.
void HudOverlays::ShowResult(int winningTeam, std::string_view winnerLabel) {
    if (IsResultVisible() && winningTeam == mResultWinningTeam) return;
    mContext.CancelTouchInput();
    mPanels.SetToolsOpen(false);
    mPanels.CloseMatchMenu();
    // A negative team means that nobody won; the label is then ignored.
    if (winningTeam < 0) {
        mResultTitle->SetText("DOUBLE SPLAT!");
        mResultCopy->SetText("Everybody lost. Science wins. Run it back?");
    } else {
        // The title alone is in capitals: "Slug" gives "SLUG WINS!", while the copy keeps the
        // label as passed.
        mResultTitle->SetText(upperCase(std::string(winnerLabel)) + " WINS!");
        mResultCopy->SetText(
            fmt::format("{} survived the slime storm. Same battlefield, fresh bad decisions?", winnerLabel));
    }
    mResultWinningTeam = winningTeam;
    mResultOverlay->SetVisible(true);
    mContext.Gates.SetMatchResultVisible(true);
    mResultRematch->Schedule([this] { mResultRematch->Focus(); });
}

void HudOverlays::HideResult() {
    // The smallest int stands for no result. A plain -1 would not do, since negative numbers mean
    // a draw.
    mResultWinningTeam = std::numeric_limits<int>::min();
    mResultOverlay->SetVisible(false);
    mContext.Gates.SetMatchResultVisible(false);
}

// Reads the preference rather than the toggle, so the line tells what is stored.
void HudOverlays::refreshMotionStatus() {
    mMotionStatus->SetText(mPreferences.ReducedMotion() ? "Reduced motion is on. Impact framing stays steady."
                                                        : "Impact motion is on. Land the shot, feel the thump.");
}

void HudOverlays::refreshHapticStatus() {
    mHapticStatus->SetText(mPreferences.HapticFeedback() ? "Impact vibration is on for supported phones."
                                                         : "Impact vibration is off.");
}

} // namespace Brindax::Gameplay
