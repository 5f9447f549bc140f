#pragma once

#include "battle/hud/HudContext.h"

#include <functional>
#include <limits>
#include <string_view>

namespace Brindax::Engine {
class Button;
class Element;
class Label;
class Toggle;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class PresentationPreferences;

/// The three cards over the whole battle: the pause with the comfort settings, the confirmation that guards each
/// action which throws the battle away, and the result. Each one stops the pointer, so nothing behind it reacts.
class HudOverlays {
public:
    HudOverlays(const HudContext& context, HudPanels& panels, Element& root, PresentationPreferences& preferences);

    void ShowPause(bool paused);

    bool IsConfirmationOpen() const { return static_cast<bool>(mConfirmationAction); }
    /// Does nothing while another confirmation is open. The battle's clock stands still until it closes.
    void ShowConfirmation(std::string_view title, std::string_view copy, std::string_view actionLabel,
                          std::function<void()> action);
    void CloseConfirmation();
    void RequestReturnHome();
    void RequestRestart();
    void RequestNewMap();

    bool IsResultVisible() const;
    /// Fills the result card once for each winner, and closes what is open under it.
    void ShowResult(int winningTeam, std::string_view winnerLabel);
    void HideResult();

private:
    void buildPause(Element& root);
    void buildConfirmation(Element& root);
    void buildResult(Element& root);
    void refreshMotionStatus();
    void refreshHapticStatus();
    void confirmAction();

    HudContext mContext;
    HudPanels& mPanels;
    PresentationPreferences& mPreferences;
    Element* mPauseOverlay = nullptr;
    Label* mMotionStatus = nullptr;
    Label* mHapticStatus = nullptr;
    Element* mConfirmationOverlay = nullptr;
    Label* mConfirmationTitle = nullptr;
    Label* mConfirmationCopy = nullptr;
    Button* mConfirmationConfirm = nullptr;
    Button* mConfirmationCancel = nullptr;
    std::function<void()> mConfirmationAction;
    Element* mResultOverlay = nullptr;
    Label* mResultTitle = nullptr;
    Label* mResultCopy = nullptr;
    Button* mResultRematch = nullptr;
    int mResultWinningTeam = std::numeric_limits<int>::min();
};

} // namespace Brindax::Gameplay
