#pragma once

#include "Gameplay.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Brindax::Gameplay {

class SlugController;

/// Fighters, dead ones included. In a list that is kept past a frame, an entry may come to read as none.
using FighterList = std::vector<Ref<SlugController>>;

} // namespace Brindax::Gameplay
