/*
 * Draws the parts that fighters share: mouth, arms, stalks and underpants. The mouth rests on two
 * curves, UpperLip and LowerLip, from which the outline, teeth and tongue all take their places,
 * so a change to either curve moves them together. Arms and underpants are placed through the
 * body's own coordinates and follow its bends. Shapes are layered by the order of the calls, and
 * details that must not spill over an edge are drawn inside a clip.
 */
#include "bake/fighters/Features.h"

#include <cmath>

#include <glm/common.hpp>

namespace Brindax::Bake {
namespace {

using namespace Palette;

// A mouth is drawn from x = -1 to 1.
constexpr double LIP_LINE = 0.19;

// The parabola raises the corners of a smile as far as it lowers the middle, and a negative Smile
// turns that round. Opening the mouth also arches the lip, by a factor of 0.315 at Smile 0 but
// just 0.035 at Smile 1. `x` must stay within -1 to 1, or the square root is not a number.
Point UpperLip(const Mouth& mouth, double x) {
    const double gape = mouth.Open * (0.45 - 0.4 * mouth.Smile) * 0.7;
    return {x * mouth.Width,
            0.36 * mouth.Smile * mouth.Width * (x * x - 0.5) - mouth.Smirk * x + gape * (std::sqrt(1 - x * x) - 0.7)};
}

// The drop is zero at both corners, so the lips meet there, and 1.6 * Open in the middle. The
// smaller exponent makes a gritted mouth boxier: at x = 0.9 it has 0.66 of the full drop instead
// of 0.44.
Point LowerLip(const Mouth& mouth, double x) {
    return UpperLip(mouth, x) - Point(0, 1.6 * mouth.Open * std::pow(1 - x * x, mouth.Gritted ? 0.25 : 0.5));
}

Shape Lips(const Mouth& mouth) {
    Points points;
    // Runs along the upper lip from right to left and back along the lower one. Taking x from the
    // cosine keeps it in range and crowds the points at the corners, where the curves are
    // steepest. With Open at 0 both halves coincide and the outline is a mere line.
    for (int degrees = 0; degrees < 360; degrees += 8)
        points.push_back((degrees < 180 ? UpperLip : LowerLip)(mouth, Polar(degrees).x));
    return Polygon(points);
}

// Expects to be called within a clip to the lips. The tongue and the row of teeth are centred on
// the lip curves, and the clip cuts off what lies outside the mouth.
void DrawInsideOfMouth(Canvas& canvas, const Mouth& mouth, Teeth teeth) {
    if (mouth.Gritted) {
        canvas.Fill(Lips(mouth), WHITE.Base);
        for (const double x : {-0.48, 0.0, 0.48})
            canvas.Stroke(Line({UpperLip(mouth, x), LowerLip(mouth, x)}), 0.5 * LIP_LINE);
        return;
    }
    canvas.Fill(Lips(mouth), MOUTH);
    canvas.Fill(Ellipse(LowerLip(mouth, -0.15), {0.7 * mouth.Width, 0.65 * mouth.Open}), PINK.Base);
    if (teeth == Teeth::Row)
        canvas.Stroke(Line({UpperLip(mouth, -1), UpperLip(mouth, -0.5), UpperLip(mouth, 0), UpperLip(mouth, 0.5),
                            UpperLip(mouth, 1)}),
                      0.7 * mouth.Open, WHITE.Base);
}

void DrawProudTeeth(Canvas& canvas, const Mouth& mouth, Teeth teeth) {
    if (teeth == Teeth::Buck)
        for (const double x : {-0.13, 0.33})
            canvas.Flat(RoundedBox(UpperLip(mouth, 0.1) + Point(x - 0.05, -0.3), {0.4, 0.52}, 0.1), WHITE.Base, 0.42);
    if (teeth == Teeth::Fangs)
        for (const double x : {-0.55, 0.55}) {
            // The fang's upper corners follow the lip on either side, so it tilts with a smile or
            // smirk.
            const Point root = UpperLip(mouth, x);
            canvas.Flat(
                Polygon({UpperLip(mouth, x - 0.2), UpperLip(mouth, x + 0.2), root + Point(0, -0.48)}).Moved({0, -0.05}),
                WHITE.Base, 0.35);
        }
}

void DrawPolkaDots(Canvas& canvas, const Points& places) {
    for (const Point place : places) canvas.Fill(Circle(place, 0.032), RED.Base);
}

} // namespace

void DrawMouth(Canvas& canvas, Point at, double width, const Mouth& mouth, Teeth teeth) {
    // Half the width is the unit here, because the lips run from x = -1 to 1 before Mouth::Width
    // stretches them.
    canvas.Placed({.At = at, .Scale = Point(width / 2)}, [&] {
        const Shape lips = Lips(mouth);
        if (mouth.Open > 0) canvas.Inside(lips, [&] { DrawInsideOfMouth(canvas, mouth, teeth); });
        // Stroked after the inside, to cover its edge. The tongue and the proud teeth come later
        // still, as they hang over the lip.
        canvas.Stroke(lips, LIP_LINE);
        if (mouth.Smile > 0.5)
            canvas.Stroke(Arc(UpperLip(mouth, -1) + Point(0.2, -0.2), {0.3, 0.3}, 85, 185), 0.75 * LIP_LINE);
        if (mouth.TongueOut) {
            const Point root = LowerLip(mouth, -0.3);
            canvas.Paint(Tube({{root + Point(0, -0.05), 0.26}, {root + Point(-0.1, -0.5), 0.32}}), PINK,
                         {.Outline = 0.5});
        }
        if (!mouth.Gritted) DrawProudTeeth(canvas, mouth, teeth);
    });
}

void DrawArm(Canvas& canvas, const Body& body, const Pose& pose, Side side, const Tones& tones) {
    const bool near = side == Side::Near;
    const double degrees = near ? pose.Arms.x : pose.Arms.y;
    const Point shoulder = body.At(0.68, near ? 0.3 : -0.6);
    // The elbow lies 10 degrees to one side of the arm's direction and the hand 8 to the other,
    // which gives a slight bend.
    const Point hand = shoulder + Polar(degrees + 8, 0.17);
    Shape arm = Tube({{shoulder, 0.046}, {shoulder + Polar(degrees - 10, 0.09), 0.038}, {hand, 0.046}});
    for (const double finger : {-55, 5, 65}) arm += Circle(hand + Polar(degrees + finger, 0.043), 0.024);
    canvas.Paint(body.Rested(arm), tones, {.Outline = 0.62, .Depth = 0.025, .Gloss = false});
}

Points Stalk(const Pose& pose, Point root, double degrees, double length) {
    // The fraction is a soft sign: 0.93 at 115 degrees, -0.9 at 72 and 0 at 90, without a division
    // by zero. Droop thus bends stalks to their own sides, while sway bends them all the same way.
    const double bend = pose.Sway + (degrees - 90) / (std::abs(degrees - 90) + 2) * pose.Droop;
    const Point middle = root + Polar(degrees + 0.5 * bend, length / 2);
    // The outer half bends more than three times as much as the inner one, so the stalk curls
    // toward its tip. Callers rely on getting three points.
    return {root, middle, middle + Polar(degrees + 1.6 * bend, length / 2)};
}

void DrawUnderpants(Canvas& canvas, const Body& body, const Pose& pose) {
    if (!pose.Underpants) return;
    constexpr double HEM = 0.2;
    constexpr double WAIST = 0.52;
    constexpr double FIT = 1.03;
    // The middle point sits 0.035 lower along the body than the ends, so the edge looks wrapped
    // around it.
    const auto across = [&](double share) {
        return Points{body.At(share, FIT), body.At(share - 0.035), body.At(share, -FIT)};
    };
    const Points hem = across(HEM);
    const Points waist = across(WAIST);
    const double middle = (HEM + WAIST) / 2;
    // The hem is walked one way and the waist the other, so the outline goes round once without
    // crossing itself.
    const Shape cloth = body.Rested(Blob({hem[0], hem[0], hem[1], hem[2], hem[2], body.At(middle, -1.1), waist[2],
                                          waist[2], waist[1], waist[0], waist[0], body.At(middle, 1.1)}));
    canvas.Paint(cloth, WHITE, {.Outline = 0.8, .Gloss = false});
    canvas.Inside(cloth, [&] {
        DrawPolkaDots(canvas, {body.At(0.25, 0.5), body.At(0.24, -0.5), body.At(0.33, 0), body.At(0.38, 0.7),
                               body.At(0.38, -0.65)});
    });
    canvas.Cord(body.Rested(Curve(waist)), 0.05, RED.Base, 0.55);
}

void DrawStretchedUnderpants(Canvas& canvas, Point seat, Point hook) {
    const auto edge = [&](double share, double x) { return glm::mix(seat, hook, share) + Point(x, 0); };
    // Both edges run from the seat to the hook, and the cloth narrows from 0.29 to 0.06 on the
    // way. The outline below therefore takes the back edge in reverse.
    const Points front{edge(0, 0.2), edge(0.45, 0.085), edge(1, 0.03)};
    const Points back{edge(0, -0.09), edge(0.45, -0.05), edge(1, -0.03)};
    const Shape cloth =
        Blob({front[0], front[0], front[1], front[2], front[2], back[2], back[2], back[1], back[0], back[0]});
    canvas.Paint(cloth, WHITE, {.Outline = 0.8, .Depth = 0.04, .Gloss = false});
    canvas.Inside(cloth, [&] {
        canvas.Stroke(Curve(front), 0.06, RED.Base);
        for (const Point dot : {edge(0.33, -0.04), edge(0.6, -0.01)})
            canvas.Fill(Ellipse(dot, {0.018, 0.055}), RED.Base);
    });
}

} // namespace Brindax::Bake
