/*
 * Draws a fighter in a pose, with its effect on top, and measures the result by sketching it and
 * looking for opaque pixels.
 */
#include "bake/fighters/Fighter.h"

namespace Brindax::Bake {

void DrawFighter(Canvas& canvas, const Fighter& fighter, const Pose& pose) {
    const Point middle(0, 0.5);
    const Body body(pose, fighter.Physique);
    // The offset makes the spin turn about `middle` instead of the feet: at 180 degrees and no
    // squash it is (0, 1), which brings (0, 0.5) back to itself.
    canvas.Placed({.At = middle - Rotate(middle, pose.Spin), .Degrees = pose.Spin, .Scale = pose.Squash}, [&] {
        fighter.Draw(canvas, body, pose);
        DrawEffect(canvas, body, pose);
    });
}

Bounds MeasureFighter(const Fighter& fighter, const Pose& pose) {
    constexpr int PIXELS_PER_UNIT = 100;
    constexpr int SIDE = 220;
    const Point origin(1.1, 0.4);
    Image sketch({SIDE, SIDE});
    Canvas canvas(sketch, PIXELS_PER_UNIT);
    cairo_set_antialias(canvas.Cairo(), CAIRO_ANTIALIAS_FAST);
    canvas.Placed({.At = origin}, [&] { DrawFighter(canvas, fighter, pose); });
    const Cuts::OpaqueBox box = sketch.OpaqueBoxIn(Cuts::Whole(sketch.Size())).value_or(Cuts::OpaqueBox{});
    // The box's last pixels are inclusive, hence the + 1 for the far edge. The sketch spans 2.2
    // units each way, and whatever sticks out of it is not measured.
    return {Point(box.MinX, box.MinY) / double(PIXELS_PER_UNIT) - origin,
            Point(box.MaxX + 1, box.MaxY + 1) / double(PIXELS_PER_UNIT) - origin};
}

} // namespace Brindax::Bake
