#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace Brindax::Engine {

class Collider;
class Object;
class Runtime;

/// A behaviour of an object, made by `Object::Add`. The engine calls components in the order of their creation; any
/// callback may add, deactivate or destroy anything. The object is not known in the constructor: use `OnCreate`.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& GetObject() const { return *mObject; }
    Runtime& GetRuntime() const;

    bool IsEnabled() const { return mbEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active along with all its ancestors.
    bool IsActiveAndEnabled() const { return mbActiveAndEnabled; }

    /// Disables the component at once and removes it from its object at the end of the frame.
    void DestroyComponent();

    /// Runs the routine's first step at once, then one step in each later frame, until it ends or this component's
    /// object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);

protected:
    /// Runs inside `Object::Add`, before the first `OnEnable`.
    virtual void OnCreate() {}
    /// These two follow `IsActiveAndEnabled`, inside the call that changes it.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Runs after the last `OnDisable`, while everything that is destroyed along with it can still be read.
    virtual void OnDestroy() {}

    // The rest run only while active and enabled, and no longer once the object has been told to `Destroy`.

    /// Runs once, before the first of the three steps below.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep(float /*deltaTime*/) {}
    virtual void OnFrame(float /*deltaTime*/) {}
    virtual void OnAfterFrame(float /*deltaTime*/) {}
    /// After each physics step, for every collider that overlaps a trigger of this object.
    virtual void OnTriggerOverlap(Collider& /*other*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnSystemPause(bool /*paused*/) {}

private:
    friend class Object;
    friend class Scene;

    void refreshActivity();
    bool isRunning() const;

    Object* mObject = nullptr;
    bool mbEnabled = true;
    bool mbActiveAndEnabled = false;
    bool mbStarted = false;
    /// To be destroyed, itself or along with its object.
    bool mbDoomed = false;
    bool mbDestroyCalled = false;
    bool mbDestroyReported = false;
};

} // namespace Brindax::Engine
