/*
 * Runs the frame loop over the scene, physics, renderer and resources that it owns. An Update
 * takes input first, then simulates, removes doomed objects, changes the scene if one was asked
 * for, and updates the UI document last; Run adds the drawing unless the system has paused the
 * program. Exceptions caught along the way end in onFailure, which logs or rethrows them.
 */
#include "engine/Runtime.h"

#include "engine/core/Errors.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiDocument.h"

namespace Brindax::Engine {

Runtime::Runtime(Platform& platform, FailurePolicy policy)
    : mPlatform(platform), mFailurePolicy(policy),
      mResources(std::make_unique<Resources>(platform.ResourceFolder(), platform.GetLog())),
      mPhysics(std::make_unique<Physics>()), mRenderer(std::make_unique<Renderer>(*mResources)),
      mScene(std::make_unique<Scene>(*this, [this](const std::exception& failure) { onFailure(failure); })) {}

// An exception leaving a destructor would end the program, so both conditions that make onFailure
// rethrow are switched off before the scene is cleared.
Runtime::~Runtime() {
    mFailurePolicy = FailurePolicy::LogAndContinue;
    mbSceneStarting = false;
    mScene->Clear();
}

UiDocument* Runtime::GetDocument() const {
    auto* document = mScene->Find<UiDocument>();
    return document && document->IsActiveAndEnabled() ? document : nullptr;
}

void Runtime::RegisterScene(std::string name, SceneBuilder builder) {
    mSceneBuilders.insert_or_assign(std::move(name), std::move(builder));
}

// Only records the request, so the running scene stays whole until Update reaches the change. A
// second call before then replaces the first.
void Runtime::LoadScene(const std::string& name) {
    if (!mSceneBuilders.contains(name)) throw ArgumentError("There is no scene named " + name + ".", "name");
    mNextScene = name;
}

template <typename Step>
void Runtime::guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        onFailure(failure);
    }
}

void Runtime::Update() {
    mClock.BeginFrame(mPlatform.NextFrameTime());
    mKeyboard.BeginFrame();
    // Each event is guarded by itself, so a failure that is only logged does not lose the rest.
    for (const InputEvent& event : mPlatform.PollEvents()) guarded([&] { dispatch(event); });
    simulate();
    mScene->DestroyDoomed();
    if (mNextScene) changeScene();
    if (UiDocument* document = GetDocument()) guarded([&] { document->Update(mClock.UnscaledDeltaTime()); });
}

void Runtime::Draw() {
    mPlatform.BeginDrawing();
    mRenderer->DrawWorld(*mScene, GetScreen().Size);
    if (UiDocument* document = GetDocument()) mRenderer->DrawOverlay([&](Canvas& canvas) { document->Paint(canvas); });
}

void Runtime::Run() {
    while (!mbQuitRequested) {
        // Update runs even while paused, as the event that ends the pause arrives through it.
        Update();
        // In the background there is nobody to draw for, and a phone may have taken the surface away.
        if (mbSystemPaused) {
            mPlatform.WaitForNextFrame();
            continue;
        }
        Draw();
        mPlatform.Present();
    }
}

void Runtime::dispatch(const InputEvent& event) {
    if (const auto* key = std::get_if<KeyInput>(&event)) {
        mKeyboard.Apply(*key);
    } else if (const auto* focus = std::get_if<FocusChange>(&event)) {
        // Key releases made while the focus is elsewhere may never arrive, so held keys are let go
        // here.
        if (!focus->HasFocus) mKeyboard.ReleaseAll();
        mScene->ReportFocus(focus->HasFocus);
    } else if (const auto* pause = std::get_if<SystemPauseChange>(&event)) {
        mbSystemPaused = pause->IsPaused;
        mScene->ReportSystemPause(pause->IsPaused);
    } else if (std::holds_alternative<QuitRequest>(event)) {
        mbQuitRequested = true;
    }
    if (UiDocument* document = GetDocument()) document->HandleInput(event);
}

void Runtime::simulate() {
    mScene->RunFirstFrames();
    // A frame may run no fixed step or several; Interpolate then accounts for the fraction left
    // over.
    while (mClock.NextFixedStep()) {
        mScene->RunFixedStep(Clock::FIXED_STEP);
        guarded([&] { mPhysics->Step(Clock::FIXED_STEP); });
    }
    mPhysics->Interpolate(mClock.StepFraction());
    mScene->RunFrame(mClock.DeltaTime());
    mScene->ResumeRoutines();
    mScene->RunAfterFrame(mClock.DeltaTime());
}

void Runtime::changeScene() {
    // The request is cleared before the builder runs, so a LoadScene made by the builder survives
    // to the next Update.
    mSceneName = *std::exchange(mNextScene, std::nullopt);
    mScene->Clear();
    // The first-frame callbacks run here, so that the new scene is never drawn half built.
    mbSceneStarting = true;
    mSceneBuilders.at(mSceneName)(*mScene);
    mScene->RunFirstFrames();
    mbSceneStarting = false;
}

// The bare throw passes on the exception being handled, so call this only from inside a catch
// block; elsewhere it would terminate the program. While a scene starts, failures propagate
// whatever the policy.
void Runtime::onFailure(const std::exception& failure) const {
    if (mbSceneStarting || mFailurePolicy == FailurePolicy::Throw) throw;
    GetLog().Error(failure.what());
}

} // namespace Brindax::Engine
