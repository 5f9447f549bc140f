/*
 * Draws one fighter as a single smooth skin, with the head and eye stalks merged into the body,
 * over a rippling skirt. The skin is painted first, then its markings, the skirt, the underpants
 * and the face. The stalk points serve twice, as the middle of the skin's tubes and as the places
 * for the eyes, so skin and eyes move together.
 */
#include "bake/fighters/Fighter.h"

namespace Brindax::Bake {
namespace {

using namespace Palette;

constexpr Tones FOOT{Rgb(0xf2fbb0), Rgb(0xb5d96e), PAPER};
constexpr Color BELLY = Rgb(0xc4fbd2);
constexpr Color LID = Rgb(0x45dba6);
constexpr Color SPOT = Rgb(0x1aa595);

const Gaze SMUG_EYES{.Look = {0.65, -0.2}, .Lid = 0.4, .Frown = 3};
constexpr Mouth HALF_SMILE{.Smile = 0.85, .Smirk = 0.2};

/// A skirt along the underside, whose hem ripples as the Slug crawls.
Shape Frill(const Body& body, const Pose& pose) {
    constexpr int STEPS = 44;
    constexpr double RIPPLES = 5.5;
    // A point on the underside, moved into the body by `inward`.
    const auto edge = [&](double share, double inward) {
        const double outward = body.Heading(share) - 90;
        const Point underside = body.At(share, -1);
        // On the ground, the skirt stays down where the belly lifts off it.
        if (pose.Grounded && underside.y < 0.17) return Point(underside.x, 0.075 + inward);
        return underside - Polar(outward, inward);
    };
    std::vector<Joint> joints;
    // The skirt runs from the tail's tip to just past the middle of the body. These joints serve
    // only as a path, so their thickness is 0.
    for (const double share : {0.0, 0.14, 0.28, 0.41, 0.53}) joints.push_back({edge(share, 0.01), 0});
    std::vector<Joint> hem;
    for (int step = 0; step <= STEPS; ++step) {
        const double along = double(step) / STEPS;
        // A cosine with 5.5 waves along the hem. As the stride goes from 0 to 1, each crest moves
        // one wave towards the head and the pattern meets itself again, so the crawl loops without
        // a jump.
        const double ripple = Polar(360 * (RIPPLES * along - pose.Stride)).x;
        hem.push_back(
            {JointAlong(joints, along).At + Point(0, 0.016 * ripple), 0.036 + 0.014 * along + 0.006 * ripple});
    }
    Shape frill;
    // Neighbouring tubes share a joint, which leaves no gaps along the hem.
    for (int step = 0; step < STEPS; ++step) frill += Tube({hem[step], hem[step + 1]});
    return body.Rested(frill);
}

// Shapes may run over the edge here, because the caller clips them to the skin.
void DrawMarkings(Canvas& canvas, const Body& body) {
    canvas.Fill(body.Stripe(0.5, 0.86, -0.62, 0.42), BELLY.WithAlpha(0.85));
    for (const auto [share, side, size] :
         {std::array{0.2, 0.3, 0.026}, {0.3, 0.1, 0.04}, {0.42, 0.42, 0.05}, {0.46, -0.08, 0.03}, {0.66, 0.45, 0.034}})
        canvas.Fill(Ellipse(body.At(share, side), {1.2 * size, size}), SPOT);
    canvas.Fill(body.Stripe(0.12, 0.36, 0.68, 0.13), MINT.Highlight);
    canvas.Fill(body.OnHead(Tube({{{-0.2, -0.01}, 0.012}, {{-0.175, 0.08}, 0.028}, {{-0.11, 0.15}, 0.014}})),
                MINT.Highlight);
}

void DrawSlug(Canvas& canvas, const Body& body, const Pose& pose) {
    const Points near = Stalk(pose, {-0.07, 0.17}, 104, 0.32);
    const Points far = Stalk(pose, {0.12, 0.16}, 76, 0.3);
    // Adding everything into one shape before painting gives it one outline, with no seams at the
    // neck or stalks.
    Shape skin = body.Outline() + body.Rested(body.OnHead(Ellipse({0.045, -0.02}, {0.285, 0.225})));
    for (const Points& stalk : {near, far})
        skin += body.OnHead(Tube({{stalk[0], 0.065}, {stalk[1], 0.036}, {stalk[2], 0.04}}));

    const Shape frill = Frill(body, pose);
    canvas.Silhouette(frill);
    canvas.Paint(skin, MINT, {.Depth = 0.06, .Gloss = false});
    canvas.Inside(skin, [&] { DrawMarkings(canvas, body); });
    canvas.Paint(frill, FOOT, {.Outline = 0.5, .Depth = 0.03, .Gloss = false});
    DrawUnderpants(canvas, body, pose);

    canvas.Placed(body.Head(), [&] {
        const Gaze gaze = pose.Face.Eyes.value_or(SMUG_EYES);
        canvas.Fill(Ellipse({-0.125, -0.04}, {0.05, 0.033}), PINK.Highlight);
        DrawMouth(canvas, {0.1, 0.02}, 0.33, pose.Face.Lips.value_or(HALF_SMILE), Teeth::Row);
        // The stalk tips are in the head's coordinates, as this block is, so they are used without
        // OnHead. The far eye comes first so that the near one can overlap it.
        DrawEye(canvas, {.At = far[2], .Radii = {0.118, 0.13}, .Skin = LID, .NoseSide = -1, .Outline = 0.85}, gaze);
        DrawEye(canvas, {.At = near[2], .Radii = {0.133, 0.145}, .Skin = LID, .Outline = 0.85}, gaze);
    });
}

} // namespace

const Fighter SLUG{{.Radii = {0.045, 0.16, 0.245, 0.235, 0.245}, .Neck = 0.42, .Headroom = 0.68}, DrawSlug};

} // namespace Brindax::Bake
