/*
 * Checks a built interface for faults that a player would notice and returns them as sentences, an
 * empty list meaning that none were found. The audits of layout, contrast and glyphs read the
 * elements as they stand, so the scope must already be laid out and in a document. `AuditStates`
 * instead forces states on the controls and runs frames between, so that the styles follow. Hidden
 * elements are skipped throughout.
 */
#include "support/LayoutAudit.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "presentation/InterfaceViewport.h"
#include "support/Driver.h"

#include <fmt/core.h>

#include <map>

namespace Brindax::Gameplay {

namespace {

// Applies to the shorter side. With the tolerance, a control 43.5 wide still passes.
constexpr float SMALLEST_CONTROL = 44.0f;
constexpr float TOLERANCE = 0.5f;

using Faults = std::vector<std::string>;

template <typename T>
bool is(const Element& element) {
    return dynamic_cast<const T*>(&element) != nullptr;
}

// Something with a tooltip that can be picked counts as a control even without focus, but a label
// does not become one by its tooltip alone.
bool isControl(const Element& element) {
    return element.IsFocusable() || is<Slider>(element) ||
           (element.IsPickable() && !element.Tooltip().empty() && !is<Label>(element));
}

bool hasText(const Element& element) {
    const auto* label = dynamic_cast<const Label*>(&element);
    return label && !label->Text().empty();
}

bool isAudited(const Element& element) {
    return element.IsVisible() && (isControl(element) || hasText(element) || is<Picture>(element));
}

// Two opposite corners are enough for upright rectangles. An overhang of up to half a unit is
// forgiven, so rounding raises no fault.
bool encloses(const Rect& outer, const Rect& inner) {
    const Rect room = outer.Grown(TOLERANCE);
    return room.Contains(inner.Min()) && room.Contains(inner.Max());
}

// What a clipping ancestor cuts off cannot be seen, so it must not count as covering anything.
Rect shownPart(const Element& element) {
    return element.Bounds().Intersection(element.ClipBounds());
}

void auditSize(const Element& element, Faults& faults) {
    const Vec2 size = element.LayoutBox().Size();
    if (isControl(element) && std::min(size.x, size.y) < SMALLEST_CONTROL - TOLERANCE) {
        faults.push_back(fmt::format("{} is only {:.0f} by {:.0f}.", Describe(element), size.x, size.y));
    }
    const Vec2 room = element.ContentRect().Size();
    // Measured at the width that the box really offers, so text that wraps is judged by the height
    // of its lines.
    const Vec2 text = element.MeasureContent(element.Document()->GetRuntime().GetRenderer().GetFonts(), room.x);
    if (text.x > room.x + TOLERANCE || text.y > room.y + TOLERANCE) {
        faults.push_back(fmt::format("The text of {} is larger than its box.", Describe(element)));
    }
}

void auditPlace(const Element& element, Faults& faults) {
    // A copy, because a scroll view on the way up changes what is compared with the ancestors
    // beyond it.
    Rect bounds = element.Bounds();
    bool inFlow = true;
    for (const Element* child = &element; child->Parent(); child = child->Parent()) {
        const Element& parent = *child->Parent();
        // Once false it stays false: above an absolutely placed box, sticking out is a fault only
        // where an ancestor clips its content.
        inFlow = inFlow && !child->ResolvedStyle().IsAbsolute;
        if (is<ScrollView>(parent)) {
            // Judged where scrolling would bring it.
            bounds.Y = parent.InnerBounds().Y;
            // An element taller than the window can be scrolled through, so only the window's
            // height is asked for. The horizontal extent is left alone, and sticking out sideways
            // is still reported.
            bounds.Height = std::min(bounds.Height, parent.InnerBounds().Height);
        }
        if ((inFlow || parent.ResolvedStyle().ClipsContent) && !encloses(parent.Bounds(), bounds)) {
            faults.push_back(fmt::format("{} sticks out of {}.", Describe(element), Describe(parent)));
            // One report per element is enough, as an element that leaves its parent often leaves
            // the boxes further out too.
            return;
        }
    }
    if (!encloses(InterfaceViewport::SafeArea(*element.Document()), bounds)) {
        faults.push_back(fmt::format("{} leaves the safe area.", Describe(element)));
    }
}

void auditOverlap(const Element& earlier, const Element& later, Faults& faults) {
    const Rect shared = shownPart(earlier).Intersection(shownPart(later));
    // Something inside another element lies over it by design. Neighbours that touch, or share a
    // strip no wider than the tolerance, pass too.
    if (!earlier.Contains(later) && std::min(shared.Width, shared.Height) > TOLERANCE) {
        faults.push_back(fmt::format("{} overlaps {}.", Describe(later), Describe(earlier)));
    }
}

// The relative luminance of WCAG, from 0 for black to 1 for white. The channels are sRGB and have
// to be made linear before they are weighted.
float luminance(Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.R) + 0.7152f * linear(color.G) + 0.0722f * linear(color.B);
}

// The WCAG ratio, whichever colour comes first: equal colours give 1, black and white give 1.05 /
// 0.05 = 21.
float contrast(Color a, Color b) {
    const float first = luminance(a);
    const float second = luminance(b);
    return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

// Ordinary blending with an opaque result: white with an alpha of 0.5 over black gives a grey of
// 0.5.
Color over(Color top, Color below) {
    return Lerp(below, top.WithAlpha(1.0f), top.A).WithAlpha(1.0f);
}

/// The two ends of what shows behind the element's content, from the nearest painted box outward.
std::array<Color, 2> backgroundsBehind(const Element& element) {
    std::vector<const PaintStyle*> layers;
    for (const Element* box = &element; box; box = box->Parent()) {
        const PaintStyle& paint = box->ShownPaint();
        layers.push_back(&paint);
        // Nothing further out shows through a box that is opaque at both ends of its gradient.
        if (paint.BackgroundTop.A >= 1.0f && paint.BackgroundBottom.A >= 1.0f) break;
    }
    std::array<Color, 2> ends{Color{0, 0, 0, 1}, Color{0, 0, 0, 1}};
    // Painted from the outermost layer inward, the reverse of how they were collected. If no box
    // is opaque, black lies beneath them all.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        ends = {over((*layer)->BackgroundTop, ends[0]), over((*layer)->BackgroundBottom, ends[1])};
    }
    return ends;
}

float contrastOf(const Label& label) {
    const Style& style = label.ResolvedStyle();
    float least = std::numeric_limits<float>::infinity();
    for (const Color background : backgroundsBehind(label)) {
        // Translucent text is blended with the background first, since that is the colour seen.
        // The worse end of the gradient counts.
        least = std::min(least, contrast(over(style.TextColor, background), background));
    }
    if (style.TextOutlineWidth >= 1.0f && style.TextOutlineColor.A >= 1.0f) {
        // An opaque outline separates the letters from any background, so it can raise the result
        // but not lower it. White text on white has a ratio of 1, and with a black outline 21.
        least = std::max(least, contrast(style.TextColor, style.TextOutlineColor));
    }
    return least;
}

bool looksAlike(const Style& a, const Style& b) {
    // The casts compare just the paint part of the styles. A state that changes something else,
    // and neither paint nor these text colours, counts as looking the same.
    return static_cast<const PaintStyle&>(a) == static_cast<const PaintStyle&>(b) && a.TextColor == b.TextColor &&
           a.TextOutlineColor == b.TextOutlineColor;
}

} // namespace

