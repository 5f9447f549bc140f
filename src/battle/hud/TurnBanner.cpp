/*
 * Shows two labels, a timed banner and a countdown that follows a point on the panel, and switches
 * a style class on a Fire button that belongs to someone else. Show starts the banner's time and
 * sets the cue; Update runs that time down and ends in Hide, which clears both.
 */
#include "battle/hud/TurnBanner.h"

#include "battle/orchestration/WeaponFamily.h"
#include "engine/ui/Button.h"

namespace Brindax::Gameplay {

namespace {

/// Puts the countdown's middle over the point.
constexpr Vec2 COUNTDOWN_OFFSET{14.0f, 22.0f};

} // namespace

TurnBanner::TurnBanner(Element& root, Button& fireButton) : mFire(fireButton) {
    mCountdown = &root.Add<Label>({"toad-countdown", "hud-countdown"});
    mCountdown->SetVisible(false);
    mBanner = &root.Add<Label>({"turn-banner", "hud-turn-banner"});
    mBanner->SetVisible(false);
}

bool TurnBanner::IsShown() const {
    return mBanner->IsVisibleSelf();
}

const std::string& TurnBanner::Text() const {
    return mBanner->Text();
}

void TurnBanner::Show(std::string_view message, bool ready) {
    mBanner->SetText(message);
    mRemaining = DURATION;
    mBanner->SetVisible(true);
    SetReadyCue(ready);
}

void TurnBanner::Hide() {
    mRemaining = 0.0f;
    mBanner->SetVisible(false);
    SetReadyCue(false);
}

void TurnBanner::SetReadyCue(bool ready) {
    mFire.SetClass("hud-turn-ready", ready);
}

void TurnBanner::Update(float unscaledDeltaTime, bool paused, float top) {
    // Set even while the banner is hidden or paused, so that it is already in place when Show
    // reveals it.
    mBanner->SetStyle(&Style::Top, Dimension(top));
    if (!IsShown() || paused) return;
    mRemaining -= unscaledDeltaTime;
    if (mRemaining <= 0.0f) Hide();
}

void TurnBanner::ShowCountdown(const std::optional<FuseCountdown>& fuse, Vec2 panelPoint) {
    mCountdown->SetVisible(fuse.has_value());
    if (!fuse) {
        mCountdownSecond = -1;
        return;
    }
    // The text is rebuilt only when the whole second changes, while the position below follows the
    // point on every call.
    if (fuse->Seconds != mCountdownSecond) {
        mCountdown->SetText(std::to_string(fuse->Seconds));
        mCountdownSecond = fuse->Seconds;
    }
    // A point at (100, 80) puts the label's corner at (86, 58).
    const Vec2 corner = panelPoint - COUNTDOWN_OFFSET;
    mCountdown->SetStyle(&Style::Left, Dimension(corner.x));
    mCountdown->SetStyle(&Style::Top, Dimension(corner.y));
}

} // namespace Brindax::Gameplay
