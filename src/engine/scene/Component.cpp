/*
 * Tells a component when it starts and stops being active. `SetEnabled` and the object both go
 * through `refreshActivity`, which calls `OnEnable` or `OnDisable` only on a real change.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace Brindax::Engine {

Runtime& Component::GetRuntime() const {
    return mObject->GetRuntime();
}

void Component::SetEnabled(bool enabled) {
    mbEnabled = enabled;
    refreshActivity();
}

void Component::DestroyComponent() {
    // Marks the component itself as destroyed, so that `Object::spare` does not rescue it along
    // with its object.
    mbDestroyCalled = true;
    mbDoomed = true;
    mObject->mScene.mbAnyDoomed = true;
    SetEnabled(false);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return mObject->mScene.startRoutine(*this, std::move(routine));
}

void Component::refreshActivity() {
    const bool active = mbEnabled && mObject->IsActive();
    if (active == mbActiveAndEnabled) return;
    // Set before the callback, so that a `SetEnabled` made inside it is compared with the new
    // state.
    mbActiveAndEnabled = active;
    if (active) {
        OnEnable();
    } else {
        OnDisable();
    }
}

bool Component::isRunning() const {
    return mbActiveAndEnabled && !mbDoomed;
}

} // namespace Brindax::Engine
