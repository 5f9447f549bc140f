#pragma once

#include <random>

#include "bake/kit/Canvas.h"

namespace Brindax::Bake {

/// Repeatable chance. Roll at most once in a call's arguments, whose order is up to the compiler; braces keep order.
class Dice {
public:
    explicit Dice(unsigned seed) : mEngine(seed) {}

    double Roll(double low = 0, double high = 1) { return low + (high - low) * double(mEngine()) / 0x1p32; }

private:
    std::mt19937 mEngine;
};

/// `count` places spread evenly, but in no pattern, over a tile of `size` that repeats.
Points Scatter(Dice& dice, Point size, int count);

/// Draws at `placement`, and again a tile away wherever that may show, so that the canvas's frame repeats seamlessly.
/// `drawing` must draw the same each time, and stay within `reach` of the placement.
void DrawWrapped(Canvas& canvas, const Placement& placement, double reach, const Canvas::Drawing& drawing);

/// A smooth, irregular rise and fall of about -1 to 1 that repeats every `period`, with about `humps` in each.
std::function<double(double x)> Undulation(Dice& dice, double period, int humps);

/// Everything in the canvas's frame that lies below `height`.
Shape Below(const Canvas& canvas, const std::function<double(double x)>& height);

/// A lopsided round shape about the origin.
Shape Lump(Dice& dice, Point radii);

/// A pointed leaf from the origin along the x axis.
Shape Leaf(double length, double width);

} // namespace Brindax::Bake
