/*
 * Runs the components' callbacks and routines, and frees what is doomed when the frame ends. A
 * callback pass first gives new components their first frame, then walks the list by index up to
 * the count it began with, because a callback may append to it. In this code the lists shrink only
 * in `DestroyDoomed`, which reports destruction first, drops routines next and frees last, so
 * indices hold during a pass. What a callback throws goes to the failure handler, and the pass
 * goes on.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/RunningRoutine.h"

namespace Brindax::Engine {

// Catches only what derives from `std::exception`. Anything else, and whatever the failure handler
// throws itself, ends the pass and reaches the caller.
template <typename Callback>
void Scene::guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        mOnFailure(failure);
    }
}

// Components that are added on the way wait for the next pass.
template <typename Callback>
void Scene::forEachRunning(Callback&& callback) {
    RunFirstFrames();
    for (std::size_t i = 0, count = mComponents.size(); i < count; ++i) {
        Component& component = *mComponents[i];
        // A component that an earlier callback of this pass has just enabled may be running
        // without having had its first frame. It is skipped until the next pass has given it one.
        if (component.isRunning() && component.mbStarted) guarded([&] { callback(component); });
    }
}

Scene::Scene(Runtime& runtime, FailureHandler onFailure) : mRuntime(runtime), mOnFailure(std::move(onFailure)) {}

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string name, Object* parent) {
    return *mObjects.emplace_back(std::make_unique<Object>(*this, std::move(name), parent));
}

Object* Scene::FindObject(std::string_view name) const {
    for (const auto& object : mObjects) {
        if (!object->IsDoomed() && object->Name() == name) return object.get();
    }
    return nullptr;
}

void Scene::RunFirstFrames() {
    std::size_t next = 0;
    // The size is read anew each round, so a component added by an `OnFirstFrame` gets its own
    // within the same call.
    while (next < mComponents.size()) {
        Component& component = *mComponents[next++];
        if (component.mbStarted || !component.isRunning()) continue;
        // Set before the call, so an `OnFirstFrame` that throws is not run again.
        component.mbStarted = true;
        guarded([&] { component.OnFirstFrame(); });
    }
}

void Scene::RunFixedStep(float deltaTime) {
    forEachRunning([=](Component& component) { component.OnFixedStep(deltaTime); });
}

void Scene::RunFrame(float deltaTime) {
    forEachRunning([=](Component& component) { component.OnFrame(deltaTime); });
}

void Scene::RunAfterFrame(float deltaTime) {
    forEachRunning([=](Component& component) { component.OnAfterFrame(deltaTime); });
}

void Scene::ReportFocus(bool focused) {
    forEachRunning([=](Component& component) { component.OnFocusChanged(focused); });
}

void Scene::ReportSystemPause(bool paused) {
    forEachRunning([=](Component& component) { component.OnSystemPause(paused); });
}

void Scene::ResumeRoutines() {
    for (std::size_t i = 0, count = mRoutines.size(); i < count; ++i) {
        RunningRoutine& routine = *mRoutines[i];
        // `IsRunning` comes first because it also rules out an owner that is gone. A routine
        // started in this frame has already run to its first pause: one started in frame 7 is
        // resumed from frame 8 on.
        if (!routine.IsRunning() || routine.Owner->mbDoomed || routine.StartFrame == mFrame) continue;
        // An exception that leaves the coroutine also leaves it done, so it is not resumed after a
        // failure.
        guarded([&] { routine.Steps.Resume(); });
    }
}

void Scene::DestroyDoomed() {
    ++mFrame;
    mbDestroying = true;
    if (mbAnyDoomed) reportDestruction();
    // Routines go while their owners still exist, so the locals of a coroutine are destroyed
    // before the doomed objects are. This runs in every frame, as finished and stopped routines
    // have to go too.
    std::erase_if(mRoutines, [](const auto& routine) { return !routine->IsRunning() || routine->Owner->mbDoomed; });
    if (mbAnyDoomed) freeDoomed();
    mbDestroying = false;
}

void Scene::Clear() {
    // Goes round again for objects that a callback or destructor creates on the way.
    while (!mObjects.empty()) {
        for (std::size_t i = 0, count = mComponents.size(); i < count; ++i) {
            guarded([&] { mComponents[i]->SetEnabled(false); });
        }
        for (const auto& object : mObjects) object->Destroy();
        DestroyDoomed();
    }
}

RoutineHandle Scene::startRoutine(Component& owner, Routine routine) {
    RunningRoutine& started =
        *mRoutines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine), mFrame));
    // Runs the routine up to its first pause within the caller, unguarded, so an exception reaches
    // whoever started it. The reference holds even if the routine starts others, as the list may
    // move its pointers but not the records.
    started.Steps.Resume();
    return RoutineHandle(&started);
}

void Scene::stopRoutinesOf(const Object& object) {
    for (const auto& routine : mRoutines) {
        // Only marks the routine, since the caller may be running inside it; `DestroyDoomed` frees
        // it.
        if (routine->Owner && routine->Owner->mObject == &object) routine->IsStopped = true;
    }
}

void Scene::reportDestruction() {
    // A callback may doom something that the pass has already gone by.
    for (bool reportedAny = true; reportedAny;) {
        reportedAny = false;
        for (std::size_t i = 0, count = mComponents.size(); i < count; ++i) {
            if (mComponents[i]->mbDoomed) guarded([&] { mComponents[i]->SetEnabled(false); });
        }
        for (std::size_t i = 0, count = mComponents.size(); i < count; ++i) {
            Component& component = *mComponents[i];
            if (!component.mbDoomed || component.mbDestroyReported) continue;
            // Counted even if the component is then skipped. If A's `OnDestroy` dooms B, which is
            // still enabled, this pass leaves B alone, and the next round disables B before it
            // reports it.
            reportedAny = true;
            if (component.mbActiveAndEnabled) continue;
            component.mbDestroyReported = true;
            guarded([&] { component.OnDestroy(); });
        }
    }
}

void Scene::freeDoomed() {
    // Lowered before any destructor runs, so that a mark set by one of them is kept for the next
    // frame.
    mbAnyDoomed = false;
    // These pointers own nothing, so they must go while the components can still be read.
    std::erase_if(mComponents, [](const Component* component) { return component->mbDoomed; });

    // Everything leaves the lists before any destructor runs: a destructor may doom more, for the next frame.
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<std::unique_ptr<Component>> components;
    for (auto& object : mObjects) {
        if (object->mbDoomed) {
            // Moving out leaves a null in the list, which the `erase` after the loop removes. The
            // components of a doomed object stay in it and go with it.
            objects.push_back(std::move(object));
            continue;
        }
        for (auto& component : object->mComponents) {
            if (component->mbDoomed) components.push_back(std::move(component));
        }
        std::erase(object->mComponents, nullptr);
    }
    std::erase(mObjects, nullptr);

    // Single components of surviving objects go first, then the doomed objects, the youngest
    // first.
    components.clear();
    while (!objects.empty()) objects.pop_back();
}

} // namespace Brindax::Engine
