/*
 * Holds the shapes and layering that several weapons' drawings share. PuffsAlong lays out joints
 * and varies their size through Scatter, and DrawPuffs turns such a list into one cloud. Nothing
 * here keeps state between calls, so the same arguments give the same drawing.
 */
#include "bake/weapons/Features.h"

#include <cmath>

namespace Brindax::Bake {

void DrawEyePair(Canvas& canvas, const Eye& near, double apart, const Gaze& gaze) {
    Eye far = near;
    far.At.x += apart;
    far.Radii *= 0.88;
    far.NoseSide = -1;
    // The far eye goes first so that the near one overlaps it.
    DrawEye(canvas, far, gaze);
    DrawEye(canvas, near, gaze);
}

void DrawShout(Canvas& canvas, Point centre, Point radii) {
    // The mouth is drawn in a square from -1 to 1, which `radii` then scales. Tongue and teeth
    // reach beyond its edge and are clipped to it.
    const Shape mouth = Blob({{-1, -0.6}, {-0.75, 0.7}, {0, 1}, {0.75, 0.7}, {1, -0.6}, {0, -0.85}});
    canvas.Placed({.At = centre, .Scale = radii}, [&] {
        canvas.Flat(mouth, Palette::MOUTH, 0.6);
        canvas.Inside(mouth, [&] {
            canvas.Fill(Ellipse({0, -0.9}, {0.65, 0.6}), Palette::PINK.Base);
            canvas.Fill(Ellipse({0, 1}, {1.2, 0.6}), Palette::PAPER);
        });
    });
}

void DrawPuffs(Canvas& canvas, const std::vector<Joint>& puffs, const Tones& tones) {
    // All the silhouettes must come before the first fill. In a single loop, each puff's outline
    // would cut across the puffs already painted.
    for (const Joint& puff : puffs) canvas.Silhouette(Circle(puff.At, puff.Radius));
    for (const Joint& puff : puffs) canvas.Paint(Circle(puff.At, puff.Radius), tones, {.Outline = 0});
}

std::vector<Joint> PuffsAlong(Point centre, Point radii, double fromDegrees, double toDegrees, int count,
                              double radius) {
    std::vector<Joint> puffs;
    for (int i = 0; i < count; ++i) {
        // `count` must be at least 2, as the step divides by count - 1. Three puffs from 0 to 180
        // degrees land on 0, 90 and 180.
        const double degrees = std::lerp(fromDegrees, toDegrees, double(i) / (count - 1));
        // The radius varies by up to a fifth either way.
        puffs.push_back({centre + radii * Polar(degrees), radius * (1 + 0.2 * Scatter(i))});
    }
    return puffs;
}

Shape PointedLeaf(double length, double width) {
    return Blob({{0, 0}, {0.4, 0.5}, {1, 0}, {1, 0}, {0.4, -0.5}}).Scaled({length, width});
}

double Scatter(int index) {
    constexpr double GOLDEN_ANGLE = 137.508;
    // The sine of a multiple of the golden angle. Adding 1 keeps index 0 off the sine of zero; it
    // gives about 0.68.
    return Polar(GOLDEN_ANGLE * (index + 1)).y;
}

} // namespace Brindax::Bake
