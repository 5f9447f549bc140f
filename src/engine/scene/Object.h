#pragma once

#include "engine/core/Transform.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Brindax::Engine {

class Scene;

/// A named place in the scene's hierarchy that carries components. The scene owns it; others keep a `Ref`.
/// Angles are in degrees, counter-clockwise.
class Object final : public Tracked {
public:
    /// Use `Scene::CreateObject` or `CreateChild`.
    Object(Scene& scene, std::string name, Object* parent);
    ~Object();

    Runtime& GetRuntime() const;

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The physics layer, 0 to 31, of the colliders on this object. Children start on layer 0.
    int Layer() const { return mLayer; }
    void SetLayer(int layer) { mLayer = layer; }

    Object& CreateChild(std::string name, Vec2 localPosition = Vec2(0.0f));
    Object* Parent() const { return mParent; }
    /// Keeps the placement in the world. None makes this a root. Under an object that is to be destroyed, this goes
    /// with it. Out from under one before the end of the frame, it lives on, unless it was told to `Destroy` itself.
    void SetParent(Object* parent);
    std::span<Object* const> Children() const { return mChildren; }

    Vec2 LocalPosition() const { return mLocalPosition; }
    void SetLocalPosition(Vec2 position) { mLocalPosition = position; }
    float LocalRotation() const { return mLocalRotation; }
    void SetLocalRotation(float degrees) { mLocalRotation = degrees; }
    Vec2 LocalScale() const { return mLocalScale; }
    void SetLocalScale(Vec2 scale) { mLocalScale = scale; }

    Transform LocalToWorld() const;
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    float Rotation() const;
    /// The product of the scales up the hierarchy; exact unless a turned object stands under a stretched one.
    Vec2 Scale() const;
    /// From now on the local placement is the placement in the world, wherever the parent goes.
    void IgnoreParentTransform();

    bool IsActiveSelf() const { return mbActiveSelf; }
    /// Active along with all its ancestors.
    bool IsActive() const { return mbActive; }
    /// Acts at once: enable or disable callbacks run, and the object enters or leaves physics and drawing.
    void SetActive(bool active);

    /// Destroys the object at the end of the frame, along with the descendants that it has then. Until then they can be
    /// read.
    void Destroy();
    /// Deactivates at once, then destroys.
    void Remove();
    bool IsDoomed() const { return mbDoomed; }

    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component of that type, or none.
    template <typename T>
    T* Find() const {
        for (const auto& component : mComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <typename T>
    T& FindOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// For the physics: calls `OnTriggerOverlap` of this object's components.
    void ReportTriggerOverlap(Collider& other);

private:
    friend class Component;
    friend class Scene;

    Component& attach(std::unique_ptr<Component> component);
    const Object* transformParent() const { return mbIgnoresParentTransform ? nullptr : mParent; }
    void placeInWorld(Vec2 position, float degrees, Vec2 scale);
    void refreshActivity();
    void doom();
    void spare();

    Scene& mScene;
    std::string mName;
    Object* mParent;
    std::vector<Object*> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    Vec2 mLocalPosition{0.0f};
    Vec2 mLocalScale{1.0f};
    float mLocalRotation = 0.0f;
    int mLayer = 0;
    bool mbActiveSelf = true;
    bool mbActive = true;
    /// To be destroyed, itself or along with an ancestor.
    bool mbDoomed = false;
    bool mbDestroyCalled = false;
    bool mbIgnoresParentTransform = false;
};

/// Removes the object, if it still exists, and forgets it.
inline void Discard(Ref<Object>& object) {
    if (Object* target = std::exchange(object, nullptr).Get()) target->Remove();
}

/// Removes the component's object, if it still exists, and forgets the component.
template <std::derived_from<Component> T>
void Discard(Ref<T>& component) {
    if (T* target = std::exchange(component, nullptr).Get()) target->GetObject().Remove();
}

} // namespace Brindax::Engine
