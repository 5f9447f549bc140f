/*
 * Draws a toad with a burning fuse on its back in the twelve frames of one hop. Each frame is a
 * row of HOP, and DrawToadFrame tilts and squashes the whole animal by it. The fuse goes behind
 * the body and the legs in front, the hind leg last. Knee, ankle and hand are blended between a
 * crouched and a stretched position, so the table needs just one number for each leg.
 */
#include <array>

#include <glm/common.hpp>

#include "bake/weapons/Features.h"
#include "bake/weapons/WeaponRigs.h"

namespace Brindax::Bake {
namespace {

using namespace Palette;

constexpr Tones HIDE{Rgb(0x86d431), Rgb(0x46992f), Rgb(0xdcff9a)};

struct Pose {
    /// Nose up, in degrees.
    double Pitch = 0;
    /// Flatter and wider above 1.
    double Squash = 1;
    /// How far the hind leg trails and the foreleg reaches, from 0 to 1.
    double Kick = 0;
    double Reach = 0;
    /// How swollen the throat is, from 0 to 1.
    double Swell = 0;
    Gaze Eyes;
};

constexpr Gaze QUEASY{.Look = {0.6, -0.2}, .Lid = 0.36, .Frown = -16};
constexpr Gaze STRAINING{.State = EyeState::Squeezed};
constexpr Gaze THRILLED{.Look = {0.6, 0.5}, .Pupil = 0.42};
constexpr Gaze ALARMED{.Look = {0.5, -0.8}, .Pupil = 0.3};

// The columns follow Pose: pitch, squash, kick, reach, swell and eyes. The kick peaks in the fifth
// frame and the reach only in the sixth and seventh, so the hind leg pushes off before the foreleg
// stretches out to land.
constexpr std::array<Pose, 12> HOP{{
    {0, 1.04, 0, 0, 0.9, QUEASY},
    {8, 0.98, 0.1, 0, 0.5, STRAINING},
    {20, 0.94, 0.35, 0.1, 0.2, STRAINING},
    {22, 0.95, 0.75, 0.4, 0.1, THRILLED},
    {13, 1.03, 1, 0.8, 0.3, THRILLED},
    {2, 1.06, 0.9, 1, 0.6, THRILLED},
    {-8, 1, 0.65, 1, 0.8, ALARMED},
    {-14, 0.96, 0.35, 0.7, 0.8, ALARMED},
    {-17, 0.94, 0.25, 0.5, 0.8, ALARMED},
    {-10, 0.96, 0.1, 0.3, 0.7, ALARMED},
    {-2, 1.1, 0, 0.1, 1, STRAINING},
    {0, 1.08, 0, 0, 1, {.State = EyeState::Dizzy}},
}};

/// A leg that ends in three round toes, which point along `toeDegrees`.
void DrawLeg(Canvas& canvas, const std::vector<Joint>& joints, double toeDegrees) {
    Shape leg;
    for (std::size_t i = 1; i < joints.size(); ++i) leg += Tube({joints[i - 1], joints[i]});
    const Point ankle = joints.back().At;
    for (const double fan : {-32, 0, 32}) leg += Tube({{ankle, 0.016}, {ankle + Polar(toeDegrees + fan, 0.06), 0.021}});
    canvas.Paint(leg, HIDE, {.Outline = 0.8, .Depth = 0.03, .Gloss = false});
}

void DrawFuse(Canvas& canvas, int frame) {
    // The frame number alone makes the spark flicker: it shifts by up to 0.01 in height and its
    // star turns 25 degrees a frame.
    const Point spark(-0.235, 0.335 + 0.01 * Scatter(frame));
    canvas.Cord(Curve({{-0.12, 0.24}, {-0.15, 0.33}, spark}), 0.024, CREAM.Base, 0.7);
    canvas.Paint(RoundedBox({-0.125, 0.255}, {0.12, 0.08}, 0.015).Turned(24, {-0.125, 0.255}), STEEL, {.Outline = 0.8});
    canvas.Flat(Star(spark, 0.075, 0.038, 6).Turned(25 * frame, spark), ORANGE.Base, 0.4);
    canvas.Fill(Circle(spark, 0.03), YELLOW.Highlight);
}

void DrawBody(Canvas& canvas, const Pose& pose) {
    const Shape body = Blob({{0.05, 0.28},
                             {0.26, 0.21},
                             {0.33, 0.07},
                             {0.22, -0.13},
                             {-0.02, -0.19},
                             {-0.25, -0.11},
                             {-0.31, 0.06},
                             {-0.19, 0.23}});
    canvas.Paint(body, HIDE, {.Depth = 0.06});
    // Only the first wart names its type; the list takes its element type from that one.
    for (const Joint wart : {Joint{{-0.19, 0.11}, 0.032}, {{-0.09, 0.15}, 0.022}, {{-0.09, 0.06}, 0.026}})
        canvas.Paint(Circle(wart.At, wart.Radius), VIOLET, {.Outline = 0});
    // A full swell enlarges the throat from 0.12 by 0.085 to 0.165 by 0.13 and takes its colour
    // 0.7 of the way to orange. The mouth is drawn afterwards, so it stays visible above a swollen
    // throat.
    canvas.Paint(Ellipse({0.17, -0.035}, Point(0.12, 0.085) + 0.045 * pose.Swell),
                 TonesOf(Mix(CREAM.Base, ORANGE.Base, 0.7 * pose.Swell)), {.Outline = 0.7});
    canvas.Cord(Curve({{0.01, 0.05}, {0.08, 0.095}, {0.2, 0.085}, {0.32, 0.095}}), 0.022, HIDE.Highlight, 0.6);
    DrawEyePair(canvas, {.At = {0.075, 0.27}, .Radii = {0.088, 0.098}, .Skin = HIDE.Base}, 0.15, pose.Eyes);
}

} // namespace

void DrawToadFrame(Canvas& canvas, int frame) {
    const Pose& pose = HOP[frame];
    canvas.SetOutline(0.03);
    // The two factors are reciprocal, so the toad gets wider as it gets flatter and keeps its
    // area.
    canvas.Placed({.Degrees = pose.Pitch, .Scale = {pose.Squash, 1 / pose.Squash}}, [&] {
        DrawFuse(canvas, frame);
        DrawBody(canvas, pose);
        // A reach of 0 puts the hand under the chest and 1 puts it forward and higher. Values
        // outside 0 to 1 would carry it past those positions.
        const Point hand = glm::mix(Point(0.08, -0.19), Point(0.27, -0.13), pose.Reach);
        DrawLeg(canvas, {{{0.02, -0.07}, 0.035}, {hand, 0.022}}, -4);
        const Point knee = glm::mix(Point(-0.27, -0.12), Point(-0.3, -0.07), pose.Kick);
        const Point ankle = glm::mix(Point(-0.17, -0.19), Point(-0.42, -0.06), pose.Kick);
        // The toes turn with the kick, from flat and forward at 0 through downward to almost
        // straight back at 1. A kick of 0.35 gives about -58 degrees.
        DrawLeg(canvas, {{{-0.17, -0.07}, 0.08}, {knee, 0.05}, {ankle, 0.024}}, -165 * pose.Kick);
    });
}

} // namespace Brindax::Bake
