#pragma once

#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/ui/Style.h"
#include "engine/ui/UiEvent.h"

#include <any>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Brindax::Engine {

class Fonts;
class UiDocument;
struct ContentPainter;

/// What style sheets know a new element by. The classes are separated by spaces.
struct ElementTag {
    std::string_view Name;
    std::string_view Classes;
};

/// `Hover` is under the mouse, and `Active` holds a pointer.
enum class ElementState { Hover, Active, Focus, Checked, Disabled };

/// A box in a `UiDocument`'s tree, owned by its parent. Lengths are panel units, with y downward. A setter that changes
/// nothing costs next to nothing. Any handler may add and remove elements, its own included.
class Element : public Tracked {
public:
    using Handler = std::function<void(UiEvent&)>;

    Element() = default;
    virtual ~Element() = default;

    /// Appends a new child; a scroll view's goes into its content. `row.Add<Label>({"name", "a b"}, "Text")`.
    template <typename T = Element, typename... Args>
    T& Add(ElementTag tag = {}, Args&&... args) {
        return static_cast<T&>(Container().adopt(std::make_unique<T>(std::forward<Args>(args)...), tag));
    }
    /// Removes what has been added. It can still be read until the end of the frame.
    void Clear();

    Element* Parent() const { return mParent; }
    std::span<const std::unique_ptr<Element>> Children() const { return mChildren; }
    /// None outside a document's tree.
    UiDocument* Document() const { return mDocument; }
    /// Whether `other` is this element or one of its descendants.
    bool Contains(const Element& other) const;

    /// This element and its descendants, parents first, as far as they are a `T` and `accept` them.
    template <typename T = Element>
    std::vector<T*> FindAll(const std::function<bool(std::type_identity_t<T>&)>& accept = {}) {
        std::vector<T*> found;
        visit([&](Element& element) {
            if (auto* typed = dynamic_cast<T*>(&element); typed && (!accept || accept(*typed))) found.push_back(typed);
        });
        return found;
    }
    /// The first of them with that name, or none. It searches the whole tree: keep the result.
    template <typename T = Element>
    T* Find(std::string_view name) {
        const std::vector<T*> found = FindAll<T>([name](T& element) { return element.Name() == name; });
        return found.empty() ? nullptr : found.front();
    }

    /// What a type selector matches.
    virtual std::string_view TypeName() const { return "element"; }
    const std::string& Name() const { return mName; }
    void SetName(std::string_view name);
    std::span<const std::string> Classes() const { return mClasses; }
    bool HasClass(std::string_view name) const;
    void SetClass(std::string_view name, bool present = true);
    /// An element is `Disabled` also when one of its ancestors is.
    bool HasState(ElementState state) const;
    void SetState(ElementState state, bool present);

    /// Overrides the sheets: `SetStyle(&Style::Width, Dimension::Percent(40))`.
    template <typename T, typename Group>
    void SetStyle(T Group::*property, std::type_identity_t<T> value) {
        setInline(StyleSetting<T>{property, value});
    }
    /// As of the document's last update.
    const Style& ResolvedStyle() const { return mStyling.Resolved; }
    /// The paint style as it is drawn now, which lags behind during a transition.
    const PaintStyle& ShownPaint() const { return mStyling.Shown; }

    bool IsVisibleSelf() const { return mbVisible; }
    /// A hidden element takes up no room.
    void SetVisible(bool visible);
    /// Neither hidden nor left out by a sheet.
    bool IsDisplayed() const { return mbVisible && ResolvedStyle().IsDisplayed; }
    /// In a document, and displayed along with all its ancestors.
    bool IsVisible() const;

    bool IsEnabled() const { return !HasState(ElementState::Disabled); }
    /// A disabled element and its descendants get no input. They still hide what lies under them from the pointer.
    void SetEnabled(bool enabled) { SetState(ElementState::Disabled, !enabled); }

    bool IsPickable() const { return mbPickable; }
    /// Pointers pass through an element that is not pickable, though not through its children. Labels and pictures
    /// start that way.
    void SetPickable(bool pickable) { mbPickable = pickable; }
    /// The topmost pickable element at a panel position, among this one and its descendants.
    Element* Pick(Vec2 position);

    const std::string& Tooltip() const { return mTooltip; }
    void SetTooltip(std::string_view tooltip) { mTooltip = tooltip; }

