/*
 * Draws a three-eyed violet creature in layers, back to front, and pairs that drawing with the
 * body's proportions to make a fighter. Body, head and feeler are first joined into one skin, so
 * that no outline parts them. The far arm and the spikes go beneath the skin, and the markings are
 * clipped to it. The head is then painted again in its own frame, over the underpants and the near
 * arm, and carries the face.
 */
#include "bake/fighters/Fighter.h"

namespace Brindax::Bake {
namespace {

using namespace Palette;

constexpr Tones EYEBALL{Rgb(0xf6ffb8), Rgb(0xc3dd6a), PAPER};
constexpr Color BELLY = Rgb(0xf7a8f0);
constexpr Color LID = Rgb(0xd3a6ff);
constexpr Finish SPIKE{.Outline = 0.55, .Gloss = false};

const Gaze STARE{.Look = {0.55, 0}, .Pupil = 0.46};
constexpr Mouth LEER{.Smile = 1, .Open = 0.26, .Smirk = 0.06};

// Two joints make a tube of a single capsule, here a cone: a length of 0.15 gives a base of radius
// 0.063 and a nearly sharp tip.
Shape Spike(Point root, double degrees, double length) {
    return Tube({{root, 0.42 * length}, {root + Polar(degrees, length), 0.004}});
}

void DrawSpikes(Canvas& canvas, const Body& body) {
    Shape spikes;
    for (const double share : {0.4, 0.74}) spikes += Spike(body.At(share, 0.95), body.Heading(share) + 98, 0.15);
    for (const double turn : {-100, -35, 30, 95}) {
        const double degrees = body.Heading(0) + 165 + turn;
        // The root is 0.065 out from `body.At(0)`, within the disc of radius 0.08 that the skin
        // has there, so the skin, painted later, hides it.
        spikes += Spike(body.At(0) + Polar(degrees, 0.065), degrees, 0.125);
    }
    canvas.Paint(body.Rested(spikes), SLIME, SPIKE);
}

void DrawMarkings(Canvas& canvas, const Body& body) {
    const Shape belly = body.Stripe(0.25, 0.95, -0.72, 0.5);
    canvas.Fill(belly, BELLY);
    canvas.Inside(belly, [&] {
        for (const double share : {0.36, 0.45, 0.53, 0.61, 0.7})
            canvas.Stroke(Curve({body.At(share, -0.1), body.At(share - 0.012, -0.6), body.At(share, -1.1)}), 0.018,
                          Mix(BELLY, VIOLET.Shadow, 0.55));
    });
    for (const auto [share, side, size] : {std::array{0.24, 0.15, 0.022}, {0.34, 0.35, 0.034}, {0.43, 0.1, 0.022}})
        canvas.Fill(Circle(body.At(share, side), size), SLIME.Base);
    canvas.Fill(Circle(body.At(0) + Point(-0.025, 0.03), 0.022), VIOLET.Highlight);
}

void DrawFace(Canvas& canvas, const Pose& pose) {
    const Gaze gaze = pose.Face.Eyes.value_or(STARE);
    DrawMouth(canvas, {0.06, -0.115}, 0.33, pose.Face.Lips.value_or(LEER), Teeth::Fangs);
    Eye eye{.At = {0.215, 0.06}, .Radii = {0.08, 0.095}, .Skin = LID, .NoseSide = -1, .White = EYEBALL, .Outline = 0.6};
    DrawEye(canvas, eye, gaze);
    // Lid colour, eyeball and outline carry over from the first eye.
    eye.At = {-0.105, 0.05};
    eye.Radii = {0.092, 0.1};
    eye.NoseSide = 1;
    DrawEye(canvas, eye, gaze);

    Gaze level = gaze;
    // The middle eye has no nose to one side, so a frown would only tilt its lid. Drawn last, it
    // overlaps the lower two.
    level.Frown = 0;
    eye.At = {0.06, 0.17};
    eye.Radii = {0.115, 0.13};
    DrawEye(canvas, eye, level);
}

void DrawZlarp(Canvas& canvas, const Body& body, const Pose& pose) {
    // These points are in the head's frame, so they join the skin through `OnHead`, and the tip is
    // drawn within `Placed(body.Head())`.
    const Points feeler = Stalk(pose, {-0.08, 0.24}, 112, 0.17);
    const Shape head = Blob({{0.04, 0.3},
                             {0.23, 0.2},
                             {0.305, -0.01},
                             {0.23, -0.2},
                             {0.02, -0.26},
                             {-0.2, -0.19},
                             {-0.3, 0.01},
                             {-0.2, 0.22}});
    const Shape skin =
        body.Outline() +
        body.Rested(Circle(body.At(0), 0.08) +
                    body.OnHead(head + Tube({{feeler[0], 0.035}, {feeler[1], 0.014}, {feeler[2], 0.012}})));

    DrawArm(canvas, body, pose, Side::Far, VIOLET);
    DrawSpikes(canvas, body);
    canvas.Paint(skin, VIOLET, {.Depth = 0.06, .Gloss = false});
    canvas.Inside(skin, [&] { DrawMarkings(canvas, body); });
    DrawUnderpants(canvas, body, pose);
    DrawArm(canvas, body, pose, Side::Near, VIOLET);
    canvas.Placed(body.Head(), [&] {
        canvas.Paint(head, VIOLET, {.Outline = 0.55, .Depth = 0.06});
        canvas.Paint(Circle(feeler[2], 0.045), SLIME, {.Outline = 0.7});
        DrawFace(canvas, pose);
    });
}

} // namespace

const Fighter ZLARP{{.Radii = {0.035, 0.125, 0.225, 0.205, 0.19}, .Neck = 0.95, .TailCock = 0.85, .TailLength = 1.4},
                    DrawZlarp};

} // namespace Brindax::Bake
