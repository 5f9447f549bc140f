/*
 * Draws the Grub, a chain of segments with three legs, two arms and a separate head. DrawGrub
 * layers the parts from back to front, and DrawHead works in the head's own space, entered through
 * body.Head(). The pose bends the body, moves the legs and may replace the default glare and
 * scowl.
 */
#include <algorithm>

#include "bake/fighters/Fighter.h"

namespace Brindax::Bake {
namespace {

using namespace Palette;

constexpr Tones HIDE{Rgb(0xffa333), Rgb(0xe8691f), Rgb(0xffe2a6)};
constexpr Tones HEAD{Rgb(0xff8130), Rgb(0xd44e22), Rgb(0xffcf96)};
constexpr Tones LIMB{Rgb(0xc2562b), Rgb(0x8f352d), Rgb(0xd9824f)};
constexpr Color LID = Rgb(0xffb866);
constexpr Color BELLY = Rgb(0xffe09a);

const Gaze GLARE{.Look = {0.55, -0.15}, .Lid = 0.24, .Frown = 22, .Pupil = 0.44};
constexpr Mouth SCOWL{.Smile = -0.9, .Width = 0.85};
constexpr std::array SEGMENTS{0.03, 0.2, 0.37, 0.55, 0.74};

void DrawLegs(Canvas& canvas, const Body& body, const Pose& pose) {
    for (int i = 0; i < 3; ++i) {
        const double share = 0.15 + 0.165 * i;
        // Neighbouring legs are half a cycle apart, and one whole Stride brings each foot round
        // once.
        const Point swing = Polar(180.0 * i - 360 * pose.Stride);
        const Point hip = body.At(share, -0.72);
        Point foot = body.At(share, -1.12);
        // A low foot on the ground leaves the body's bend and steps along the floor. The maximum
        // flattens the lower half of its circle: at Stride 0.25 the first foot rests at 0.075
        // while the second is lifted to 0.115.
        if (pose.Grounded && foot.y < 0.1) foot = {hip.x + 0.035 * swing.x, 0.075 + 0.04 * std::max(0.0, swing.y)};
        canvas.Paint(body.Rested(Tube({{hip, 0.042}, {foot, 0.033}}) + Ellipse(foot + Point(0.022, 0), {0.055, 0.034})),
                     LIMB, {.Outline = 0.65, .Gloss = false});
    }
}

// Takes two passes. All silhouettes go down first, so that they form one heavy contour behind the
// body; painting each segment completely in turn would lay them over its neighbours.
void DrawSegments(Canvas& canvas, const Body& body) {
    constexpr double LENGTH = 0.82;
    for (const double share : SEGMENTS) {
        const Point root = body.At(share, 1);
        if (share < 0.5) canvas.Stroke(Line({root, root + Polar(body.Heading(share) + 95, 0.11)}), DETAIL_LINE);
        canvas.Silhouette(body.Segment(share, LENGTH));
    }
    const Shape belly = body.Stripe(0.1, 1, -0.85, 0.5);
    for (const double share : SEGMENTS) {
        const Shape segment = body.Segment(share, LENGTH);
        canvas.Paint(segment, HIDE, {.Outline = 0.5, .Depth = 0.055});
        // The belly stripe spans the body but is filled segment by segment, because the next
        // segment covers part of this one.
        canvas.Inside(segment, [&] { canvas.Fill(belly, BELLY); });
        canvas.Fill(Circle(body.At(share) - Polar(body.Heading(share), 0.5 * body.Radius(share)), 0.02), LIMB.Base);
    }
}

void DrawBrowedEye(Canvas& canvas, const Eye& eye, const Gaze& gaze) {
    DrawEye(canvas, eye, gaze);
    // An eye without a frown still gets a brow with a slant of 10 degrees.
    const double frown = gaze.Frown != 0 ? gaze.Frown : 10;
    // The brow sinks with the lid, from 1.1 radii above the eye's centre when Lid is 0 to 0.74 at
    // the glare's 0.24.
    const Point at = eye.At + Point(0, eye.Radii.y * (1.1 - 1.5 * gaze.Lid));
    // NoseSide enters twice, so it mirrors x and leaves y alone. For 1 and -1 alike, `half` points
    // toward the nose and, with a positive frown, downward.
    const Point half = Polar(-frown * eye.NoseSide, 1.05 * eye.Radii.x) * eye.NoseSide;
    canvas.Fill(Tube({{at - half, 0.026}, {at + Point(0, 0.012), 0.04}, {at + half, 0.034}}), INK);
}

// A negative `toward` mirrors the jaw. Turning comes before scaling, so a mirrored jaw also swings
// the opposite way as `gape` grows.
void DrawMandible(Canvas& canvas, Point root, double toward, double gape) {
    const Shape jaw =
        Tube({{{0, 0}, 0.036}, {{-0.012, -0.065}, 0.042}, {{0.03, -0.13}, 0.026}, {{0.1, -0.155}, 0.004}});
    canvas.Paint(jaw.Turned(-38 * gape).Scaled({toward, 1}).Moved(root), CREAM, {.Outline = 0.5, .Gloss = false});
}

void DrawHead(Canvas& canvas, const Pose& pose) {
    for (const Points& feeler : {Stalk(pose, {-0.09, 0.24}, 115, 0.15), Stalk(pose, {0.1, 0.24}, 72, 0.15)})
        canvas.Flat(Tube({{feeler[0], 0.014}, {feeler[1], 0.008}, {feeler[2], 0.008}}) + Circle(feeler[2], 0.028),
                    LIMB.Base, 0.6);
    canvas.Paint(Blob({{0, 0.28},
                       {0.22, 0.21},
                       {0.325, -0.03},
                       {0.28, -0.21},
                       {0.04, -0.285},
                       {-0.23, -0.21},
                       {-0.3, 0},
                       {-0.21, 0.21}}),
                 HEAD, {.Outline = 0.95, .Depth = 0.065});

    // A face without eyes or lips of its own falls back to the Grub's usual ones.
    const Gaze gaze = pose.Face.Eyes.value_or(GLARE);
    const Mouth mouth = pose.Face.Lips.value_or(SCOWL);
    DrawMouth(canvas, {0.08, -0.15}, 0.27, mouth, Teeth::Row);
    DrawMandible(canvas, {-0.125, -0.2}, 1, mouth.Open);
    DrawMandible(canvas, {0.275, -0.19}, -0.85, 0.6 * mouth.Open);
    DrawBrowedEye(canvas, {.At = {0.2, 0.075}, .Radii = {0.098, 0.115}, .Skin = LID, .NoseSide = -1, .Outline = 0.55},
                  gaze);
    DrawBrowedEye(canvas, {.At = {-0.03, 0.07}, .Radii = {0.118, 0.125}, .Skin = LID, .Outline = 0.55}, gaze);
}

void DrawGrub(Canvas& canvas, const Body& body, const Pose& pose) {
    DrawArm(canvas, body, pose, Side::Far, LIMB);
    DrawSegments(canvas, body);
    DrawLegs(canvas, body, pose);
    DrawUnderpants(canvas, body, pose);
    DrawArm(canvas, body, pose, Side::Near, LIMB);
    canvas.Placed(body.Head(), [&] { DrawHead(canvas, pose); });
}

} // namespace

// The extern declaration in Fighter.h gives this constant external linkage; a const at namespace
// scope would otherwise be private to its source file.
const Fighter GRUB{{.Radii = {0.125, 0.22, 0.275, 0.27, 0.25}, .TailCock = 0.18}, DrawGrub};

} // namespace Brindax::Bake
