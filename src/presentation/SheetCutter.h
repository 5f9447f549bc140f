#pragma once

#include "Gameplay.h"
#include "engine/render/Sprite.h"
#include "presentation/SheetCuts.h"

namespace Brindax::Gameplay {

/// The name of a frame's sprite: the picture's file name, followed by "-" and the frame's number if there are several.
std::string FrameName(const Cuts::Sheet& sheet, int frame);

SpritePtr CutFrame(TexturePtr texture, const Cuts::FrameCut& cut, std::string name);

/// Every frame of a sheet with fixed pivots; none without a texture.
SpriteSheet CutSheet(const TexturePtr& texture, const Cuts::Sheet& sheet);

} // namespace Brindax::Gameplay
