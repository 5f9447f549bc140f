/*
 * Turns style sheets and inline declarations into each element's resolved style, and moves the
 * shown paint towards it. `Update` walks down from the top, parents before children because
 * children inherit, and passes over branches that carry no stale mark. A restyle either shows the
 * new paint at once or starts a transition, which `AdvanceTransitions` then carries on.
 */
#include "engine/ui/Cascade.h"

namespace Brindax::Engine {

namespace {

// Naming a base of `Style` as `Group` compares just that part of two styles.
template <typename Group>
bool differ(const Group& a, const Group& b) {
    return a != b;
}

} // namespace

void Cascade::AddSheet(const StyleSheetPtr& sheet) {
    if (!sheet || std::ranges::find(mSheets, sheet) != mSheets.end()) return;
    mSheets.push_back(sheet);
    // An empty size differs from any size, so the next `Update` selects the rules again.
    mPanelSize.reset();
}

void Cascade::Update(Element& top, Vec2 panelSize) {
    const bool rulesChanged = std::exchange(mPanelSize, panelSize) != panelSize;
    if (rulesChanged) selectRules();
    update(top, rulesChanged, false);
}

void Cascade::AdvanceTransitions(float deltaTime) {
    for (Transition& transition : mTransitions) {
        if (!transition.Subject) continue;
        Element::Styling& styling = transition.Subject->mStyling;
        transition.Elapsed += deltaTime;
        // The blend starts fast and slows down: 0.1 s into 0.4 s, `left` is 0.75 and the weight of
        // the new style is 1 - 0.5625 = 0.4375.
        const float left = 1.0f - transition.Elapsed / styling.Resolved.TransitionSeconds;
        if (left > 0.0f) {
            styling.Shown = PaintStyle::Blend(transition.From, styling.Resolved, 1.0f - left * left);
        } else {
            styling.Shown = styling.Resolved;
            transition.Subject = nullptr;
        }
    }
    std::erase_if(mTransitions, [](const Transition& transition) { return !transition.Subject; });
}

void Cascade::selectRules() {
    mRules.clear();
    for (const StyleSheetPtr& sheet : mSheets) {
        for (const StyleRule& rule : sheet->Rules) {
            if (rule.Media.Matches(*mPanelSize)) mRules.push_back(&rule);
        }
    }
    // Stable, so among rules of equal specificity the later one stays later, is applied last and
    // wins.
    std::ranges::stable_sort(mRules, {}, [](const StyleRule* rule) { return rule->Subject.Specificity(); });
}

void Cascade::update(Element& element, bool parentChanged, bool parentAppeared) {
    Element::Styling& styling = element.mStyling;
    // The exchange stands first so that the mark is cleared even when a change in the parent
    // forces the visit.
    if (!std::exchange(styling.IsStaleWithin, false) && !parentChanged) return;

    // The walk stops at a hidden element, so its descendants keep `WasDisplayed` from before.
    // `parentAppeared` tells them that they appear anew and must not glide.
    const bool appears = parentAppeared || !styling.WasDisplayed;
    const bool changed = parentChanged || appears || styling.IsStale || styling.States != element.mStates;
    if (changed && element.IsVisibleSelf()) restyle(element, !appears);

    const bool displayed = element.IsDisplayed();
    if (std::exchange(styling.WasDisplayed, displayed) != displayed && element.Parent()) {
        element.Parent()->InvalidateLayout();
    }
    // What lies below keeps its marks. When this element is displayed again it counts as changed,
    // which restyles the whole branch.
    if (!displayed) return;
    for (const auto& child : element.Children()) update(*child, changed, appears);
}

void Cascade::restyle(Element& element, bool glides) {
    ++mRestyleCount;
    Element::Styling& styling = element.mStyling;
    const Style before = std::exchange(styling.Resolved, resolve(element));
    const Style& after = styling.Resolved;
    styling.States = element.mStates;
    styling.IsStale = false;

    if (differ<LayoutStyle>(before, after) || differ<FontStyle>(before, after)) element.InvalidateLayout();
    // With the paint unchanged, a transition under way still has the right goal and runs on.
    if (glides && !differ<PaintStyle>(before, after)) return;
    std::erase_if(mTransitions, [&](const Transition& transition) { return transition.Subject.Get() == &element; });
    if (glides && after.TransitionSeconds > 0.0f) {
        // Starts from what is shown now, not from the old goal, so a change halfway through a
        // transition makes no jump.
        mTransitions.push_back({&element, styling.Shown});
    } else {
        styling.Shown = after;
    }
}

Style Cascade::resolve(const Element& element) const {
    Style style;
    if (const Element* parent = element.Parent()) {
        static_cast<FontStyle&>(style) = parent->ResolvedStyle();
        static_cast<TextStyle&>(style) = parent->ResolvedStyle();
    }
    for (const StyleRule* rule : mRules) {
        if (!rule->Subject.Matches(element)) continue;
        for (const Declaration& declaration : rule->Declarations) Apply(declaration, style);
    }
    // Applied after all the rules, so inline declarations win whatever the specificity.
    for (const Declaration& declaration : element.mStyling.Inline) Apply(declaration, style);
    return style;
}

} // namespace Brindax::Engine
