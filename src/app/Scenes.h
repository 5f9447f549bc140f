#pragma once

#include "Gameplay.h"
#include "presentation/SceneNames.h"

namespace Brindax::Engine {
class Runtime;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// Makes the game's scenes known to the runtime, and loads none of them.
void RegisterScenes(Runtime& runtime);

} // namespace Brindax::Gameplay
