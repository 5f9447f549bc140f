#pragma once

#include "battle/hud/HudContext.h"

#include <optional>
#include <string>

namespace Brindax::Engine {
class Button;
class Element;
class Label;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

struct FuseCountdown;

/// The banner that tells whose turn it is and what just happened, the ready cue on Fire that goes with it, and the
/// fuse countdown that floats over a toad.
class TurnBanner {
public:
    /// Unscaled seconds that a banner stays, while the battle runs.
    static constexpr float DURATION = 1.4f;

    TurnBanner(Element& root, Button& fireButton);

    bool IsShown() const;
    const std::string& Text() const;
    /// Replaces the banner on show, and lights the ready cue or puts it out.
    void Show(std::string_view message, bool ready);
    void Hide();
    void SetReadyCue(bool ready);
    /// Each frame, with the panel height that the banner must stay below. Its time stands still while the battle is
    /// paused.
    void Update(float unscaledDeltaTime, bool paused, float top);
    /// After the camera has moved: over the burning fuse, at this screen point, or hidden.
    void ShowCountdown(const std::optional<FuseCountdown>& fuse, Vec2 panelPoint);

private:
    Label* mBanner = nullptr;
    Label* mCountdown = nullptr;
    Button& mFire;
    float mRemaining = 0.0f;
    int mCountdownSecond = -1;
};

} // namespace Brindax::Gameplay
