/*
 * Logs a description of the battlefield's impact at info level through the root object's runtime.
 */
#include "battle/orchestration/WeaponFamily.h"

#include "battle/match/Diagnostics.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"

namespace Brindax::Gameplay {

void WeaponContext::LogImpact() const {
    Root.GetRuntime().GetLog().Info(DescribeImpact(Field));
}

} // namespace Brindax::Gameplay
