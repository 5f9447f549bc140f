#pragma once

#include "bake/kit/Canvas.h"

/// Each function draws one frame of a weapon's sheet.
namespace Brindax::Bake {

/// Five frames of rising temper, eleven of tumbling, and eight of the burst that other weapons borrow and tint.
void DrawPineappleFrame(Canvas& canvas, int frame);
/// One hop, from crouch to landing.
void DrawToadFrame(Canvas& canvas, int frame);
/// The glove stands on its wrist; the game swings it.
void DrawSlapFrame(Canvas& canvas, int frame);
void DrawPenguinFrame(Canvas& canvas, int frame);
void DrawFoamFrame(Canvas& canvas, int frame);
void DrawAssassinFrame(Canvas& canvas, int frame);
void DrawAssassinEffect(Canvas& canvas, int frame);

/// Frame `stage` of the eight of a fireball that stands on the origin and is under a unit tall.
void DrawBurst(Canvas& canvas, int stage);
void DrawMushroomCloud(Canvas& canvas);

} // namespace Brindax::Bake
