/*
 * Draws a penguin that rides a fire extinguisher, hits something and is left without it. A frame
 * number picks a row of POSES and, cast to Cuts::PenguinPose, also decides which props appear, so
 * the table's rows must keep the order of that enum. DrawPenguinFrame paints the impact star, the
 * rocket, the penguin and the outburst from back to front. Penguin and rocket are each drawn
 * around an origin of their own, and the pose's Seat places the penguin.
 */
#include <array>

#include "bake/weapons/Features.h"
#include "bake/weapons/WeaponRigs.h"
#include "presentation/WeaponSheetCuts.h"

namespace Brindax::Bake {
namespace {

using namespace Palette;

constexpr Tones COAT{Rgb(0x4d5fa8), Rgb(0x343a78), Rgb(0x9fb2f0)};

struct Pose {
    Placement Seat;
    Gaze Eyes;
    /// Where the flipper points and how far the beak gapes, in degrees.
    double Flipper = 0;
    double Gape = 0;
    /// The length of the rocket's flame.
    double Flame = 0;
};

// Each row gives the seat (position, tilt and, where it differs, scale), the eyes, the flipper,
// the gape and the flame.
constexpr std::array<Pose, 6> POSES{{
    {{{-0.58, 0.1}, -10}, {.Look = {0.9, -0.2}, .Lid = 0.42, .Frown = 18}, -8, 0, 0.3},
    {{{-0.55, 0.1}, 14}, {.Look = {-0.9, 0}, .Lid = 0.3, .Frown = 26}, 150, 16, 0.22},
    {{{-0.74, 0.1}, -34, {0.92, 1.1}}, {.Look = {0.8, 0}, .Lid = 0.22, .Frown = 32, .Pupil = 0.36}, 215, 34, 0.33},
    {{{-0.26, 0.1}, -8, {0.78, 1.08}}, {.State = EyeState::Squeezed}, 130, 44, 0},
    {{{0, 0}, 5, {1.25, 1.25}}, {.Look = {0.3, 0}, .Lid = 0.28, .Frown = 32, .Pupil = 0.34}, 135, 40, 0},
    {{{0.5, 0.12}, 84, {1.1, 1.15}}, {.State = EyeState::Shut}, 62, 12, 0},
}};

// Both halves turn about the hinge, the lower one twice as fast. They are 14 + 0.9 * gape degrees
// apart: 14 when shut, and 50 at a gape of 40, with the lower at -30 and the upper at 20.
void DrawBeak(Canvas& canvas, double gape) {
    constexpr Point HINGE{0.13, 0.545};
    canvas.Paint(PointedLeaf(0.24, 0.08).Turned(-6 - 0.6 * gape).Moved(HINGE), ORANGE,
                 {.Outline = 0.7, .Gloss = false});
    canvas.Paint(PointedLeaf(0.31, 0.11).Turned(8 + 0.3 * gape).Moved(HINGE + Point(0, 0.015)), YELLOW,
                 {.Outline = 0.7});
}

/// Stands on the origin, 0.95 tall with its crest.
void DrawPenguin(Canvas& canvas, const Pose& pose) {
    // Crest and tail come before the body, which hides their roots.
    for (const double degrees : {165, 140, 115})
        canvas.Flat(PointedLeaf(0.24, 0.07).Turned(degrees).Moved({-0.06, 0.74}), YELLOW.Base, 0.6);
    canvas.Paint(PointedLeaf(0.22, 0.14).Turned(175).Moved({-0.2, 0.12}), COAT, {.Gloss = false});
    const Shape body = Blob({{0.03, 0.84},
                             {0.22, 0.72},
                             {0.26, 0.48},
                             {0.31, 0.2},
                             {0.18, 0.02},
                             {-0.16, 0.02},
                             {-0.3, 0.22},
                             {-0.22, 0.52},
                             {-0.17, 0.74}});
    canvas.Paint(body, COAT, {.Depth = 0.07});
    // The belly reaches past the body's right edge, so it is clipped to the body.
    canvas.Inside(body, [&] {
        canvas.Paint(Ellipse({0.14, 0.24}, {0.21, 0.32}), WHITE, {.Outline = 0, .Gloss = false});
    });
    for (const double x : {0.1, -0.08})
        canvas.Paint(Ellipse({x + 0.06, 0.01}, {0.12, 0.045}), ORANGE, {.Outline = 0.7});
    // The outline crosses itself near the middle, which makes the two wings of a bow tie.
    canvas.Flat(Polygon({{0.03, 0.46}, {0.25, 0.33}, {0.25, 0.45}, {0.03, 0.32}}), RED.Base, 0.5);
    DrawEyePair(canvas, {.At = {0.02, 0.67}, .Radii = {0.09, 0.1}, .Skin = COAT.Highlight, .Outline = 0.55}, 0.16,
                pose.Eyes);
    DrawBeak(canvas, pose.Gape);
    // Painted last, so the flipper passes over the body at any angle. 0 degrees points right and
    // 90 up.
    canvas.Paint(PointedLeaf(0.36, 0.14).Turned(pose.Flipper).Moved({-0.13, 0.34}), COAT, {.Outline = 0.8});
}

/// A fire extinguisher, with its nose at the origin and its horn to the left.
void DrawRocket(Canvas& canvas, double flame) {
    // A flame of length 0 is left out altogether. Otherwise it points left from -1.28, so 0.3 puts
    // its tip at -1.58, and the horn painted next covers its root.
    if (flame > 0) {
        canvas.Flat(PointedLeaf(flame, 0.24).Turned(180).Moved({-1.28, 0}), ORANGE.Base, 0.6);
        canvas.Fill(PointedLeaf(0.65 * flame, 0.13).Turned(180).Moved({-1.28, 0}), YELLOW.Highlight);
    }
    canvas.Paint(Polygon({{-1.05, 0.07}, {-1.32, 0.16}, {-1.32, -0.16}, {-1.05, -0.07}}), STEEL);
    canvas.Paint(Polygon({{-0.7, -0.15}, {-1.1, -0.35}, {-1.0, -0.1}}), YELLOW, {.Gloss = false});
    const Shape tank = Tube({{{-0.92, 0}, 0.21}, {{0.04, 0}, 0.22}});
    canvas.Paint(tank, RED);
    canvas.Inside(tank, [&] {
        // The band is 0.6 high but the tank only about 0.44, so the clip gives the band the tank's
        // rounded edge.
        canvas.Paint(RoundedBox({0.2, 0}, {0.34, 0.6}, 0.05), STEEL, {.Outline = 0.7});
        canvas.Flat(RoundedBox({-0.42, -0.05}, {0.42, 0.17}, 0.04), CREAM.Base, 0.5);
        canvas.Fill(Lettering("RUDE", 0.135).Moved({-0.42, -0.098}), INK);
    });
}

} // namespace

void DrawPenguinFrame(Canvas& canvas, int frame) {
    using enum Cuts::PenguinPose;
    const Pose& pose = POSES[frame];
    const auto shown = Cuts::PenguinPose(frame);
    canvas.SetOutline(0.04);
    if (shown == Impact) canvas.Flat(Star({0.06, 0}, 0.25, 0.15, 8).Scaled({0.95, 1.5}), YELLOW.Base, 0.6);
    // The comparison relies on Impact following every pose that still has the rocket. On impact
    // the rocket is squashed to 0.7 of its length; scaling about the origin keeps the nose in
    // place.
    if (shown <= Impact)
        canvas.Placed({.Scale = shown == Impact ? Point(0.7, 1.1) : Point(1)}, [&] { DrawRocket(canvas, pose.Flame); });
    canvas.Placed(pose.Seat, [&] { DrawPenguin(canvas, pose); });
    if (shown == Offended) {
        canvas.Flat(Lettering("#!", 0.42).Turned(-14).Moved({0.68, 1.02}), RED.Base, 0.7);
        // Three puffs at 0, 90 and 180 degrees form a small cloud of steam just above the head.
        DrawPuffs(canvas, PuffsAlong({0.04, 1.06}, {0.1, 0.08}, 0, 180, 3, 0.085), WHITE);
    }
}

} // namespace Brindax::Bake
