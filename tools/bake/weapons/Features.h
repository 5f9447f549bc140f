#pragma once

#include "bake/kit/Eye.h"

/// What the weapons' drawings have in common.
namespace Brindax::Bake {

/// `near` and, `apart` to its right, a slightly smaller twin.
void DrawEyePair(Canvas& canvas, const Eye& near, double apart, const Gaze& gaze);
/// An open mouth with a row of teeth and a tongue.
void DrawShout(Canvas& canvas, Point centre, Point radii);
/// A cloud with one outline, each puff shaded by itself and covering those before it.
void DrawPuffs(Canvas& canvas, const std::vector<Joint>& puffs, const Tones& tones);
/// `count` puffs of uneven size along an elliptic arc, both ends included.
std::vector<Joint> PuffsAlong(Point centre, Point radii, double fromDegrees, double toDegrees, int count,
                              double radius);
/// A leaf or blade that grows to the right from the origin.
Shape PointedLeaf(double length, double width);
/// From -1 to 1 with no pattern that the eye picks up, and the same in every bake.
double Scatter(int index);

} // namespace Brindax::Bake
