#pragma once

#include "bake/kit/Image.h"

namespace Brindax::Bake {

Image DrawHomeArtwork();
Image DrawWindowIcon();

} // namespace Brindax::Bake
