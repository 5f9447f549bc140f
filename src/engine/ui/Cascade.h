#pragma once

#include "engine/ui/StyleSheet.h"

namespace Brindax::Engine {

/// Works out the elements' styles from the sheets, and runs their transitions.
class Cascade {
public:
    /// Ignores a missing sheet and one that it already has.
    void AddSheet(const StyleSheetPtr& sheet);

    /// Restyles what has changed under `top`. What is not displayed waits until it is.
    void Update(Element& top, Vec2 panelSize);
    void AdvanceTransitions(float deltaTime);

    /// How many times an element's style has been worked out.
    int RestyleCount() const { return mRestyleCount; }

private:
    struct Transition {
        Ref<Element> Subject;
        PaintStyle From;
        float Elapsed = 0.0f;
    };

    void selectRules();
    void update(Element& element, bool parentChanged, bool parentAppeared);
    void restyle(Element& element, bool glides);
    Style resolve(const Element& element) const;

    std::vector<StyleSheetPtr> mSheets;
    /// Those that hold at `mPanelSize`, the weakest first.
    std::vector<const StyleRule*> mRules;
    std::optional<Vec2> mPanelSize;
    std::vector<Transition> mTransitions;
    int mRestyleCount = 0;
};

} // namespace Brindax::Engine
