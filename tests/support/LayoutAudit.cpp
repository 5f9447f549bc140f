#include "support/LayoutAudit.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "presentation/InterfaceViewport.h"
#include "support/Driver.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {

namespace {

constexpr float SMALLEST_CONTROL = 44.0f;
constexpr float TOLERANCE = 0.5f;

using Faults = std::vector<std::string>;

template <typename T>
bool is(const Element& element) {
    return dynamic_cast<const T*>(&element) != nullptr;
}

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

bool encloses(const Rect& outer, const Rect& inner) {
    const Rect room = outer.Grown(TOLERANCE);
    return room.Contains(inner.Min()) && room.Contains(inner.Max());
}

Rect shownPart(const Element& element) {
    return element.Bounds().Intersection(element.ClipBounds());
}

void auditSize(const Element& element, Faults& faults) {
    const Vec2 size = element.LayoutBox().Size();
    if (isControl(element) && std::min(size.x, size.y) < SMALLEST_CONTROL - TOLERANCE) {
        faults.push_back(fmt::format("{} is only {:.0f} by {:.0f}.", Describe(element), size.x, size.y));
    }
    const Vec2 room = element.ContentRect().Size();
    const Vec2 text = element.MeasureContent(element.Document()->GetRuntime().GetRenderer().GetFonts(), room.x);
    if (text.x > room.x + TOLERANCE || text.y > room.y + TOLERANCE) {
        faults.push_back(fmt::format("The text of {} is larger than its box.", Describe(element)));
    }
}

void auditPlace(const Element& element, Faults& faults) {
    Rect bounds = element.Bounds();
    bool inFlow = true;
    for (const Element* child = &element; child->Parent(); child = child->Parent()) {
        const Element& parent = *child->Parent();
        inFlow = inFlow && !child->ResolvedStyle().IsAbsolute;
        if (is<ScrollView>(parent)) {
            // Judged where scrolling would bring it.
            bounds.Y = parent.InnerBounds().Y;
            bounds.Height = std::min(bounds.Height, parent.InnerBounds().Height);
        }
        if ((inFlow || parent.ResolvedStyle().ClipsContent) && !encloses(parent.Bounds(), bounds)) {
            faults.push_back(fmt::format("{} sticks out of {}.", Describe(element), Describe(parent)));
            return;
        }
    }
    if (!encloses(InterfaceViewport::SafeArea(*element.Document()), bounds)) {
        faults.push_back(fmt::format("{} leaves the safe area.", Describe(element)));
    }
}

void auditOverlap(const Element& earlier, const Element& later, Faults& faults) {
    const Rect shared = shownPart(earlier).Intersection(shownPart(later));
    if (!earlier.Contains(later) && std::min(shared.Width, shared.Height) > TOLERANCE) {
        faults.push_back(fmt::format("{} overlaps {}.", Describe(later), Describe(earlier)));
    }
}

} // namespace

std::vector<std::string> AuditLayout(Element& scope) {
    Faults faults;
    const std::vector<Element*> elements = scope.FindAll(isAudited);
    if (elements.empty()) faults.push_back(fmt::format("{} shows nothing.", Describe(scope)));
    for (auto element = elements.begin(); element != elements.end(); ++element) {
        auditSize(**element, faults);
        auditPlace(**element, faults);
        for (auto earlier = elements.begin(); earlier != element; ++earlier) auditOverlap(**earlier, **element, faults);
    }
    return faults;
}

} // namespace Brindax::Gameplay
