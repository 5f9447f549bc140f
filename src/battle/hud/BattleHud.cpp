/*
 * Assembles the battle's interface from its panels and connects them to the battle's signals.
 * Signals bring one-off events such as a pause or a new weapon, while the three per-frame calls
 * poll the rest. `BeginFrame` lays out the screen, `Refresh` updates texts and controls, and
 * `AfterFrame` needs the camera's final position.
 */
#include "battle/hud/BattleHud.h"

#include "battle/match/BattleSignals.h"
#include "battle/match/InputGates.h"
#include "battle/match/Match.h"
#include "battle/orchestration/WeaponRack.h"
#include "battle/view/BattleCamera.h"
#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/StyleSheet.h"
#include "engine/ui/UiDocument.h"
#include "presentation/InterfaceViewport.h"
#include "presentation/PresentationPreferences.h"

namespace Brindax::Gameplay {

namespace {

Element& prepareRoot(UiDocument& document) {
    // Runs while `mRoot` is initialised, so the style sheet and class are in place before any
    // panel adds its elements.
    document.AddStyleSheet(StyleSheet::Load(document.GetRuntime().GetResources(), BattleHud::STYLE_SHEET));
    Element& root = document.Root();
    root.SetStyle(&Style::FlexGrow, 1.0f);
    root.SetClass("battle-hud");
    // The root itself takes no touches, though it fills the screen.
    root.SetPickable(false);
    return root;
}

} // namespace

void HudContext::CancelTouchInput() const {
    Signals.CancelTouchInput.Raise();
}

// Later panels take elements from earlier ones, such as the tools' viewport and the weapon button,
// so the declaration order of the members matters.
BattleHud::BattleHud(const HudContext& context)
    : mContext(context), mRoot(prepareRoot(context.Document)), mHeader(mContext, *this, mRoot),
      mTools(mContext, *this, mRoot, mHeader.ToolsButton()), mControls(mContext, mRoot),
      mMenus(mContext, *this, mTools.Viewport(), mControls.WeaponButton()), mBanner(mRoot, mControls.FireButton()),
      mOverlays(mContext, *this, mRoot, context.Document.GetRuntime().Persistent<PresentationPreferences>()),
      mReadouts(mContext, {mHeader.Status(), mHeader.Health(), mControls, mMenus, mBanner, mOverlays}) {
    // The battle's signals are destroyed after the HUD, so each handler is tied to `*this` rather
    // than left behind.
    BattleSignals& signals = mContext.Signals;
    signals.CancelTouchInput.Subscribe(*this, [this] { cancelTouchInput(); });
    signals.ShowBattleBanner.Subscribe(*this,
                                       [this](const std::string& text, bool ready) { mBanner.Show(text, ready); });
    signals.WeaponChoicesChanged.Subscribe(*this, [this] { mMenus.RefreshWeaponChoices(); });
    signals.WeaponSelected.Subscribe(*this, [this] {
        mTools.SetToolMode(ToolMode::Pan);
        mBanner.SetReadyCue(mBanner.IsShown());
    });
    signals.MatchEnding.Subscribe(*this, [this] { onMatchEnding(); });
    signals.UserPauseChanged.Subscribe(*this, [this](bool paused) { mOverlays.ShowPause(paused); });
    signals.CloseConfirmation.Subscribe(*this, [this] { mOverlays.CloseConfirmation(); });
    signals.CloseMatchMenu.Subscribe(*this, [this] { mMenus.Close(); });
    signals.CloseTools.Subscribe(*this, [this] { mTools.SetOpen(false); });
    InterfaceViewport::FitToScreen(mContext.Document);
}

BattleHud::~BattleHud() {
    // The root belongs to the document, so the elements must be removed by hand. This happens
    // before the panels are destroyed.
    mRoot.Clear();
}

void BattleHud::BeginFrame() {
    UiDocument& document = mContext.Document;
    InterfaceViewport::FitToScreen(document);
    const Vec2 size = document.Size();
    // A square screen does not count as wide.
    mRoot.SetClass("hud-wide", size.x > size.y);
    constexpr float BANNER_GAP = 10.0f;
    // Unscaled time keeps the banner's pace independent of the game's time scale, so the pause is
    // passed separately.
    mBanner.Update(document.GetRuntime().GetClock().UnscaledDeltaTime(), mContext.Time.IsPaused(),
                   mHeader.Bottom() + BANNER_GAP);
    // Rebuilds the tiles of an open menu only when their availability has flipped, not each frame.
    if (mMenus.IsOpen() && mContext.Gates.CanChooseWeapon() != mMenus.ShowsChoicesAvailable()) {
        mMenus.RefreshWeaponChoices();
    }
    mTools.Refresh();
}

void BattleHud::Refresh() {
    const Match& match = mContext.CurrentMatch;
    // Without two fighters and an active one the last texts simply stay.
    if (match.Combatants().size() != 2 || !match.ActiveCombatant()) return;
    mReadouts.Refresh();
    mControls.Refresh();
}

void BattleHud::AfterFrame() {
    const std::optional<FuseCountdown> fuse = mContext.Rack.ToadCountdown();
    Vec2 point(0.0f);
    if (fuse) {
        constexpr float RAISE = 0.8f;
        const Vec2 screen = mContext.View.GetCamera().WorldToScreen(fuse->Position + Vec2(0.0f, RAISE));
        // Converts screen pixels to document units: at scale 2, pixel 600 becomes 300.
        point = screen / mContext.Document.Scale();
    }
    mBanner.ShowCountdown(fuse, point);
}

void BattleHud::cancelTouchInput() {
    mControls.Cancel();
    mTools.Cancel();
}

void BattleHud::onMatchEnding() {
    mOverlays.HideResult();
    mBanner.Hide();
}

} // namespace Brindax::Gameplay
