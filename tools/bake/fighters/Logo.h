#pragma once

namespace Brindax::Bake {

class Canvas;

/// The game's name over its tagline, about 6.3 units wide, with the middle of the name's baseline at the origin.
void DrawLogo(Canvas& canvas);

} // namespace Brindax::Bake
