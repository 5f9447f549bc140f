#pragma once

#include "Gameplay.h"

namespace Brindax::Gameplay {

/// `rightward`, given for a fighter that faces right, for one that faces `facing` (-1 or 1).
constexpr Vec2 Facing(Vec2 rightward, int facing) {
    return {rightward.x * static_cast<float>(facing), rightward.y};
}

} // namespace Brindax::Gameplay
