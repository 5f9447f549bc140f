#pragma once

#include "battle/hud/FieldTools.h"
#include "battle/hud/HudHeader.h"
#include "battle/hud/HudOverlays.h"
#include "battle/hud/HudReadouts.h"
#include "battle/hud/MatchMenus.h"
#include "battle/hud/TouchControls.h"
#include "battle/hud/TurnBanner.h"

namespace Brindax::Gameplay {

/// The battle's whole touch interface, built in code into the document of the battle's object. It reads the battle
/// each frame and acts on it through the context; the battle reaches it only through the calls below.
class BattleHud final : public Tracked, private HudPanels {
public:
    /// The resource of the interface's style sheet.
    static constexpr std::string_view STYLE_SHEET = "UI/BattleHud";

    explicit BattleHud(const HudContext& context);
    ~BattleHud();
    BattleHud(const BattleHud&) = delete;
    BattleHud& operator=(const BattleHud&) = delete;

    /// What the joystick asks of the active fighter.
    Vec2 MoveDirection() const { return mControls.MoveDirection(); }
    bool IsTurnBannerVisible() const { return mBanner.IsShown(); }
    const std::string& TurnBannerText() const { return mBanner.Text(); }
    bool IsMatchResultVisible() const { return mOverlays.IsResultVisible(); }

    /// Each frame, first: the screen, the banner's time and the weapon tiles.
    void BeginFrame();
    /// Each frame of a match with its fighters: the texts, and which controls take input.
    void Refresh();
    /// After the camera has moved.
    void AfterFrame();
    /// After a new map was built.
    void ShowMapSummary(std::string_view summary) { mTools.ShowMapSummary(summary); }

private:
    void CloseMatchMenu() override { mMenus.Close(); }
    void SetToolsOpen(bool open) override { mTools.SetOpen(open); }
    void RequestReturnHome() override { mOverlays.RequestReturnHome(); }
    void RequestRestart() override { mOverlays.RequestRestart(); }
    void RequestNewMap() override { mOverlays.RequestNewMap(); }

    void cancelTouchInput();
    void onMatchEnding();

    HudContext mContext;
    Element& mRoot;
    HudHeader mHeader;
    FieldTools mTools;
    TouchControls mControls;
    MatchMenus mMenus;
    TurnBanner mBanner;
    HudOverlays mOverlays;
    HudReadouts mReadouts;
};

} // namespace Brindax::Gameplay
