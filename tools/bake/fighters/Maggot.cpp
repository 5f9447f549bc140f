/*
 * Paints one fighter from back to front in the pose it is handed: feelers, far arm, the ringed
 * body with the head as its last ring, underpants, near arm and face. That order decides what
 * covers what. The exported constant pairs the body's measurements with the drawing function,
 * which is otherwise local to this file.
 */
#include "bake/fighters/Fighter.h"

namespace Brindax::Bake {
namespace {

using namespace Palette;

constexpr Tones FLESH{Rgb(0xffecd2), Rgb(0xf7b9a8), PAPER};
constexpr Tones RING{Rgb(0xffcfc4), Rgb(0xf09aa0), Rgb(0xfff1ea)};
constexpr Color CREASE = Rgb(0xb85a78);

constexpr Mouth GRIN{.Smile = 1, .Open = 0.58};
constexpr int RINGS = 8;

// Silhouettes for all the rings and the head go down before any ring is painted, so the paint
// covers whatever lies inside the body. Rings are then painted from the tail on, each over the one
// before. The head is number 8 and so gets FLESH; an odd RINGS would give it RING.
void DrawRings(Canvas& canvas, const Body& body, const Shape& head) {
    std::vector<Shape> rings;
    rings.reserve(RINGS);
    for (int i = 0; i < RINGS; ++i) rings.push_back(body.Segment(0.02 + 0.112 * i, i == 0 ? 1 : 0.66));
    for (const Shape& ring : rings) canvas.Silhouette(ring);
    canvas.Silhouette(head);
    rings.push_back(head);
    Shape drawn;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        // The crease is clipped to what is already painted, then its own ring covers the inner
        // part, so it shows only on the rings behind.
        if (i > 0) canvas.Inside(drawn, [&] { canvas.Silhouette(rings[i], 0.42, CREASE); });
        canvas.Paint(rings[i], i % 2 ? RING : FLESH, {.Outline = 0, .Depth = 0.05});
        drawn += rings[i];
    }
}

// Works in the head's own coordinates. A gaze from the pose replaces that of both eyes, which then
// look the same way.
void DrawFace(Canvas& canvas, const Pose& pose) {
    for (const Point cheek : {Point(-0.165, -0.06), Point(0.245, -0.045)})
        canvas.Fill(Ellipse(cheek, {cheek.x < 0 ? 0.065 : 0.035, 0.045}), PINK.Base.WithAlpha(0.7));
    DrawMouth(canvas, {0.06, -0.065}, 0.31, pose.Face.Lips.value_or(GRIN), Teeth::Buck);
    // Left to themselves, the eyes wander apart.
    DrawEye(canvas, {.At = {0.185, 0.125}, .Radii = {0.095, 0.105}, .Skin = RING.Base, .NoseSide = -1, .Outline = 0.6},
            pose.Face.Eyes.value_or(Gaze{.Look = {0.75, 0.45}, .Pupil = 0.42}));
    DrawEye(canvas, {.At = {-0.035, 0.135}, .Radii = {0.125, 0.138}, .Skin = RING.Base, .Outline = 0.6},
            pose.Face.Eyes.value_or(Gaze{.Look = {-0.3, -0.15}, .Pupil = 0.38}));
}

void DrawMaggot(Canvas& canvas, const Body& body, const Pose& pose) {
    const Shape head = Blob({{0.01, 0.29},
                             {0.2, 0.2},
                             {0.29, -0.04},
                             {0.22, -0.22},
                             {0.01, -0.28},
                             {-0.2, -0.21},
                             {-0.275, -0.02},
                             {-0.19, 0.2}});
    // The directions fan out more than the roots do: they are 64, 96 and 128 degrees, from roots
    // at 84.8, 96 and 107.2.
    for (const double lean : {-32, 0, 32})
        canvas.Stroke(body.OnHead(Curve(Stalk(pose, Polar(96 + 0.35 * lean, 0.29), 96 + lean, 0.12))), DETAIL_LINE);
    DrawArm(canvas, body, pose, Side::Far, RING);
    DrawRings(canvas, body, body.Rested(body.OnHead(head)));
    DrawUnderpants(canvas, body, pose);
    DrawArm(canvas, body, pose, Side::Near, FLESH);
    canvas.Placed(body.Head(), [&] { DrawFace(canvas, pose); });
}

} // namespace

const Fighter MAGGOT{{.Radii = {0.07, 0.18, 0.245, 0.25, 0.24}, .Neck = 0.95, .TailCock = 0.1, .TailLength = 0.92},
                     DrawMaggot};

} // namespace Brindax::Bake
