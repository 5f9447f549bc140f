/*
 * Adds the extras that go with a pose, such as sweat, stars, bubbles or a departing ghost.
 * DrawEffect switches on the pose's Extra and draws in the fighter's own space, so the result
 * turns and squashes with the body that was drawn before it. Effects that move take the pose's
 * Phase and work out their places from it anew, with no state between frames. Some hang on the
 * body or head, while the snores, splash and ghost have fixed places.
 */
#include <cmath>

#include "bake/fighters/Features.h"

namespace Brindax::Bake {
namespace {

using namespace Palette;

constexpr Finish SMALL{.Outline = 0.5, .Gloss = false};

/// A drop that flies away from `from`.
void DrawDrop(Canvas& canvas, Point from, double degrees, double distance, double radius, const Tones& tones = WATER) {
    // The thin end trails 2.2 radii behind the round one, so a drop of radius 0.04 at distance
    // 0.02 begins 0.068 short of `from`.
    const Point at = from + Polar(degrees, distance);
    canvas.Paint(Tube({{at - Polar(degrees, 2.2 * radius), 0.15 * radius}, {at, radius}}), tones, SMALL);
}

void DrawStars(Canvas& canvas, const Body& body, double phase) {
    // At phase 0.4 the stars stand at these angles. At phase 0 they are 16 degrees behind, at
    // phase 1 they are 24 ahead.
    for (const double degrees : {75, 125, 170}) {
        const Point at = body.BesideHead(degrees + 40 * (phase - 0.4));
        canvas.Paint(Star(at, 0.08, 0.04, 5).Turned(degrees + 200 * phase, at), YELLOW, SMALL);
    }
}

void DrawSnores(Canvas& canvas, double phase) {
    const Shape letter = Line({{-1, 1}, {1, 1}, {-1, -1}, {1, -1}});
    // Letters join one by one: none at phase 0, one at 0.1, two at 0.3 and all three beyond 0.4.
    for (int i = 0; i < 3 && i < phase * 5; ++i)
        canvas.Cord(letter.Scaled(Point(0.03 + 0.015 * i))
                        .Turned(12)
                        .Moved(Point(-0.22, 0.68 + 0.08 * phase) + Point(-0.075, 0.18) * double(i)),
                    0.028, WATER.Base, 0.45);
}

void DrawBubbles(Canvas& canvas, Point head, double phase) {
    for (int i = 0; i < 3; ++i) {
        // The bubbles are a third of a climb apart, and each starts again from below when it
        // reaches the top. At phase 0.5 they are at about 0.15, 0.48 and 0.82.
        const double rise = std::fmod(2.3 * phase + i / 3.0, 1);
        const Point at = head + Point(i == 1 ? -0.42 : 0.41, 0.55 * rise - 0.1);
        canvas.Paint(Circle(at, 0.03 + 0.035 * rise), WATER, {.Outline = 0.4});
    }
}

void DrawSplash(Canvas& canvas) {
    // The half reaches a little past x = 0, so that it overlaps its mirror image and the two merge
    // without a gap.
    const Shape half = Blob({{0, 0.03},
                             {0.3, 0.05},
                             {0.42, 0.2},
                             {0.5, 0.43},
                             {0.41, 0.41},
                             {0.31, 0.26},
                             {0.25, 0.36},
                             {0.17, 0.33},
                             {0.11, 0.2},
                             {0, 0.29},
                             {-0.1, 0.15}});
    canvas.Paint(half + half.Scaled({-1, 1}), WATER, {.Outline = 0.6, .Gloss = false});
    for (const double degrees : {54, 126}) DrawDrop(canvas, {0, 0}, degrees, 0.8, 0.04);
}

void DrawGhost(Canvas& canvas, double phase) {
    canvas.Placed({.At = {-0.16, 0.5 + 0.42 * phase}, .Degrees = 8}, [&] {
        const Shape sheet =
            Tube({{{0.1, -0.33}, 0.01}, {{0.01, -0.25}, 0.04}, {{0.02, -0.13}, 0.095}, {{0, 0}, 0.135}});
        canvas.Paint(sheet + Ellipse({0, -0.09}, {0.19, 0.04}), WHITE, {.Outline = 0.6, .Gloss = false});
        for (const double x : {-0.04, 0.06}) canvas.Fill(Ellipse({x, 0.02}, {0.022, 0.035}), INK);
        canvas.Fill(Circle({0.015, -0.06}, 0.02), INK);
        canvas.Cord(Ellipse({0, 0.22}, {0.11, 0.035}), 0.025, YELLOW.Base, 0.35);
    });
}

} // namespace

void DrawEffect(Canvas& canvas, const Body& body, const Pose& pose) {
    const Point head = body.At(1);
    switch (pose.Extra) {
    case Effect::None: break;
    case Effect::Sweat:
        for (const double degrees : {140, 170}) DrawDrop(canvas, body.BesideHead(degrees), degrees, 0.02, 0.04);
        break;
    case Effect::Spray:
        // The drops fan from 12 down to -43 degrees, with big far ones and small near ones in
        // turn.
        for (int i = 0; i < 6; ++i)
            DrawDrop(canvas, head + Point(0.08, -0.14), 12 - 11 * i, i % 2 ? 0.3 : 0.43, i % 2 ? 0.022 : 0.03, SLIME);
        break;
    case Effect::Itch:
        for (const double degrees : {105, 135, 165})
            canvas.Stroke(
                Line({Polar(degrees, 0.13), Polar(degrees, 0.22)}).Moved(body.At(0.5, 1) + Point(-0.08, 0.03)),
                DETAIL_LINE, RED.Base);
        break;
    case Effect::Stars: return DrawStars(canvas, body, pose.Phase);
    case Effect::Snores: return DrawSnores(canvas, pose.Phase);
    case Effect::Splash: return DrawSplash(canvas);
    case Effect::Bubbles: return DrawBubbles(canvas, head, pose.Phase);
    case Effect::Ghost: return DrawGhost(canvas, pose.Phase);
    }
}

} // namespace Brindax::Bake
