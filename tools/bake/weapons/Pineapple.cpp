/*
 * Draws a pineapple that loses its temper, tumbles through the air and bursts. DrawPineappleFrame
 * splits the frame number into three runs: 0 to 4 take a pose from TANTRUM, 5 to 15 compute one in
 * Tumbling, and 16 to 23 go to DrawBurst as stages 0 to 7. The first two share DrawPineapple,
 * which paints crown, rind and face in that order under one tilt and stretch.
 */
#include <array>

#include "bake/weapons/Features.h"
#include "bake/weapons/WeaponRigs.h"

namespace Brindax::Bake {
namespace {

using namespace Palette;

struct Pose {
    double Degrees = 0;
    /// Taller and thinner above 1.
    double Stretch = 1;
    /// How red in the face it is, from 0 to 1.
    double Fury = 0;
    /// How wide the mouth is open. At 0 the teeth are gritted.
    double Shout = 0;
    EyeState Eyes = EyeState::Open;
};

constexpr std::array<Pose, 5> TANTRUM{{
    {},
    {.Degrees = 8, .Stretch = 0.88, .Fury = 0.3, .Eyes = EyeState::Squeezed},
    {.Degrees = 12, .Stretch = 0.82, .Fury = 0.7, .Eyes = EyeState::Squeezed},
    {.Degrees = 4, .Stretch = 1.03, .Fury = 1, .Shout = 1},
    {.Degrees = -8, .Fury = 0.8, .Shout = 0.8},
}};
// Changing this or the length of TANTRUM shifts the frames at which the burst begins.
constexpr int TUMBLE_FRAMES = 11;

// One clockwise turn in 11 steps of about 32.7 degrees. Step 11 would equal step 0, so the run can
// loop without a jump.
Pose Tumbling(int step) {
    const double turn = 360.0 * step / TUMBLE_FRAMES;
    // The cosine of twice the turn makes the temper swell two times per turn. Step 0 gives a shout
    // of 1 and a fury of 0.8; step 3 gives about 0.31 and 0.21. The shout stays above 0, so the
    // teeth are never gritted in flight.
    const double rant = Polar(2 * turn).x;
    return {.Degrees = -30 - turn, .Stretch = 0.98, .Fury = 0.5 + 0.3 * rant, .Shout = 0.65 + 0.35 * rant};
}

void DrawCrown(Canvas& canvas, double fury) {
    // From the outer leaves to the middle one, which ends up in front. Fury spreads the fan: the
    // outer leaves lean 50 degrees from upright when calm and 62 at full fury.
    for (const double fan : {2, -2, 1, -1, 0})
        canvas.Paint(
            PointedLeaf(0.255 - 0.008 * fan * fan, 0.105).Turned(90 + fan * (25 + 6 * fury)).Moved({-0.02 * fan, 0.08}),
            TonesOf(Rgb(0x4fd03c)), {.Outline = 0.8, .Gloss = false});
}

void DrawRind(Canvas& canvas, const Tones& rind) {
    const Shape body = Blob({{0, 0.145},
                             {0.18, 0.07},
                             {0.235, -0.1},
                             {0.17, -0.27},
                             {0, -0.32},
                             {-0.17, -0.27},
                             {-0.235, -0.1},
                             {-0.18, 0.07}});
    canvas.Paint(body, rind, {.Depth = 0.06});
    // The grooves are longer than the body is wide, and the clip trims them to its outline. Seven
    // each way, at 42 degrees either side of level, cross into diamonds.
    canvas.Inside(body, [&] {
        for (const double degrees : {-42, 42})
            for (int groove = -3; groove <= 3; ++groove)
                canvas.Stroke(Line({{-0.5, 0.11 * groove}, {0.5, 0.11 * groove}}).Turned(degrees), 0.014,
                              WOOD.Shadow.WithAlpha(0.5));
    });
}

void DrawFace(Canvas& canvas, const Pose& pose) {
    constexpr Point MOUTH_AT{0.025, -0.195};
    if (pose.Shout > 0) {
        // The width is fixed and only the height grows, from just over 0.03 to 0.09 at a full
        // shout.
        DrawShout(canvas, MOUTH_AT, {0.125, 0.03 + 0.06 * pose.Shout});
    } else {
        canvas.Flat(RoundedBox(MOUTH_AT, {0.23, 0.085}, 0.035), PAPER, 0.7);
        for (const double x : {-0.06, 0.0, 0.06}) canvas.Stroke(Line({{x, -0.04}, {x, 0.04}}).Moved(MOUTH_AT), 0.012);
    }
    DrawEyePair(canvas, {.At = {-0.06, -0.035}, .Radii = {0.08, 0.085}, .Skin = ORANGE.Base}, 0.175,
                {.State = pose.Eyes, .Look = {0.3, -0.3}, .Lid = 0.2, .Frown = 28, .Pupil = 0.45 - 0.12 * pose.Shout});
    // A single brow, dipping between the eyes. It comes after them so that it lies across their
    // tops.
    canvas.Stroke(Line({{-0.16, 0.08}, {0.03, -0.015}, {0.2, 0.07}}), 0.042);
}

void DrawPineapple(Canvas& canvas, const Pose& pose) {
    // Even at full fury the rind goes only halfway to red, and the highlight stays yellow.
    const double flush = 0.5 * pose.Fury;
    canvas.SetOutline(0.026);
    // The two factors are reciprocal, so the area stays the same: a stretch of 0.82 makes it about
    // 1.22 times as wide.
    canvas.Placed({.Degrees = pose.Degrees, .Scale = {1 / pose.Stretch, pose.Stretch}}, [&] {
        DrawCrown(canvas, pose.Fury);
        DrawRind(canvas, {Mix(YELLOW.Base, RED.Base, flush), Mix(YELLOW.Shadow, RED.Shadow, flush), YELLOW.Highlight});
        DrawFace(canvas, pose);
    });
}

} // namespace

void DrawPineappleFrame(Canvas& canvas, int frame) {
    // The cast keeps the subtraction signed. Frame 2 must give -3 here, and with the unsigned size
    // it would wrap to a huge number.
    const int tumble = frame - int(TANTRUM.size());
    if (tumble >= TUMBLE_FRAMES) return DrawBurst(canvas, tumble - TUMBLE_FRAMES);
    DrawPineapple(canvas, tumble < 0 ? TANTRUM[frame] : Tumbling(tumble));
}

} // namespace Brindax::Bake
