#pragma once

#include "engine/core/Rect.h"

namespace Brindax::Engine {

class Batch;
class GlyphAtlas;

/// What a `Drawable` draws with.
struct WorldPass {
    Batch& Triangles;
    GlyphAtlas& Glyphs;
    /// The part of the world that is on the screen.
    Rect View;
    /// The side of one pixel of the screen, in world units.
    float PixelSize;
};

} // namespace Brindax::Engine
