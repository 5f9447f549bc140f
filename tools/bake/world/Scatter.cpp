/*
 * Finds random places and builds shapes for tiles that repeat. The randomness comes from the
 * caller's Dice, so the order of calls decides the result. Scatter and DrawWrapped treat opposite
 * edges of a tile as joined, and Undulation completes whole waves in its period.
 */
#include "bake/world/Scatter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Brindax::Bake {
namespace {

// Distance to the nearest of `others`, across an edge where that is shorter: in a width of 6.75,
// 0.2 and 6.5 are 0.45 apart, not 6.3. With no others it is the diagonal.
double RoomAround(Point place, const Points& others, Point size) {
    double room = glm::length(size);
    for (const Point other : others) {
        const Point apart = glm::abs(place - other);
        room = std::min(room, glm::length(glm::min(apart, size - apart)));
    }
    return room;
}

} // namespace

Points Scatter(Dice& dice, Point size, int count) {
    constexpr int CANDIDATES = 10;
    Points places;
    while (int(places.size()) < count) {
        Points candidates(CANDIDATES);
        std::ranges::generate(candidates, [&] { return size * Point{dice.Roll(), dice.Roll()}; });
        // The first place is a tie, which the first candidate wins.
        places.push_back(std::ranges::max(candidates, {}, [&](Point at) { return RoomAround(at, places, size); }));
    }
    return places;
}

void DrawWrapped(Canvas& canvas, const Placement& placement, double reach, const Canvas::Drawing& drawing) {
    const Bounds frame = canvas.Frame();
    for (const int column : {-1, 0, 1}) {
        for (const int row : {-1, 0, 1}) {
            const Point at = placement.At + frame.Size() * Point(column, row);
            // In a frame from 0 to 6.75, a place at x = 6.5 has a copy at -0.25. That is 0.25
            // outside, so a `reach` of 1.6 draws it.
            if (glm::distance(at, glm::clamp(at, frame.Min, frame.Max)) <= reach)
                canvas.Placed({at, placement.Degrees, placement.Scale}, drawing);
        }
    }
}

std::function<double(double)> Undulation(Dice& dice, double period, int humps) {
    const std::array phases{dice.Roll(0, 360), dice.Roll(0, 360), dice.Roll(0, 360)};
    return [=](double x) {
        const auto wave = [&](int count, double phase) { return Polar(360 * count * x / period + phase).y; };
        // Whole numbers of waves close the period: 3 humps give 3, 2 and 7.
        return 0.55 * wave(humps, phases[0]) + 0.35 * wave(humps / 2 + 1, phases[1]) +
               0.18 * wave(2 * humps + 1, phases[2]);
    };
}

Shape Below(const Canvas& canvas, const std::function<double(double)>& height) {
    constexpr int STEPS = 900;
    const Bounds frame = canvas.Frame();
    // Deep enough for Soil::Beds to lift the shape by a full frame.
    const double floor = frame.Min.y - frame.Size().y;
    Points corners{{frame.Max.x, floor}, {frame.Min.x, floor}};
    for (int step = 0; step <= STEPS; ++step) {
        const double x = std::lerp(frame.Min.x, frame.Max.x, double(step) / STEPS);
        corners.emplace_back(x, height(x));
    }
    return Polygon(std::move(corners));
}

Shape Lump(Dice& dice, Point radii) {
    Points corners;
    for (int degrees = 0; degrees < 360; degrees += 60) corners.push_back(radii * Polar(degrees, dice.Roll(0.8, 1.12)));
    return Blob(corners);
}

Shape Leaf(double length, double width) {
    // The doubled points make the ends sharp.
    return Blob({{0, 0}, {0, 0}, {0.4, 0.5}, {1, 0}, {1, 0}, {0.4, -0.5}}).Scaled({length, width});
}

} // namespace Brindax::Bake