std::vector<std::string> AuditLayout(Element& scope) {
    Faults faults;
    const std::vector<Element*> elements = scope.FindAll(isAudited);
    // Without this, an empty or wholly hidden scope would pass the audit.
    if (elements.empty()) faults.push_back(fmt::format("{} shows nothing.", Describe(scope)));
    for (auto element = elements.begin(); element != elements.end(); ++element) {
        auditSize(**element, faults);
        auditPlace(**element, faults);
        // Compares with the elements before it only, so each pair is looked at once: four elements
        // make six pairs.
        for (auto earlier = elements.begin(); earlier != element; ++earlier) auditOverlap(**earlier, **element, faults);
    }
    return faults;
}

std::vector<std::string> AuditContrast(Element& scope) {
    Faults faults;
    for (const Label* label : scope.FindAll<Label>()) {
        if (!label->IsVisible() || !label->IsEnabled() || label->Text().empty()) continue;
        if (const float ratio = contrastOf(*label); ratio < LEAST_TEXT_CONTRAST) {
            faults.push_back(fmt::format("The text of {} has a contrast of only {:.2f}.", Describe(*label), ratio));
        }
    }
    return faults;
}

std::vector<std::string> AuditGlyphs(Element& scope) {
    constexpr float SIZE = 24.0f;
    // A letter of the private use area, which neither typeface draws.
    constexpr char32_t NOWHERE = U'\uE000';
    Fonts& fonts = scope.Document()->GetRuntime().GetRenderer().GetFonts();
    // What the fonts draw for a letter they lack. Any letter with exactly the same coverage is
    // taken to be missing.
    const std::vector<std::uint8_t> box = fonts.Rasterize(NOWHERE, SIZE, 0.0f, 0.0f).Coverage;
    std::map<char32_t, bool> drawn;
    Faults faults;
    for (const Label* label : scope.FindAll<Label>()) {
        if (!label->IsVisible()) continue;
        for (std::string_view text = label->Text(); !text.empty();) {
            const std::string_view rest = text;
            const char32_t letter = TakeLetter(text);
            if (letter == U' ' || letter == U'\n') continue;
            // Each letter is rasterized once per audit, but a missing one is reported wherever it
            // occurs.
            const auto known = drawn.try_emplace(letter, false);
            if (known.second) known.first->second = fonts.Rasterize(letter, SIZE, 0.0f, 0.0f).Coverage != box;
            if (!known.first->second) {
                // `TakeLetter` has shortened `text` by the letter's bytes, so the difference in
                // length is the letter itself: with 5 bytes before and 3 after, the first 2 are
                // quoted.
                faults.push_back(fmt::format("{} has no glyph for \"{}\".", Describe(*label),
                                             rest.substr(0, rest.size() - text.size())));
            }
        }
    }
    return faults;
}

