/*
 * Draws three kinds of cloud: the stages of a fireball, the frames of spreading foam and a single
 * mushroom cloud with a face. Most of each is a list of joints, a centre and a radius for every
 * puff, which usually comes from Ring and goes to DrawPuffs. Puffs are painted in list order, so a
 * puff's place in the list decides what it covers. Hearts, chunks, bubbles and the face come after
 * the puffs they lie on. Stage and frame index fixed tables directly, so they must stay within 0
 * to 7 for the fireball and 0 to 3 for the foam.
 */
#include <algorithm>
#include <array>

#include "bake/weapons/Features.h"
#include "bake/weapons/WeaponRigs.h"

namespace Brindax::Bake {
namespace {

using namespace Palette;

// Tones are listed as base, shadow, highlight.
constexpr Tones FLASH{Rgb(0xfffbd9), Rgb(0xffe66b), PAPER};
constexpr Tones EMBER{Rgb(0xf08a5c), Rgb(0xb5506a), Rgb(0xffc79c)};
constexpr Tones SMOKE{Rgb(0xd9cbdc), Rgb(0xa18db5), Rgb(0xf7f0f7)};
constexpr Tones FOAM{Rgb(0xf6fdff), Rgb(0xaedcf2), PAPER};

struct BurstStage {
    /// The ring of puffs: the height of its centre, its radius and a puff's radius.
    double Height;
    double Spread;
    double Puff;
    Tones Shell;
    /// The radii of the hot heart and of the rays behind it all; 0 for none.
    double Heart;
    double Rays;
    /// How far the chunks have flown from the ring's centre; 0 for none.
    double Chunks;
};

// The rays end after the third stage and the heart after the fifth, while the chunks fly from the
// third to the sixth. The ring rises and widens throughout, but its puffs shrink from the sixth
// stage on, so the smoke breaks up.
constexpr std::array<BurstStage, 8> BURST{{
    {0.08, 0.05, 0.05, FLASH, 0.07, 0.27, 0},
    {0.13, 0.11, 0.075, YELLOW, 0.12, 0.31, 0},
    {0.19, 0.17, 0.095, ORANGE, 0.17, 0.36, 0.3},
    {0.24, 0.2, 0.105, ORANGE, 0.17, 0, 0.34},
    {0.29, 0.22, 0.105, EMBER, 0.12, 0, 0.365},
    {0.34, 0.25, 0.095, SMOKE, 0, 0, 0.39},
    {0.38, 0.27, 0.065, SMOKE, 0, 0, 0},
    {0.42, 0.29, 0.034, SMOKE, 0, 0, 0},
}};

/// A whole ring of puffs, the lowest in front.
std::vector<Joint> Ring(Point centre, Point radii, int count, double radius) {
    // The arc stops one step short of a full turn, or the last puff would land on the first. With
    // 10 puffs it runs from 100 to 424 degrees in steps of 36.
    std::vector<Joint> puffs = PuffsAlong(centre, radii, 100, 460 - 360.0 / count, count, radius);
    // DrawFoamFrame also relies on this order from high to low when it inserts a puff by position.
    std::ranges::stable_sort(puffs, std::greater{}, [](const Joint& puff) { return puff.At.y; });
    return puffs;
}

void DrawRays(Canvas& canvas, Point centre, double length) {
    constexpr int RAYS = 7;
    for (int ray = 0; ray < RAYS; ++ray) {
        // The fan runs from -8 to 188 degrees, so its outermost rays dip a little below the
        // horizontal.
        const double degrees = -8 + 196.0 * ray / (RAYS - 1);
        // Scatter varies each ray between 0.8 and 0.96 of `length`, so `length` is a bound that no
        // ray reaches.
        canvas.Paint(PointedLeaf(length * (0.88 + 0.08 * Scatter(ray)), 0.28 * length).Turned(degrees).Moved(centre),
                     FLASH);
    }
}

void DrawChunks(Canvas& canvas, Point centre, double distance) {
    constexpr int CHUNKS = 6;
    const Shape chunk = Polygon({{-0.022, -0.014}, {0.022, -0.022}, {0.022, 0.022}, {-0.022, 0.01}});
    for (int i = 0; i < CHUNKS; ++i) {
        // The angles run from 12 to 167 degrees, so every chunk flies upward or sideways and none
        // into the ground.
        const Point at = centre + Polar(12 + 31.0 * i, distance) * Point(0.95, 0.9);
        // The spin follows from the distance, so no stage needs an angle of its own: 0.3 gives 450
        // degrees and 0.34 gives 510, a turn of 60 between those two stages.
        canvas.Paint(chunk.Turned(70 * i + 1500 * distance).Moved(at), YELLOW, {.Gloss = false});
    }
}

// Merges a disc and seven puffs into one shape and fills it flat, first at full size in yellow and
// then at 0.55 of it in the flash tone. As one shape, the puffs show no seams.
void DrawHeart(Canvas& canvas, Point centre, double radius) {
    for (const auto& [share, tones] : {std::pair{1.0, YELLOW}, std::pair{0.55, FLASH}}) {
        Shape heart = Circle(centre, 0.7 * share * radius);
        for (const Joint& puff : Ring(centre, Point(0.65, 0.55) * share * radius, 7, 0.36 * share * radius))
            heart += Circle(puff.At, puff.Radius);
        canvas.Fill(heart, tones.Base);
    }
}

/// The cloud has just finished a very large meal.
void DrawSatedFace(Canvas& canvas) {
    for (const double side : {-1, 1}) {
        canvas.Fill(Ellipse({2.9 * side, 8.7}, {0.95, 0.6}), RED.Base.WithAlpha(0.6));
        canvas.Stroke(Arc({1.6 * side, 9.7}, {0.85, 0.9}, 10, 170), 0.3);
    }
    DrawShout(canvas, {0, 8.25}, {1.5, 0.95});
}

} // namespace

void DrawBurst(Canvas& canvas, int stage) {
    const BurstStage& burst = BURST[stage];
    const Point centre(0, burst.Height);
    // The game shows it up to nine times this size.
    canvas.SetOutline(0.007);
    if (burst.Rays > 0) DrawRays(canvas, centre, burst.Rays);

    std::vector<Joint> puffs = Ring(centre, Point(1, 0.72) * burst.Spread, 10, burst.Puff);
    // A hot stage gets one large puff behind the ring, mostly hidden by the heart later. Without a
    // heart, four smaller puffs go in front instead, to close the hole in the ring.
    if (burst.Heart > 0)
        puffs.insert(puffs.begin(), {centre, 0.8 * burst.Spread});
    else
        std::ranges::copy(Ring(centre, Point(0.4, 0.28) * burst.Spread, 4, 0.9 * burst.Puff),
                          std::back_inserter(puffs));
    // Once the rays are gone, five puffs line the ground, smaller towards the sides: 0.56, 0.48
    // and 0.4 of the stage's puff radius. They are added last and so lie in front.
    if (burst.Rays == 0)
        for (int i = -2; i <= 2; ++i)
            puffs.push_back({{0.42 * burst.Spread * i, 0.035}, burst.Puff * (0.56 - 0.08 * std::abs(i))});
    DrawPuffs(canvas, puffs, burst.Shell);

    if (burst.Heart > 0) DrawHeart(canvas, centre, burst.Heart);
    if (burst.Chunks > 0) DrawChunks(canvas, centre, burst.Chunks);
}

void DrawFoamFrame(Canvas& canvas, int frame) {
    struct Stage {
        double Spread;
        double Puff;
        double Middle;
    };
    constexpr std::array<Stage, 4> STAGES{{{0.42, 0.27, 0.45}, {0.72, 0.38, 0.68}, {0.9, 0.36, 0.72}, {1.08, 0.23, 0}}};
    constexpr int BUBBLES = 9;
    const Stage& stage = STAGES[frame];

    std::vector<Joint> puffs = Ring({0, 0}, Point(1, 0.85) * stage.Spread, 11, stage.Puff);
    // The middle puff goes after the five highest of the eleven, so it covers those and the six
    // lower ones cover it. The last frame has none and leaves the ring open.
    if (stage.Middle > 0) puffs.insert(puffs.begin() + 5, {{0, 0}, stage.Middle});
    canvas.SetOutline(0.035);
    DrawPuffs(canvas, puffs, FOAM);
    for (int i = 0; i < BUBBLES; ++i) {
        // The bubbles drift outward with the foam but stop at 1.4, which the third frame already
        // reaches (0.9 + 0.52 is capped). They turn 9 degrees a frame, and every second one sits
        // 0.08 closer in.
        const Point at = Polar(360.0 * i / BUBBLES + 9 * frame, std::min(stage.Spread + 0.52, 1.4) - 0.08 * (i % 2));
        canvas.Paint(Circle(at, 0.1 + 0.04 * Scatter(i + frame)), WATER, {.Outline = 0.6});
    }
}

void DrawMushroomCloud(Canvas& canvas) {
    canvas.SetOutline(0.11);
    canvas.Paint(Tube({{{0, 2}, 1.9}, {{0.15, 4}, 1.15}, {{0, 7}, 1.7}}), ORANGE);
    canvas.Fill(Tube({{{0, 1.8}, 1}, {{0.1, 4}, 0.45}, {{0, 7}, 0.8}}), YELLOW.Base);
    // From 160 through 270 to 380 degrees is the lower, nearer side of the ellipse, so the collar
    // passes in front of the stem.
    DrawPuffs(canvas, PuffsAlong({0, 4.7}, {2.3, 0.65}, 160, 380, 9, 0.6), SMOKE);

    std::vector<Joint> skirt;
    for (const double x : {5.9, 4.9, 3.7, 2.3, 0.8})
        for (const double side : {-1, 1}) {
            // The radius is also the height of the centre, so each puff rests on the ground at 0.
            // The outer ones are smaller and come first; at 5.9 the left one has radius 0.444 and
            // the right one 0.604.
            const double radius = 1.35 - 0.14 * x + 0.08 * side;
            skirt.push_back({{x * side, radius}, radius});
        }
    DrawPuffs(canvas, skirt, EMBER);

    constexpr Point CAP{0, 9.2};
    DrawPuffs(canvas, Ring(CAP + Point(0, 0.3), {4.9, 2.2}, 14, 1.55), EMBER);

    // These puffs have no outline and lie within the larger ember ring, so they read as its glow
    // rather than as a second cloud.
    for (const Joint& puff : Ring(CAP, {3.9, 1.7}, 11, 1.35))
        canvas.Paint(Circle(puff.At, puff.Radius), ORANGE, {.Outline = 0});
    canvas.Placed({.At = CAP, .Scale = {1.45, 0.92}}, [&] { DrawHeart(canvas, {0, 0}, 3); });
    DrawSatedFace(canvas);
}

} // namespace Brindax::Bake
