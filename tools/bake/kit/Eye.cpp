/*
 * Draws an eye as a ball of radius 1 that `Placed` stretches to its radii, then adds the
 * expression, clipped to that ball. Line widths here are shares of the ball and shrink with it,
 * while the ball's outline keeps its weight.
 */
#include "bake/kit/Eye.h"

namespace Brindax::Bake {
namespace {

// Everything here is drawn on an eyeball of radius 1.
constexpr double LASH = 0.27;

void DrawOpenEye(Canvas& canvas, const Eye& eye, const Gaze& gaze) {
    // At a look of 1 along one axis the pupil's rim stops at 0.95: a pupil of 0.48 has its centre
    // at 0.47.
    const Point pupil = gaze.Look * (0.95 - gaze.Pupil);
    canvas.Fill(Circle(pupil, gaze.Pupil), Palette::INK);
    canvas.Fill(Circle(pupil + Point(-0.33, 0.38) * gaze.Pupil, 0.34 * gaze.Pupil), Palette::PAPER);
    if (gaze.Lid <= 0) return;

    // Maps the lid's share to a height on the ball: 0 gives the top at 1, 0.5 the middle at 0. The
    // ellipse's lowest point lies there, and the frown turns it about that point.
    const double edge = 1 - 2 * gaze.Lid;
    const Shape lid = Ellipse({0, edge + 2}, {4, 2}).Turned(-gaze.Frown * eye.NoseSide, {0, edge});
    canvas.Fill(lid, eye.Skin);
    canvas.Stroke(lid, 0.8 * LASH);
}

Shape Spiral() {
    Points points;
    for (int step = 0; step <= 16; ++step) points.push_back(Polar(45.0 * step, 0.05 + 0.045 * step));
    return Curve(points);
}

void DrawExpression(Canvas& canvas, const Eye& eye, const Gaze& gaze) {
    // Mirrors the lopsided expressions, so that the squeezed chevron points to the nose.
    const Point towardNose(eye.NoseSide, 1);
    switch (gaze.State) {
    case EyeState::Open: return DrawOpenEye(canvas, eye, gaze);
    case EyeState::Shut: return canvas.Stroke(Curve({{-1, 0}, {-0.45, -0.33}, {0.45, -0.33}, {1, 0}}), LASH);
    case EyeState::Happy: return canvas.Stroke(Arc({0, -0.3}, {0.62, 0.62}, 10, 170), 1.2 * LASH);
    case EyeState::Squeezed:
        return canvas.Stroke(Line({{-0.55, 0.48}, {0.55, -0.04}, {-0.55, -0.44}}).Scaled(towardNose), 1.2 * LASH);
    case EyeState::Dizzy: return canvas.Stroke(Spiral().Scaled(towardNose), 0.7 * LASH);
    case EyeState::Dead:
        return canvas.Stroke(Line({{-0.45, -0.45}, {0.45, 0.45}}) + Line({{-0.45, 0.45}, {0.45, -0.45}}), 1.2 * LASH);
    }
}

} // namespace

void DrawEye(Canvas& canvas, const Eye& eye, const Gaze& gaze) {
    // A closed eye is all lid, so its ball takes the skin's tones; dizzy and dead eyes keep the
    // eyeball's.
    const bool closed =
        gaze.State == EyeState::Shut || gaze.State == EyeState::Happy || gaze.State == EyeState::Squeezed;
    const Shape ball = Circle({0, 0}, 1);
    canvas.Placed({.At = eye.At, .Scale = eye.Radii}, [&] {
        canvas.Paint(ball, closed ? TonesOf(eye.Skin) : eye.White,
                     {.Outline = eye.Outline, .Depth = 0.22, .Gloss = false});
        canvas.Inside(ball, [&] { DrawExpression(canvas, eye, gaze); });
    });
}

} // namespace Brindax::Bake
