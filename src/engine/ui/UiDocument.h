#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Cascade.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/PointerRouter.h"

namespace Brindax::Engine {

class Canvas;
class TooltipBubble;

struct PanelSettings {
    /// The panel is at least this large, in panel units, and exactly so on one axis.
    Vec2 ReferenceResolution{800.0f, 450.0f};
};

/// A scene's interface: a tree of elements over the whole screen. The runtime serves the scene's first document.
class UiDocument final : public Component {
public:
    /// The work done so far, in elements.
    struct Effort {
        int Restyled = 0;
        int Arranged = 0;

        bool operator==(const Effort&) const = default;
    };

    UiDocument();

    /// It fills the panel.
    Element& Root() const { return mRoot; }
    /// Later sheets win over earlier ones. A missing sheet and one that has been added already are ignored.
    void AddStyleSheet(const StyleSheetPtr& sheet) { mCascade.AddSheet(sheet); }

    PanelSettings& Panel() { return mPanel; }
    /// Screen pixels per panel unit. Both this and `Size` follow the screen and the settings at once.
    float Scale() const;
    Vec2 Size() const;
    /// The topmost pickable element at a panel position, or none.
    Element* Pick(Vec2 position) { return mTop.Pick(position); }

    PointerRouter& Pointers() { return mPointers; }
    KeyboardFocus& GetFocus() { return mFocus; }
    Effort GetEffort() const { return {mCascade.RestyleCount(), mArrangedCount}; }

    /// For the elements.
    void Schedule(Element& owner, std::function<void()> action);
    void Retire(std::unique_ptr<Element> removed) { mRetired.push_back(std::move(removed)); }

    /// For the runtime.
    void HandleInput(const InputEvent& input);
    /// Runs what is scheduled, then brings the styles and the layout up to date.
    void Update(float unscaledDeltaTime);
    void Paint(Canvas& canvas) const;

private:
    struct Task {
        Ref<Element> Owner;
        std::function<void()> Action;
    };

    void OnCreate() override;
    void OnDisable() override { mPointers.CancelAll(); }
    void OnFocusChanged(bool focused) override;

    void handle(const PointerInput& input);
    void handle(const WheelInput& input);
    void handle(const KeyInput& input);
    void refresh();
    Fonts& fonts() const;

    PanelSettings mPanel;
    /// Holds the root and, over it, the tooltip.
    Element mTop;
    Element& mRoot;
    TooltipBubble& mTooltip;
    Cascade mCascade;
    PointerRouter mPointers{mTop};
    KeyboardFocus mFocus{mTop};
    std::vector<Task> mTasks;
    std::vector<std::unique_ptr<Element>> mRetired;
    int mArrangedCount = 0;
};

} // namespace Brindax::Engine
