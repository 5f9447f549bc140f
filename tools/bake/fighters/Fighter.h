#pragma once

#include "bake/fighters/Features.h"

namespace Brindax::Bake {

struct Fighter {
    Build Physique;
    /// Draws the body and the face; `DrawFighter` sees to the rest of the pose.
    void (*Draw)(Canvas& canvas, const Body& body, const Pose& pose);
};

extern const Fighter SLUG;
extern const Fighter GRUB;
extern const Fighter ZLARP;
extern const Fighter MAGGOT;

/// Draws about the middle of the fighter's footing, in world units.
void DrawFighter(Canvas& canvas, const Fighter& fighter, const Pose& pose);
/// The box around all that `DrawFighter` would draw.
Bounds MeasureFighter(const Fighter& fighter, const Pose& pose);

} // namespace Brindax::Bake
