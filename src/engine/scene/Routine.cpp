/*
 * Queries and stops a started routine through a `Ref`; a handle with no record reports false.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/RunningRoutine.h"

namespace Brindax::Engine {

bool RoutineHandle::IsRunning() const {
    return mRoutine && mRoutine->IsRunning();
}

void RoutineHandle::Stop() {
    if (mRoutine) mRoutine->IsStopped = true;
}

} // namespace Brindax::Engine
