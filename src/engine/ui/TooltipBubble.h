#pragma once

#include "engine/ui/Label.h"

namespace Brindax::Engine {

class PointerRouter;

/// Shows the tooltip of the element on which the mouse rests.
class TooltipBubble final : public Label {
public:
    static constexpr float DELAY = 0.7f;

    TooltipBubble();

    void Update(const PointerRouter& pointers, float deltaTime);
    /// Stays away until the mouse moves again.
    void Dismiss() { mbDismissed = true; }

private:
    void place();

    std::optional<Vec2> mMousePosition;
    float mRestTime = 0.0f;
    bool mbDismissed = false;
};

} // namespace Brindax::Engine
