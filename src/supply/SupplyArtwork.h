#pragma once

#include "Gameplay.h"
#include "engine/render/Sprite.h"

namespace Brindax::Engine {
class Resources;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// The whole picture, `width` units wide about its centre. Throws `InvalidOperationError` when it is missing.
SpritePtr LoadSupplySprite(Resources& resources, const std::string& path, float width);

/// A soft white disc, one unit wide. `alphaAt` gets the distance from the centre, 1 being the rim.
SpritePtr MakeSoftDisc(const std::string& name, int pixels, float (*alphaAt)(float distance));

} // namespace Brindax::Gameplay
