#pragma once

#include "engine/scene/Object.h"

#include <functional>
#include <string_view>

namespace Brindax::Engine {

/// Owns the objects and runs their callbacks. `Runtime` decides when.
class Scene {
public:
    /// Gets the exception that a callback let out. When it returns, the other callbacks still run.
    using FailureHandler = std::function<void(const std::exception&)>;

    Scene(Runtime& runtime, FailureHandler onFailure);
    ~Scene();

    Runtime& GetRuntime() const { return mRuntime; }

    Object& CreateObject(std::string name, Object* parent = nullptr);
    /// Every object, oldest first.
    std::span<const std::unique_ptr<Object>> Objects() const { return mObjects; }
    /// Every component, oldest first.
    std::span<Component* const> Components() const { return mComponents; }
    /// The oldest object of that name that is not about to be destroyed, or none.
    Object* FindObject(std::string_view name) const;

    /// The oldest component of that type that is not about to be destroyed, or none.
    template <typename T>
    T* Find() const {
        for (Component* component : mComponents) {
            if (auto* found = dynamic_cast<T*>(component); found && !component->mbDoomed) return found;
        }
        return nullptr;
    }

    void RunFirstFrames();
    void RunFixedStep(float deltaTime);
    void RunFrame(float deltaTime);
    void ResumeRoutines();
    void RunAfterFrame(float deltaTime);
    void ReportFocus(bool focused);
    void ReportSystemPause(bool paused);
    /// Destroys what has been doomed, which ends the frame.
    void DestroyDoomed();
    /// Disables everything, then destroys everything.
    void Clear();

private:
    friend class Component;
    friend class Object;

    template <typename Callback>
    void guarded(Callback&& callback);
    template <typename Callback>
    void forEachRunning(Callback&& callback);
    RoutineHandle startRoutine(Component& owner, Routine routine);
    void stopRoutinesOf(const Object& object);
    void reportDestruction();
    void freeDoomed();

    Runtime& mRuntime;
    FailureHandler mOnFailure;
    std::vector<std::unique_ptr<Object>> mObjects;
    std::vector<Component*> mComponents;
    std::vector<std::unique_ptr<RunningRoutine>> mRoutines;
    long long mFrame = 0;
    bool mbAnyDoomed = false;
    /// The end of the frame has come: what is doomed now goes.
    bool mbDestroying = false;
};

} // namespace Brindax::Engine