    /// Whatever the game wants to keep with the element, such as the choice that a button stands for.
    const std::any& UserData() const { return mUserData; }
    void SetUserData(std::any data) { mUserData = std::move(data); }

    /// The box from the parent's top left corner, before any translation or scrolling. Empty until it is laid out.
    const Rect& LayoutBox() const { return mLayout.Box; }
    /// Inside the border and the padding, from the element's own top left corner.
    Rect ContentRect() const;
    /// The box on the panel, where it is drawn.
    Rect Bounds() const;
    /// The part of the panel that the ancestors let it show in.
    Rect ClipBounds() const;
    /// Inside the border, on the panel. An element that clips shows its content there.
    Rect InnerBounds() const;
    Vec2 ToLocal(Vec2 position) const { return position - Bounds().Min(); }
    /// Scrolls the scroll views around it as little as will show it.
    void ScrollIntoView();
    /// Raised after a layout that has changed `LayoutBox`. What a handler changes is laid out in the same frame.
    Event<> GeometryChanged;

    /// A widget's own handlers were registered first. Those of a button bubble, so a trickling one comes before them.
    void On(UiEventType type, Handler handler, UiPhase phase = UiPhase::BubbleUp);
    /// Sends an event down to this element and back up, past the disabled ones.
    void Dispatch(UiEvent event);
    /// Takes all of the pointer's events, until it is lifted, released or captured by another element, or a frame ends
    /// with this one disabled or hidden. Each of these sends `CaptureLost`.
    void CapturePointer(int pointer);
    /// Does nothing unless this element holds the pointer.
    void ReleasePointer(int pointer);
    bool HasPointer(int pointer) const;

    virtual bool IsFocusable() const { return false; }
    /// Takes the keyboard focus, if it is focusable, visible and enabled.
    void Focus();
    bool IsModal() const { return mbModal; }
    /// While a modal element is visible, the focus stays inside it; inside the topmost, when there are several.
    void SetModal(bool modal) { mbModal = modal; }

    /// Runs `action` in the document's next update, before the layout, unless this element is gone by then.
    void Schedule(std::function<void()> action);

    /// The size that the content of an element without children wants, within `widthLimit` if it can.
    virtual Vec2 MeasureContent(Fonts& /*fonts*/, float /*widthLimit*/) const { return Vec2(0.0f); }
    /// Paints over the background and under the children.
    virtual void PaintContent(const ContentPainter& /*painter*/) const {}

protected:
    /// Where `Add` puts children.
    virtual Element& Container() { return *this; }
    virtual void Reveal(const Element& /*descendant*/) {}
    /// To be called when `MeasureContent` would answer differently.
    void InvalidateLayout();

private:
    friend class Cascade;
    friend class FlexLayout;
    friend class ScrollView;
    friend class UiDocument;

    struct Listener {
        UiEventType Type;
        UiPhase Phase;
        Handler Call;
    };

    struct Styling {
        std::vector<Declaration> Inline;
        Style Resolved;
        PaintStyle Shown;
        /// The states that `Resolved` was worked out for.
        unsigned States = 0;
        bool IsStale = true;
        bool IsStaleWithin = true;
        bool WasDisplayed = false;
    };

    struct Measurement {
        float Given;
        float Result;
    };

    struct Layout {
        Rect Box;
        std::optional<Measurement> WidthForLimit;
        std::optional<Measurement> HeightForWidth;
        bool IsStale = true;
    };

    Element& adopt(std::unique_ptr<Element> child, ElementTag tag);
    void setDocument(UiDocument* document);
    void visit(const std::function<void(Element&)>& visitor);
    void setInline(const Declaration& declaration);
    void invalidateStyle();
    void requestStylePass();
    Vec2 offsetInParent() const;
    void callListeners(UiEvent& event, UiPhase phase);

    Element* mParent = nullptr;
    UiDocument* mDocument = nullptr;
    std::vector<std::unique_ptr<Element>> mChildren;
    std::string mName;
    std::vector<std::string> mClasses;
    std::string mTooltip;
    std::any mUserData;
    std::vector<std::shared_ptr<const Listener>> mListeners;
    Styling mStyling;
    Layout mLayout;
    float mScrolledBy = 0.0f;
    unsigned mStates = 0;
    bool mbVisible = true;
    bool mbPickable = true;
    bool mbModal = false;
};

} // namespace Brindax::Engine
