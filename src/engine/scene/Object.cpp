/*
 * Keeps the tree of objects, through which placement, activity and destruction pass from parent to
 * child. Only local placement is stored; world values are worked out at each call by walking up
 * the parents. `refreshActivity` carries a change of activity down to components and children.
 * `Destroy` only marks a subtree through `doom` and tells the scene, and `spare` can take the
 * marks back when the subtree is moved elsewhere.
 */
#include "engine/scene/Object.h"

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"

namespace Brindax::Engine {

Object::Object(Scene& scene, std::string name, Object* parent)
    : mScene(scene), mName(std::move(name)), mParent(parent) {
    if (!parent) return;
    parent->mChildren.push_back(this);
    mbActive = parent->mbActive;
    mbDoomed = parent->mbDoomed;
}

Object::~Object() {
    // Newest first, since a component may rely on those that were there before it.
    while (!mComponents.empty()) {
        // Taken out of the list first, so that the list no longer holds the component while its
        // destructor runs.
        const auto newest = std::move(mComponents.back());
        mComponents.pop_back();
    }
    // Children are not owned here. One that outlives this object must not reach for it in its own
    // destructor.
    for (Object* child : mChildren) child->mParent = nullptr;
    if (mParent) std::erase(mParent->mChildren, this);
}

Runtime& Object::GetRuntime() const {
    return mScene.GetRuntime();
}

Object& Object::CreateChild(std::string name, Vec2 localPosition) {
    Object& child = mScene.CreateObject(std::move(name), this);
    child.SetLocalPosition(localPosition);
    return child;
}

void Object::SetParent(Object* parent) {
    // Starts at the new parent itself, so making an object its own parent is refused too. Nothing
    // has been changed yet when this throws.
    for (const Object* ancestor = parent; ancestor; ancestor = ancestor->mParent) {
        if (ancestor == this) throw ArgumentError("An object cannot be its own ancestor.", "parent");
    }
    // Read while the old parent still counts; `placeInWorld` turns them into local values under
    // the new one, so the object does not move on the screen.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = Scale();
    if (mParent) std::erase(mParent->mChildren, this);
    mParent = parent;
    if (parent) parent->mChildren.push_back(this);
    placeInWorld(position, rotation, scale);
    // Under a doomed parent the object is doomed as well. Moved out of one, it is rescued, unless
    // `Destroy` was called on it directly or the scene is being destroyed.
    if (parent && parent->mbDoomed) {
        doom();
    } else if (!mbDestroyCalled && !mScene.mbDestroying) {
        spare();
    }
    refreshActivity();
}

Transform Object::LocalToWorld() const {
    const Transform local = Transform::From(mLocalPosition, mLocalRotation, mLocalScale);
    const Object* parent = transformParent();
    return parent ? parent->LocalToWorld() * local : local;
}

Vec2 Object::Position() const {
    const Object* parent = transformParent();
    return parent ? parent->LocalToWorld().Apply(mLocalPosition) : mLocalPosition;
}

void Object::SetPosition(Vec2 position) {
    const Object* parent = transformParent();
    mLocalPosition = parent ? parent->LocalToWorld().Unapply(position) : position;
}

float Object::Rotation() const {
    const Object* parent = transformParent();
    return parent ? parent->Rotation() + mLocalRotation : mLocalRotation;
}

Vec2 Object::Scale() const {
    const Object* parent = transformParent();
    return parent ? parent->Scale() * mLocalScale : mLocalScale;
}

void Object::IgnoreParentTransform() {
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = Scale();
    mbIgnoresParentTransform = true;
    placeInWorld(position, rotation, scale);
}

void Object::SetActive(bool active) {
    mbActiveSelf = active;
    refreshActivity();
}

void Object::Destroy() {
    mbDestroyCalled = true;
    doom();
}

void Object::Remove() {
    SetActive(false);
    Destroy();
}

void Object::ReportTriggerOverlap(Collider& other) {
    // The count is taken beforehand, so components that a callback adds wait for the next report.
    // An index stays valid when the list grows, unlike an iterator.
    for (std::size_t i = 0, count = mComponents.size(); i < count; ++i) {
        if (mComponents[i]->isRunning()) mComponents[i]->OnTriggerOverlap(other);
    }
}

Component& Object::attach(std::unique_ptr<Component> owned) {
    Component& component = *mComponents.emplace_back(std::move(owned));
    component.mObject = this;
    component.mbDoomed = mbDoomed;
    mScene.mComponents.push_back(&component);
    // The object is already set, so `OnCreate` can use it. A component that disables itself there
    // gets no `OnEnable` from the next line.
    component.OnCreate();
    component.refreshActivity();
    return component;
}

void Object::placeInWorld(Vec2 position, float degrees, Vec2 scale) {
    const Object* parent = transformParent();
    const Vec2 inherited = parent ? parent->Scale() : Vec2(1.0f);
    SetPosition(position);
    mLocalRotation = parent ? degrees - parent->Rotation() : degrees;
    // Under a parent of scale 2, a world scale of 3 becomes 1.5. Under a scale of 0 no local scale
    // would do, so the old one stays.
    if (inherited.x != 0.0f && inherited.y != 0.0f) mLocalScale = scale / inherited;
}

void Object::doom() {
    mbDoomed = true;
    mScene.mbAnyDoomed = true;
    for (const auto& component : mComponents) component->mbDoomed = true;
    for (Object* child : mChildren) child->doom();
}

void Object::spare() {
    if (!mbDoomed) return;
    mbDoomed = false;
    // Components that were told to go by themselves stay doomed, and so do such children below.
    for (const auto& component : mComponents) component->mbDoomed = component->mbDestroyCalled;
    for (Object* child : mChildren) {
        if (!child->mbDestroyCalled) child->spare();
    }
}

void Object::refreshActivity() {
    // The parent's flag already includes its own ancestors, so one step up is enough.
    const bool active = mbActiveSelf && (!mParent || mParent->mbActive);
    if (active == mbActive) return;
    // Set before the callbacks, so that a component or child added by one of them starts from the
    // new state.
    mbActive = active;
    if (!active) mScene.stopRoutinesOf(*this);
    for (std::size_t i = 0, count = mComponents.size(); i < count; ++i) mComponents[i]->refreshActivity();
    if (mChildren.empty()) return;
    // A copy, because a callback may move children to another parent.
    for (Object* child : std::vector(mChildren)) child->refreshActivity();
}

} // namespace Brindax::Engine
