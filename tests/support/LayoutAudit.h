#pragma once

#include "Gameplay.h"

#include <array>
#include <string>
#include <vector>

namespace Brindax::Engine {
class Element;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class Driver;

/// The arguments of `Driver::SetScreen`.
struct AuditedScreen {
    Vec2i Size;
    float Notch = 0.0f;
};

/// The screens on which every layout must hold.
inline constexpr std::array<AuditedScreen, 7> AUDITED_SCREENS{{{{1280, 720}},
                                                               {{2400, 1080}},
                                                               {{1080, 2400}},
                                                               {{1024, 768}},
                                                               {{800, 800}},
                                                               {{2400, 1080}, 110.0f},
                                                               {{1080, 2400}, 110.0f}}};

/// One sentence for each fault of the visible controls, texts and pictures under `scope`: a control smaller than a
/// fingertip, a text larger than its box, and anything that overlaps another, sticks out of its parent, is clipped or
/// leaves the safe area. What scrolling brings into view is not clipped. A control is a button, a toggle, a slider,
/// or a pickable element with a tooltip. Audit an overlay or a popout by itself, as it is meant to cover the rest.
std::vector<std::string> AuditLayout(Element& scope);

/// The least contrast of a text with what lies behind it, as the ratio of their relative luminances.
inline constexpr float LEAST_TEXT_CONTRAST = 4.5f;

/// One sentence for each visible text under `scope`, other than a disabled one, whose contrast with the background
/// behind it (or with its outline, when that is at least a panel unit wide) is below `LEAST_TEXT_CONTRAST`. A
/// gradient is judged by its worse end; a background picture by the colour under it.
std::vector<std::string> AuditContrast(Element& scope);

/// One sentence for each letter of a visible text under `scope` that neither typeface has, and that would show as a
/// box.
std::vector<std::string> AuditGlyphs(Element& scope);

/// One sentence for each visible, enabled control under `scope` that looks no different hovered, pressed, focused or
/// disabled than at rest. It switches each state on for a frame and puts everything back.
std::vector<std::string> AuditStates(Driver& driver, Element& scope);

} // namespace Brindax::Gameplay
