/*
 * Draws a ringed glove with a furry cuff through the six poses of a slap. A frame number from 0 to
 * 5 picks a row of SLAP, whose flags add a star, streaks or a glint around the hand. The parts of
 * the glove are drawn upright and then bent by Posed, and what belongs on a finger goes through
 * OnFinger first, so that rings and gems follow it. The cuff isn't bent, as the bend fades to
 * nothing at the wrist.
 */
#include <array>

#include "bake/weapons/Features.h"
#include "bake/weapons/WeaponRigs.h"

namespace Brindax::Bake {
namespace {

using namespace Palette;

struct Pose {
    /// How far the fingertips trail to the left, or whip to the right.
    double Bend = 0;
    /// Degrees between neighbouring fingers.
    double Spread = 14;
    double Width = 1;
    /// How much the palm smarts, from 0 to 1.
    double Sting = 0;
    bool Swoosh = false;
    bool Smack = false;
    bool Glint = false;
};

constexpr std::array<Pose, 6> SLAP{{
    {.Bend = -0.08, .Spread = 8, .Width = 0.92},
    {.Bend = -0.24, .Spread = 15, .Glint = true},
    {.Bend = -0.2, .Spread = 5, .Width = 0.8, .Swoosh = true},
    {.Bend = 0.1, .Spread = 20, .Width = 1.1, .Sting = 0.4, .Smack = true},
    {.Bend = 0.26, .Spread = 12, .Sting = 1},
    {.Bend = 0.07, .Spread = 17, .Width = 1.08, .Glint = true},
}};

struct Finger {
    Point Root;
    /// Its place in the fan, from -1 on the left to 1.
    double Fan;
    double Length;
    Tones Gem;
};

// The middle finger is the longest and starts highest. The thumb isn't listed, since it is part of
// the palm in DrawGlove and ignores Spread.
constexpr std::array<Finger, 3> FINGERS{
    {{{-0.21, 0.85}, -1, 0.48, MINT}, {{0, 0.9}, 0, 0.58, RED}, {{0.21, 0.87}, 1, 0.52, BLUE}}};

Shape Posed(const Shape& shape, const Pose& pose) {
    // The shift grows with the square of the height, so the wrist stays put while the fingertips
    // whip. At a bend of -0.24 the middle fingertip, about 1.48 up, moves some 0.32 to the left.
    return shape.Warped(
        [&](Point point) { return Point(point.x * pose.Width + 0.6 * pose.Bend * point.y * point.y, point.y); });
}

/// Puts a shape that is drawn upward from the origin on `finger`.
Shape OnFinger(const Shape& shape, const Finger& finger, const Pose& pose) {
    // Fan and move come before the bend, because the bend depends on the final height in the hand.
    // Positive angles turn left, hence the minus sign for a finger on the right.
    return Posed(shape.Turned(-finger.Fan * pose.Spread).Moved(finger.Root), pose);
}

void DrawGlove(Canvas& canvas, const Pose& pose) {
    const Shape palm =
        Blob({{-0.17, 0.2}, {-0.34, 0.55}, {-0.31, 0.92}, {0, 1}, {0.32, 0.92}, {0.34, 0.52}, {0.17, 0.2}});
    // Palm, thumb and fingers are merged before painting, so one outline runs round the whole
    // glove and none crosses it where a finger begins.
    Shape glove = Posed(palm + Tube({{{0.2, 0.5}, 0.14}, {{0.42, 0.6}, 0.11}, {{0.54, 0.78}, 0.12}}), pose);
    for (const Finger& finger : FINGERS)
        glove +=
            OnFinger(Tube({{{0, 0}, 0.1}, {{0, finger.Length / 2}, 0.105}, {{0, finger.Length}, 0.125}}), finger, pose);
    canvas.Paint(glove, WHITE, {.Depth = 0.08, .Gloss = false});
    // The glow moves sideways with the bend and stays inside the glove. With a sting of 0 it is
    // fully transparent.
    canvas.Inside(glove, [&] { canvas.Glow({0.5 * pose.Bend, 0.8}, 0.6, RED.Base.WithAlpha(0.7 * pose.Sting)); });
    for (const double x : {-0.14, 0.0, 0.14}) canvas.Stroke(Posed(Line({{0.7 * x, 0.52}, {x, 0.76}}), pose), 0.035);

    for (const Finger& finger : FINGERS) {
        canvas.Paint(OnFinger(RoundedBox({0, 0.19}, {0.23, 0.12}, 0.04), finger, pose), YELLOW, {.Outline = 0.6});
        canvas.Paint(OnFinger(Star({0, 0.19}, 0.085, 0.07, 3), finger, pose), finger.Gem, {.Outline = 0.45});
    }
}

void DrawCuff(Canvas& canvas) {
    canvas.Paint(RoundedBox({0, 0.1}, {0.44, 0.28}, 0.07), VIOLET);
    // The arc from 180 to 360 degrees is the lower half of the ellipse, so the trim sags in the
    // middle like the near edge of a round cuff.
    const std::vector<Joint> fur = PuffsAlong({0, 0.33}, {0.24, 0.05}, 180, 360, 5, 0.095);
    DrawPuffs(canvas, fur, YELLOW);
    // Each tuft's own size nudges its spot up or down a little, so the spots don't line up
    // exactly.
    for (const Joint& tuft : fur)
        canvas.Fill(Circle(tuft.At + Point(0, 0.3 * (tuft.Radius - 0.09)), 0.03), WOOD.Shadow);
}

} // namespace

void DrawSlapFrame(Canvas& canvas, int frame) {
    const Pose& pose = SLAP[frame];
    // Star and streaks come before the glove and so lie behind it.
    if (pose.Smack) canvas.Paint(Star({0.2, 1}, 0.72, 0.48, 11), ORANGE, {.Outline = 0.7, .Gloss = false});
    if (pose.Swoosh)
        for (const double radius : {0.75, 1.0, 1.25})
            canvas.Cord(Arc({0, 0}, Point(radius), 100, 172 - 36 * radius), 0.04, WATER.Base, 0.4);
    DrawGlove(canvas, pose);
    // The cuff reaches up to 0.24 and must follow the glove to cover the palm's lower edge at 0.2.
    DrawCuff(canvas);
    // The glint follows the bend: its centre is at 0.18 for a bend of -0.24 and at 0.8 for 0.07.
    if (pose.Glint) canvas.Flat(Star({0.66 + 2 * pose.Bend, 1.25}, 0.17, 0.05, 4), YELLOW.Highlight, 0.4);
}

} // namespace Brindax::Bake
