#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Platform.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace Brindax::Engine {

class Physics;
class Renderer;
class Resources;
class Scene;
class UiDocument;

/// The running engine: it owns every service and states the order of a frame.
class Runtime {
public:
    /// What becomes of an exception from a callback once a scene is running. Before that it always reaches the caller.
    enum class FailurePolicy { LogAndContinue, Throw };
    using SceneBuilder = std::function<void(Scene&)>;

    Runtime(Platform& platform, FailurePolicy policy);
    ~Runtime();

    Platform& GetPlatform() const { return mPlatform; }
    const Screen& GetScreen() const { return mPlatform.GetScreen(); }
    Log& GetLog() const { return mPlatform.GetLog(); }
    Clock& GetClock() { return mClock; }
    const Keyboard& GetKeyboard() const { return mKeyboard; }
    Resources& GetResources() const { return *mResources; }
    Physics& GetPhysics() const { return *mPhysics; }
    Renderer& GetRenderer() const { return *mRenderer; }
    Scene& GetScene() const { return *mScene; }
    /// The scene's interface, or none.
    UiDocument* GetDocument() const;

    /// The one `T` that outlives the scenes, made on first use from this runtime or from nothing.
    template <typename T>
    T& Persistent() {
        std::shared_ptr<void>& instance = mPersistent[typeid(T)];
        if (!instance) {
            if constexpr (std::constructible_from<T, Runtime&>) {
                instance = std::make_shared<T>(*this);
            } else {
                instance = std::make_shared<T>();
            }
        }
        return *static_cast<T*>(instance.get());
    }

    void RegisterScene(std::string name, SceneBuilder builder);
    /// Replaces the scene at the end of the frame.
    void LoadScene(const std::string& name);
    const std::string& SceneName() const { return mSceneName; }

    /// One frame, without drawing it.
    void Update();
    /// Draws the state that the last `Update` left.
    void Draw();
    /// Updates, draws and presents frames until the platform asks to quit. In the background it only updates.
    void Run();

private:
    template <typename Step>
    void guarded(Step&& step);
    void dispatch(const InputEvent& event);
    void simulate();
    void changeScene();
    /// Called from a `catch` block, whose exception it may throw on.
    void onFailure(const std::exception& failure) const;

    Platform& mPlatform;
    FailurePolicy mFailurePolicy;
    Clock mClock;
    Keyboard mKeyboard;
    std::unique_ptr<Resources> mResources;
    std::unique_ptr<Physics> mPhysics;
    std::unique_ptr<Renderer> mRenderer;
    std::map<std::type_index, std::shared_ptr<void>> mPersistent;
    std::map<std::string, SceneBuilder> mSceneBuilders;
    std::unique_ptr<Scene> mScene;
    std::string mSceneName;
    std::optional<std::string> mNextScene;
    bool mbSceneStarting = false;
    bool mbQuitRequested = false;
    bool mbSystemPaused = false;
};

} // namespace Brindax::Engine
