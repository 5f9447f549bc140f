#pragma once

#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace Brindax::Bake {

/// The kit's y axis points up, and its angles are degrees, anticlockwise.
using Point = glm::dvec2;
using Points = std::vector<Point>;

constexpr double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Point Polar(double degrees, double length = 1);
Point Rotate(Point point, double degrees);
double AngleOf(Point direction);

struct Bounds {
    Point Min;
    Point Max;

    Point Size() const { return Max - Min; }
    Point Centre() const { return (Min + Max) / 2.0; }
};

/// Outlines and lines as fine polygons, so that they can be bent at will. Shapes that are added together are filled
/// and outlined as one.
struct Shape {
    struct Contour {
        Points Corners;
        bool Closed = true;
    };
    std::vector<Contour> Contours;

    Shape Warped(const std::function<Point(Point)>& warp) const;
    Shape Moved(Point offset) const;
    Shape Turned(double degrees, Point about = {0, 0}) const;
    Shape Scaled(Point factors, Point about = {0, 0}) const;
    Bounds Extent() const;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape left, const Shape& right) { return left += right; }
};

Shape Polygon(Points corners);
Shape Ellipse(Point centre, Point radii);
Shape Circle(Point centre, double radius);
Shape RoundedBox(Point centre, Point size, double cornerRadius);
Shape Star(Point centre, double outerRadius, double innerRadius, int tips);
/// A smooth outline through `points`. A point given twice is a sharp corner.
Shape Blob(const Points& points);

/// Open lines, for `Canvas::Stroke` and `Canvas::Cord`: straight, smooth, and round.
Shape Line(Points points);
Shape Curve(const Points& points);
Shape Arc(Point centre, Point radii, double fromDegrees, double toDegrees);

struct Joint {
    Point At;
    double Radius = 0;
};

/// The smooth run through `joints` at `share` of the way from the first to the last.
Joint JointAlong(const std::vector<Joint>& joints, double share);
/// A smooth, round-ended sausage through `joints`: a limb, a tail, a horn.
Shape Tube(const std::vector<Joint>& joints);

/// `text` in the game's font, one em being `size`, with the middle of its baseline at the origin.
Shape Lettering(const std::string& text, double size);

} // namespace Brindax::Bake
