#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <utility>

namespace Brindax::Engine {

/// `co_await NextFrame{}` pauses a routine until the next frame.
using NextFrame = std::suspend_always;

/// The result of a coroutine that is resumed once per frame. It does nothing until `Component::StartRoutine` gets it.
/// Its arguments must be values or `Ref`s, or outlive it.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : mCoroutine(std::exchange(other.mCoroutine, nullptr)) {}
    ~Routine() {
        if (mCoroutine) mCoroutine.destroy();
    }

    bool IsDone() const { return mCoroutine.done(); }
    void Resume() { mCoroutine.resume(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : mCoroutine(coroutine) {}

    std::coroutine_handle<promise_type> mCoroutine;
};

struct RunningRoutine;

/// Watches and stops a started routine. Dropping the handle lets the routine run on.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : mRoutine(routine) {}

    bool IsRunning() const;
    /// The routine is never resumed again. One that stops itself runs on to its next pause.
    void Stop();

private:
    Ref<RunningRoutine> mRoutine;
};

} // namespace Brindax::Engine
