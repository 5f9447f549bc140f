#pragma once

#include "battle/hud/HealthStrip.h"
#include "battle/hud/HudContext.h"

namespace Brindax::Engine {
class Button;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// The strip along the top: the status line, both fighters' health, and the home, center, tools and pause buttons.
class HudHeader {
public:
    HudHeader(const HudContext& context, HudPanels& panels, Element& root);

    /// Where the header ends, in panel units from the top.
    float Bottom() const;
    Label& Status() const { return *mStatus; }
    HealthStrip& Health() { return mHealth; }
    Button& ToolsButton() const { return *mToolsButton; }

private:
    Element* mHeader;
    Element* mRow;
    Label* mStatus;
    HealthStrip mHealth;
    Button* mToolsButton = nullptr;
};

} // namespace Brindax::Gameplay
