#pragma once

#include "engine/core/Math.h"

/// The game, as opposed to the engine that it runs on. It uses the engine's names without a prefix.
namespace Brindax::Gameplay {
using namespace Engine;
} // namespace Brindax::Gameplay