std::vector<std::string> AuditStates(Driver& driver, Element& scope) {
    constexpr std::pair<ElementState, std::string_view> STATES[]{{ElementState::Hover, "hovered"},
                                                                 {ElementState::Active, "pressed"},
                                                                 {ElementState::Focus, "focused"},
                                                                 {ElementState::Disabled, "disabled"}};
    Faults faults;
    // Collected before any state is forced, while `IsEnabled` still tells how the controls really
    // are.
    const std::vector<Element*> controls = scope.FindAll(
        [](Element& element) { return isControl(element) && element.IsVisible() && element.IsEnabled(); });
    for (Element* control : controls) {
        // A copy, as the control's own style changes with the states below.
        const Style atRest = control->ResolvedStyle();
        for (const auto& [state, name] : STATES) {
            control->SetState(state, true);
            // The style is resolved in a frame; compared before it, the control would still look
            // as at rest.
            driver.RunFrames();
            if (looksAlike(control->ResolvedStyle(), atRest)) {
                faults.push_back(fmt::format("{} looks the same {} as at rest.", Describe(*control), name));
            }
            // Cleared before the next state is set, so each is judged alone and not mixed with the
            // last.
            control->SetState(state, false);
        }
    }
    // Lets the last control return to its look at rest before the caller goes on.
    driver.RunFrames();
    return faults;
}

} // namespace Brindax::Gameplay
