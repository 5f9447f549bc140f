/*
 * Keeps the element tree and its cached styles and layout, and routes events through it. Changes
 * to names, classes, states or visibility restyle nothing themselves: they mark the path up to the
 * root, which `Cascade::Update` later follows down. Geometry is worked out on demand by adding up
 * offsets along the parents. Belonging to a document is what makes an element live: without one it
 * is not visible, calls no listeners, and ignores capture, focus and scheduling.
 */
#include "engine/ui/Element.h"

#include "engine/ui/StyleText.h"
#include "engine/ui/UiDocument.h"

namespace Brindax::Engine {

namespace {

unsigned bitOf(ElementState state) {
    return 1u << static_cast<unsigned>(state);
}

// True when both hold the same kind of setting for the same property, whatever their values.
bool setSameProperty(const Declaration& a, const Declaration& b) {
    return std::visit(
        [&]<typename Setting>(const Setting& setting) {
            const auto* other = std::get_if<Setting>(&b);
            return other && other->Property == setting.Property;
        },
        a);
}

} // namespace

void Element::Clear() {
    Element& container = Container();
    // The list is emptied before the children are detached, so none of them is still found under
    // the container. With a document they are handed to `Retire`; without one they die with the
    // list taken out here.
    for (std::unique_ptr<Element>& child : std::exchange(container.mChildren, {})) {
        child->mParent = nullptr;
        child->setDocument(nullptr);
        if (mDocument) mDocument->Retire(std::move(child));
    }
    container.InvalidateLayout();
}

// Climbs from `other` towards the root; an element contains itself.
bool Element::Contains(const Element& other) const {
    return &other == this || (other.mParent && Contains(*other.mParent));
}

void Element::SetName(std::string_view name) {
    if (mName == name) return;
    mName = name;
    invalidateStyle();
}

bool Element::HasClass(std::string_view name) const {
    return std::ranges::find(mClasses, name) != mClasses.end();
}

void Element::SetClass(std::string_view name, bool present) {
    if (HasClass(name) == present) return;
    if (present) {
        mClasses.emplace_back(name);
    } else {
        std::erase(mClasses, name);
    }
    invalidateStyle();
}

bool Element::HasState(ElementState state) const {
    // Only `Disabled` is inherited: an element counts as disabled when any ancestor is. The other
    // states are its own.
    return (mStates & bitOf(state)) != 0 || (state == ElementState::Disabled && mParent && mParent->HasState(state));
}

void Element::SetState(ElementState state, bool present) {
    if (((mStates & bitOf(state)) != 0) == present) return;
    mStates ^= bitOf(state);
    // The cascade compares the states itself, so one that is switched and switched back within a frame costs nothing.
    requestStylePass();
}

void Element::SetVisible(bool visible) {
    if (mbVisible == visible) return;
    mbVisible = visible;
    requestStylePass();
}

bool Element::IsVisible() const {
    // The climb ends at the root, which must belong to a document.
    return IsDisplayed() && (mParent ? mParent->IsVisible() : mDocument != nullptr);
}

Element* Element::Pick(Vec2 position) {
    if (!IsDisplayed()) return nullptr;
    // A clipping element hides its children from picking outside its inner bounds, but can itself
    // still be picked on its border. Without clipping, children that stick out of their parent are
    // found too.
    if (!ShownPaint().ClipsContent || InnerBounds().Contains(position)) {
        // From the last child to the first, so a later sibling wins where two overlap.
        for (auto child = mChildren.rbegin(); child != mChildren.rend(); ++child) {
            if (Element* picked = (*child)->Pick(position)) return picked;
        }
    }
    return mbPickable && Bounds().Contains(position) ? this : nullptr;
}

Rect Element::ContentRect() const {
    const Vec2 offset = ResolvedStyle().ContentOffset();
    const Vec2 size = LayoutBox().Size() - ResolvedStyle().FrameSize();
    // A frame larger than the box gives an empty rectangle: width 10 with a frame of 14 yields 0,
    // not -4.
    return {offset.x, offset.y, std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
}

Rect Element::Bounds() const {
    Vec2 corner(0.0f);
    for (const Element* element = this; element; element = element->mParent) corner += element->offsetInParent();
    return {corner.x, corner.y, LayoutBox().Width, LayoutBox().Height};
}

Rect Element::ClipBounds() const {
    // The root's own bounds are the outermost clip. Below it, each clipping ancestor narrows the
    // result, while the element's own clipping does not count.
    if (!mParent) return Bounds();
    const Rect outer = mParent->ClipBounds();
    return mParent->ShownPaint().ClipsContent ? outer.Intersection(mParent->InnerBounds()) : outer;
}

Rect Element::InnerBounds() const {
    return Bounds().Grown(-ResolvedStyle().BorderWidth);
}

void Element::ScrollIntoView() {
    for (Element* ancestor = mParent; ancestor; ancestor = ancestor->mParent) ancestor->Reveal(*this);
}

void Element::On(UiEventType type, Handler handler, UiPhase phase) {
    // Held by a shared pointer so that `callListeners` can keep a listener alive while the list
    // grows.
    mListeners.push_back(std::make_shared<const Listener>(Listener{type, phase, std::move(handler)}));
}

void Element::Dispatch(UiEvent event) {
    event.Target = this;
    // The path is fixed before any handler runs, so a handler that changes the tree does not
    // change the route. An element removed on the way has lost its document, and `callListeners`
    // then does nothing for it.
    std::vector<Element*> path;
    // Goes to the target alone and even if it is disabled, since whoever held the pointer must
    // learn that it is gone.
    if (event.Type == UiEventType::CaptureLost) {
        path.push_back(this);
    } else {
        for (Element* element = this; element; element = element->mParent) {
            // Disabled elements are left out, but enabled ancestors still get the event.
            if (element->IsEnabled()) path.push_back(element);
        }
    }
    for (auto element = path.rbegin(); element != path.rend(); ++element) {
        (*element)->callListeners(event, UiPhase::TrickleDown);
    }
    for (Element* element : path) element->callListeners(event, UiPhase::BubbleUp);
}

void Element::CapturePointer(int pointer) {
    if (mDocument) mDocument->Pointers().Capture(pointer, *this);
}

void Element::ReleasePointer(int pointer) {
    // Only the holder can release, so a late call does not take the pointer from another element.
    // `HasPointer` also makes sure that there is a document.
    if (HasPointer(pointer)) mDocument->Pointers().Release(pointer);
}

bool Element::HasPointer(int pointer) const {
    return mDocument && mDocument->Pointers().HolderOf(pointer) == this;
}

void Element::Focus() {
    if (mDocument) mDocument->GetFocus().MoveTo(*this);
}

void Element::Schedule(std::function<void()> action) {
    if (mDocument) mDocument->Schedule(*this, std::move(action));
}

void Element::InvalidateLayout() {
    for (Element* element = this; element; element = element->mParent) {
        // Drops the cached layout but keeps the last box, so bounds can still be read until the
        // next layout.
        element->mLayout = {.Box = element->mLayout.Box};
        // An element that was not displayed takes no part in its parent's layout, so the climb
        // ends here. When it appears, `Cascade::update` invalidates the parent.
        if (!element->mStyling.WasDisplayed) break;
    }
}

Element& Element::adopt(std::unique_ptr<Element> child, ElementTag tag) {
    child->mParent = this;
    child->setDocument(mDocument);
    child->SetName(tag.Name);
    for (const std::string_view name : StyleText::Split(tag.Classes, ' ')) child->SetClass(name);
    // Needed even if the tag set nothing: the child may inherit from its new parent, and the marks
    // must reach the new ancestors.
    child->invalidateStyle();
    return *mChildren.emplace_back(std::move(child));
}

void Element::setDocument(UiDocument* document) {
    visit([document](Element& element) { element.mDocument = document; });
}

void Element::visit(const std::function<void(Element&)>& visitor) {
    visitor(*this);
    for (const auto& child : mChildren) child->visit(visitor);
}

void Element::setInline(const Declaration& declaration) {
    // There is at most one inline declaration for each property. A new value replaces the old one
    // in place, and an equal value costs no style pass.
    const auto earlier = std::ranges::find_if(
        mStyling.Inline, [&](const Declaration& other) { return setSameProperty(declaration, other); });
    if (earlier == mStyling.Inline.end()) {
        mStyling.Inline.push_back(declaration);
    } else if (*earlier == declaration) {
        return;
    } else {
        *earlier = declaration;
    }
    invalidateStyle();
}

void Element::invalidateStyle() {
    mStyling.IsStale = true;
    requestStylePass();
}

void Element::requestStylePass() {
    // Climbs to the root without stopping at an ancestor that is already marked. In a hidden
    // branch an element can keep its mark while those above have lost theirs, and the cascade
    // would then never get down to it.
    for (Element* element = this; element; element = element->mParent) element->mStyling.IsStaleWithin = true;
}

Vec2 Element::offsetInParent() const {
    const Rect& box = LayoutBox();
    // Translations are resolved against the element's own size and count as 0 when they have no
    // value. Scrolling moves the element up by `mScrolledBy`.
    return box.Min() + Vec2(ShownPaint().TranslateX.Resolve(box.Width).value_or(0.0f),
                            ShownPaint().TranslateY.Resolve(box.Height).value_or(0.0f) - mScrolledBy);
}

void Element::callListeners(UiEvent& event, UiPhase phase) {
    // Checked only on entry: when a handler sets `IsStopped`, the element's other listeners for
    // this phase still run. `IsStoppedImmediately` holds those back too.
    if (event.IsStopped) return;
    // By index, and holding on to the listener: a handler may register more of them.
    for (std::size_t index = 0, count = mListeners.size(); index < count; ++index) {
        // Checked before each call, because the previous handler may have removed the element from
        // its document.
        if (event.IsStoppedImmediately || !mDocument) return;
        const auto listener = mListeners[index];
        if (listener->Type == event.Type && listener->Phase == phase) listener->Call(event);
    }
}

} // namespace Brindax::Engine
