#pragma once

#include "engine/scene/Component.h"

namespace Brindax::Engine {

/// The scene's record of a started routine. It is freed at the end of the frame, so a routine can stop itself.
struct RunningRoutine : Tracked {
    RunningRoutine(Component& owner, Routine steps, long long frame)
        : Owner(&owner), Steps(std::move(steps)), StartFrame(frame) {}

    bool IsRunning() const { return !IsStopped && Owner && !Steps.IsDone(); }

    Ref<Component> Owner;
    Routine Steps;
    long long StartFrame;
    bool IsStopped = false;
};

} // namespace Brindax::Engine
