/*
 * Draws a masked fighter in eight poses, and the six laser effects that go with it, as shapes on a
 * Canvas. A frame number picks a row of the pose table, from which the neck and shoulder are
 * worked out, and the body is then painted from back to front, each part covering the joins of
 * those before it. The head and the held weapons are drawn about their own origins and set in
 * place by the canvas. The effects have their own frame numbers and share the neon colours.
 */
#include <array>

#include "bake/weapons/Features.h"
#include "bake/weapons/WeaponRigs.h"
#include "presentation/WeaponSheetCuts.h"

namespace Brindax::Bake {
namespace {

using namespace Palette;

constexpr Tones SKIN{Rgb(0x8ff26a), Rgb(0x3fb85c), Rgb(0xe8ffc9)};
constexpr Tones SUIT{Rgb(0x6558d6), Rgb(0x40349b), Rgb(0xb9b0ff)};
constexpr Color LASER = Rgb(0x6dff4a);
constexpr Color LASER_CORE = Rgb(0xf2ffdf);

// Both points are in the frame's coordinates, not relative to the shoulder, so an arm stretches if
// the head moves and these do not.
struct Arm {
    Point Elbow;
    Point Hand;
    /// Where the weapon in the hand points.
    double Degrees;
};

// The neck and shoulder are not stored: they follow from the head's place and tilt. Changing
// either also moves the scarf, the top of the body and the roots of both arms.
struct Pose {
    Point Hip;
    Point Head;
    // Positive tips the head to the left, negative to the right.
    double HeadDegrees;
    Point BackFoot;
    Point FrontFoot;
    Arm Gun;
    Arm Blade;
    /// How wide the eyes are open, from 0 to 1.
    double Stare;
    /// A grin above 0, a gasp below.
    double Grin;
};

/// While it charges and fires, the gun's muzzle is at (0.75, 1.15), where the game starts the beam.
constexpr std::array<Pose, 8> POSES{{
    {{-0.04, 0.36},
     {0.02, 0.95},
     8,
     {-0.16, 0},
     {0.12, 0},
     {{0.2, 0.5}, {0.32, 0.44}, -40},
     {{-0.22, 0.5}, {-0.24, 0.38}, 215},
     0.6,
     0.1},
    {{-0.1, 0.22},
     {0.1, 0.74},
     -14,
     {-0.34, 0},
     {0.2, 0},
     {{0.24, 0.36}, {0.38, 0.36}, -10},
     {{-0.24, 0.46}, {-0.34, 0.32}, 200},
     0.5,
     0.5},
    {{0.04, 0.44},
     {-0.02, 1.02},
     20,
     {-0.2, 0.02},
     {0.26, 0.26},
     {{-0.16, 0.64}, {-0.3, 0.54}, 215},
     {{0.3, 0.76}, {0.48, 0.98}, 68},
     0.9,
     1},
    {{-0.1, 0.36},
     {-0.1, 0.94},
     6,
     {-0.32, 0},
     {0.18, 0},
     {{0.24, 0.76}, {0.38, 1.05}, 0},
     {{-0.3, 0.54}, {-0.38, 0.44}, 200},
     0.45,
     0.4},
    {{-0.1, 0.33},
     {-0.16, 0.9},
     14,
     {-0.38, 0},
     {0.22, 0},
     {{0.18, 0.78}, {0.38, 1.05}, 0},
     {{-0.3, 0.56}, {-0.42, 0.54}, 205},
     1,
     1},
    {{-0.02, 0.32},
     {-0.28, 0.84},
     30,
     {-0.08, 0},
     {0.36, 0.18},
     {{0.14, 0.72}, {0.26, 0.98}, 62},
     {{-0.34, 0.42}, {-0.5, 0.4}, 195},
     1.25,
     -1},
    {{0.04, 0.38},
     {-0.04, 0.96},
     14,
     {0.1, 0},
     {-0.06, 0},
     {{0.3, 0.54}, {0.46, 0.66}, 88},
     {{-0.26, 0.54}, {-0.1, 0.42}, 220},
     0.3,
     0.8},
    {{0, 0.34},
     {0.02, 0.9},
     0,
     {-0.08, 0},
     {0.08, 0},
     {{0.2, 0.5}, {0.22, 0.4}, -62},
     {{-0.22, 0.52}, {-0.22, 0.4}, 235},
     0.7,
     0.3},
}};

// The second eye is the first mirrored in x, so the pair is symmetric about x = 0 until a caller
// moves it. The stare scales only the leaf's second measure: 0.5 gives 0.085.
Shape AlmondEyes(double stare) {
    const Shape eye = PointedLeaf(0.24, 0.17 * stare).Turned(28);
    return eye.Moved({0.03, 0}) + eye.Scaled({-1, 1}).Moved({-0.03, 0});
}

void DrawHead(Canvas& canvas, const Pose& pose) {
    for (const double side : {-1, 1}) {
        // The -0.06 is not multiplied by `side`, so both feelers lean the same way, with their
        // tips at x = -0.23 and 0.11. They are drawn before the skull, which hides their roots.
        const Point tip(0.17 * side - 0.06, 0.42);
        canvas.Cord(Curve({{0.08 * side, 0.24}, {0.1 * side, 0.35}, tip}), 0.025, SKIN.Base, 0.7);
        canvas.Paint(Circle(tip, 0.042), PINK, {.Outline = 0.7});
    }
    const Shape skull = Blob(
        {{0, 0.29}, {0.26, 0.2}, {0.31, 0}, {0.18, -0.19}, {0.05, -0.27}, {-0.12, -0.19}, {-0.31, 0}, {-0.26, 0.21}});
    canvas.Paint(skull, SKIN, {.Depth = 0.07});
    // The eyes, the mouth and the chin all sit a little right of the middle, which turns the face
    // that way; shift them together.
    canvas.Fill(AlmondEyes(pose.Stare).Moved({0.04, -0.05}), INK);
    for (const double x : {-0.1, 0.15}) canvas.Fill(Ellipse({x, 0.01}, {0.028, 0.008 + 0.02 * pose.Stare}), PAPER);
    // Only the sign counts here: any negative grin gives the same open mouth.
    if (pose.Grin < 0) return canvas.Fill(Ellipse({0.04, -0.16}, {0.04, 0.05}), MOUTH);
    // The doubled points are the corners of the mouth. Only the lower lip follows the grin: at 1
    // it hangs at -0.2, and at 0 it lies at -0.15, just under the upper lip.
    const Shape grin = Blob({{-0.04, -0.13},
                             {-0.04, -0.13},
                             {0.05, -0.145},
                             {0.14, -0.11},
                             {0.14, -0.11},
                             {0.05, -0.15 - 0.05 * pose.Grin}});
    canvas.Flat(grin, PAPER, 0.35);
}

// The origin is the grip and the barrel points along x, so the arm's angle is also the direction
// of fire.
void DrawGun(Canvas& canvas) {
    canvas.Paint(Tube({{{0, -0.03}, 0.03}, {{0.03, 0.1}, 0.035}}), CHARCOAL, {.Outline = 0.8});
    canvas.Cord(Line({{0.15, 0.1}, {0.33, 0.1}}), 0.04, STEEL.Base, 0.8);
    canvas.Paint(Ellipse({0.06, 0.11}, {0.135, 0.085}), PINK, {.Outline = 0.8});
    canvas.Flat(Ellipse({0.24, 0.1}, {0.018, 0.07}), YELLOW.Base, 0.6);
    // Poses 3 and 4 hold the gun level at (0.38, 1.05), which puts this ball's centre at (0.72,
    // 1.15). Moving it here means moving those hands too, or the beam no longer meets the muzzle.
    canvas.Paint(Circle({0.34, 0.1}, 0.04), SLIME, {.Outline = 0.7});
}

// Like the gun, it has its grip at the origin and points along x. The doubled point is the sharp
// tip.
void DrawBlade(Canvas& canvas) {
    canvas.Paint(Blob({{0, 0.03}, {0.22, 0.03}, {0.42, 0.1}, {0.42, 0.1}, {0.26, -0.07}, {0, -0.04}}), WATER,
                 {.Outline = 0.7});
    canvas.Flat(RoundedBox({0.06, 0}, {0.035, 0.17}, 0.015), YELLOW.Base, 0.6);
}

// The weapon goes over the sleeve and the hand over the weapon, so that the fist closes around the
// grip.
void DrawArm(Canvas& canvas, Point shoulder, const Arm& arm, void (*drawWeapon)(Canvas&)) {
    canvas.Cord(Curve({shoulder, arm.Elbow, arm.Hand}), 0.06, SUIT.Base, 0.85);
    canvas.Placed({.At = arm.Hand, .Degrees = arm.Degrees}, [&] { drawWeapon(canvas); });
    canvas.Paint(Circle(arm.Hand, 0.05), SKIN, {.Outline = 0.7});
}

void DrawLeg(Canvas& canvas, Point hip, Point foot) {
    const Point ankle = foot + Point(0, 0.08);
    // The knee is halfway between hip and ankle, pushed forward so that the leg bends. In pose 0
    // the front leg's middle is (0.04, 0.22) and its knee (0.1, 0.24).
    const Point knee = (hip + ankle) / 2.0 + Point(0.06, 0.02);
    canvas.Cord(Curve({hip, knee, ankle}), 0.07, SUIT.Base, 0.85);
    canvas.Paint(Tube({{foot + Point(0, 0.075), 0.05}, {foot + Point(0.13, 0.05), 0.022}}), STEEL, {.Outline = 0.8});
}

/// Strokes `line` as light: a faint halo, the colour, and a white-hot core.
void DrawNeon(Canvas& canvas, const Shape& line, double width) {
    // The widest stroke goes first, and each narrower one leaves a rim of the last. A width of
    // 0.05 gives strokes of 0.11, 0.065, 0.05 and 0.02.
    canvas.Stroke(line, 2.2 * width, LASER.WithAlpha(0.25));
    canvas.Stroke(line, 1.3 * width, SKIN.Shadow);
    canvas.Stroke(line, width, LASER);
    canvas.Stroke(line, 0.4 * width, LASER_CORE);
}

/// Serves as the shimmer of the cloak and as the sight on the victim.
void DrawRift(Canvas& canvas) {
    // One quarter, an arc and a tick, is turned four times. The arcs leave gaps of 36 degrees,
    // from 72 to 108 for example, with a tick in the middle of each. Gathering them in one shape
    // lets the neon layers run across all the pieces.
    Shape sight;
    for (const double degrees : {0, 90, 180, 270})
        sight += (Arc({0, 0}, Point(0.76), 18, 72) + Line({{0.56, 0}, {0.88, 0}})).Turned(degrees);
    canvas.Glow({0, 0}, 0.8, LASER.WithAlpha(0.3));
    DrawNeon(canvas, sight, 0.085);
}

void DrawPanel(Canvas& canvas) {
    const Shape poster = RoundedBox({0, 0.04}, {1.6, 1.76}, 0.12);
    canvas.Fill(poster, Rgb(0x0d3b2c).WithAlpha(0.8));
    // The lines run from y = -0.77 to 0.44, which leaves the title clear above them, and stop
    // short of the poster's sides at 0.8.
    for (int line = -7; line <= 4; ++line)
        canvas.Stroke(Line({{-0.76, 0.11 * line}, {0.76, 0.11 * line}}), 0.02, LASER.WithAlpha(0.2));
    DrawNeon(canvas, poster, 0.05);
    canvas.Fill(Lettering("WANTED", 0.33).Moved({0, 0.6}), LASER_CORE);
    canvas.Fill(Lettering("(not much)", 0.2).Moved({0, -0.75}), LASER);
}

void DrawSlash(Canvas& canvas) {
    // Runs along the outer edge and back along the inner one; the two doubled points are the sharp
    // ends of the crescent.
    const Shape sweep = Blob(
        {{-0.7, -0.85}, {-0.7, -0.85}, {0.2, -0.6}, {0.62, 0.1}, {0.3, 0.9}, {0.3, 0.9}, {0.28, 0.15}, {-0.05, -0.45}});
    canvas.Silhouette(sweep, 1.6, LASER.WithAlpha(0.4));
    canvas.Silhouette(sweep, 0.6, LASER);
    canvas.Fill(sweep, LASER_CORE);
}

/// The game stretches it from muzzle to victim.
void DrawBeam(Canvas& canvas) {
    // All three bands have the full length, so the core reaches both ends however far the beam is
    // stretched.
    constexpr double LENGTH = 1.97;
    canvas.Fill(RoundedBox({0, 0}, {LENGTH, 0.46}, 0.05), LASER.WithAlpha(0.3));
    canvas.Fill(RoundedBox({0, 0}, {LENGTH, 0.28}, 0.03), LASER);
    canvas.Fill(RoundedBox({0, 0}, {LENGTH, 0.12}, 0.01), LASER_CORE);
}

void DrawFlare(Canvas& canvas) {
    canvas.Glow({0, 0}, 0.97, LASER);
    canvas.Silhouette(Star({0, 0}, 0.86, 0.36, 8), 0.5, SKIN.Shadow);
    canvas.Fill(Star({0, 0}, 0.84, 0.35, 8), LASER);
    // Eight tips are 45 degrees apart, so half of that puts the small star's tips in the notches
    // of the large one.
    canvas.Fill(Star({0, 0}, 0.56, 0.28, 8).Turned(22.5), LASER_CORE);
}

void DrawFloatingEyes(Canvas& canvas) {
    // Scaling is about the origin and so comes before the move; the other way round, the shift of
    // -0.1 would grow to -0.34.
    const Shape eyes = AlmondEyes(0.8).Scaled(Point(3.4)).Moved({0, -0.1});
    canvas.Glow({0, 0}, 0.97, LASER.WithAlpha(0.5));
    canvas.Flat(eyes, LASER, 1.4);
    for (const double x : {-0.42, 0.42}) canvas.Fill(Ellipse({x, 0.07}, {0.06, 0.17}), INK);
}

} // namespace

void DrawAssassinFrame(Canvas& canvas, int frame) {
    // `frame` must be from 0 to 7, as it indexes the table directly.
    const Pose& pose = POSES[frame];
    // The offset turns with the head, so the neck stays under the chin. In pose 0, at 8 degrees,
    // it lands at about (0.08, 0.68).
    const Point neck = pose.Head + Rotate({0.02, -0.28}, pose.HeadDegrees);
    const Point shoulder = neck - Point(0, 0.06);
    const double flutter = 0.06 * Scatter(frame);
    canvas.SetOutline(0.036);

    // The scarf's tail is painted first, so it trails behind everything. The flutter enters two
    // joints with opposite signs, which bends the tail into a wave.
    canvas.Paint(Tube({{neck, 0.04},
                       {neck + Point(-0.22, flutter), 0.055},
                       {neck + Point(-0.38, 0.04 - flutter), 0.05},
                       {neck + Point(-0.54, 0.08), 0.01}}),
                 RED, {.Outline = 0.8, .Depth = 0.03, .Gloss = false});
    // The gun arm goes behind the legs and body, and the blade arm comes last, in front of them.
    DrawArm(canvas, shoulder, pose.Gun, DrawGun);
    DrawLeg(canvas, pose.Hip, pose.BackFoot);
    DrawLeg(canvas, pose.Hip, pose.FrontFoot);
    // Covers the tops of both legs and the root of the gun arm, so it has to follow them.
    canvas.Paint(Tube({{pose.Hip, 0.08}, {shoulder - Point(0, 0.03), 0.125}}), SUIT);
    canvas.Flat(RoundedBox(pose.Hip + Point(0, 0.02), {0.17, 0.04}, 0.015), YELLOW.Base, 0.6);
    canvas.Paint(Ellipse(neck, {0.14, 0.055}), RED, {.Outline = 0.8});
    canvas.Placed({.At = pose.Head, .Degrees = pose.HeadDegrees}, [&] { DrawHead(canvas, pose); });
    DrawArm(canvas, shoulder - Point(0.04, 0.03), pose.Blade, DrawBlade);
    // The cast means that the rows of the pose table must keep the order of this enum. The puffs
    // have fixed places and do not follow the gun if that pose changes.
    if (Cuts::AssassinPose(frame) == Cuts::AssassinPose::Smug)
        DrawPuffs(canvas, {{{0.4, 1.14}, 0.03}, {{0.48, 1.24}, 0.05}, {{0.6, 1.35}, 0.075}}, WHITE);
}

void DrawAssassinEffect(Canvas& canvas, int frame) {
    // The position is the frame number, from 0 for the rift to 5 for the floating eyes, so
    // reordering the list changes which picture each frame gets.
    constexpr std::array EFFECTS{DrawRift, DrawPanel, DrawSlash, DrawBeam, DrawFlare, DrawFloatingEyes};
    EFFECTS[frame](canvas);
}

} // namespace Brindax::Bake
