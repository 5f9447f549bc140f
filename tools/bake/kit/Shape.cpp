/*
 * Turns curves, discs and text into contours of points joined by straight edges. Closed outlines
 * other than lettering go through `Polygon`, which makes them run counterclockwise; open ones end
 * in `Line`. A union is just the contours side by side, so it relies on that shared direction when
 * it is filled. Moves, turns and scalings all go through `Warped`, point by point on a copy.
 */
#include "bake/kit/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <cairo.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Brindax::Bake {
namespace {

constexpr int STEPS_PER_SPAN = 12;
constexpr double DEGREES_PER_STEP = 5;

/// Catmull-Rom: runs from `b` to `c`.
template <class T>
T Spline(T a, T b, T c, T d, double t) {
    // Equal neighbours hold still. The curve would otherwise swing out between them: radii 0.1,
    // 0.2, 0.2, 0.1 would reach 0.2125 halfway.
    if (b == c) return b;
    return b + 0.5 * t * (c - a + t * (2.0 * a - 5.0 * b + 4.0 * c - d + t * (3.0 * (b - c) + d - a)));
}

Points Smooth(const Points& points, bool closed) {
    const int count = int(points.size());
    // A closed curve wraps round, and an open one repeats its end points as neighbours. Adding
    // `count` keeps index -1 from giving a negative remainder.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Points fine;
    for (int span = 0; span < (closed ? count : count - 1); ++span)
        for (int step = 0; step < STEPS_PER_SPAN; ++step)
            fine.push_back(Spline(at(span - 1), at(span), at(span + 1), at(span + 2), double(step) / STEPS_PER_SPAN));
    // Each span leaves out its end, where the next one starts, so an open curve still needs its
    // last point: 3 points become 2 * 12 + 1 = 25.
    if (!closed) fine.push_back(points.back());
    return fine;
}

void AppendArc(Points& points, Point centre, Point radii, double from, double to, double stride = DEGREES_PER_STEP) {
    // Rounded up, so that no step exceeds `stride`, and at least 1, so that an empty arc does not
    // divide by zero. Both ends are included: 90 degrees at the usual stride gives 19 points.
    const int steps = std::max(1, int(std::ceil(std::abs(to - from) / stride)));
    for (int step = 0; step <= steps; ++step)
        points.push_back(centre + radii * Polar(from + (to - from) * step / steps));
}

/// The smallest convex outline around two discs.
Shape Capsule(Joint from, Joint to, bool showsStart, bool showsEnd) {
    // An end that lies within the next capsule is hardly seen, and a tube has many.
    const auto stride = [](bool shows) { return shows ? DEGREES_PER_STEP : 4 * DEGREES_PER_STEP; };
    const double length = glm::distance(from.At, to.At);
    // One disc lies within the other, so the larger is the whole outline. This also keeps the
    // division and the `acos` below in range.
    if (length <= std::abs(from.Radius - to.Radius))
        return from.Radius > to.Radius ? Circle(from.At, from.Radius) : Circle(to.At, to.Radius);
    const double heading = AngleOf(to.At - from.At);
    // The angle from the heading to where the shared tangents touch. Radii 0.3 and 0.1 at a
    // distance of 0.4 give acos(0.5) = 60, so the end gets an arc of 120 degrees and the start one
    // of 240.
    const double spread = std::acos((from.Radius - to.Radius) / length) / Radians(1);
    Points points;
    AppendArc(points, to.At, Point(to.Radius), heading - spread, heading + spread, stride(showsEnd));
    AppendArc(points, from.At, Point(from.Radius), heading + spread, heading + 360 - spread, stride(showsStart));
    return Polygon(std::move(points));
}

} // namespace

Point Polar(double degrees, double length) {
    return length * Point(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
}

Point Rotate(Point point, double degrees) {
    const Point turn = Polar(degrees);
    return {point.x * turn.x - point.y * turn.y, point.x * turn.y + point.y * turn.x};
}

double AngleOf(Point direction) {
    return std::atan2(direction.y, direction.x) / Radians(1);
}

Shape Shape::Warped(const std::function<Point(Point)>& warp) const {
    Shape warped = *this;
    for (Contour& contour : warped.Contours) std::ranges::transform(contour.Corners, contour.Corners.begin(), warp);
    return warped;
}

Shape Shape::Moved(Point offset) const {
    return Warped([=](Point point) { return point + offset; });
}

Shape Shape::Turned(double degrees, Point about) const {
    return Warped([=](Point point) { return about + Rotate(point - about, degrees); });
}

Shape Shape::Scaled(Point factors, Point about) const {
    Shape scaled = Warped([=](Point point) { return about + (point - about) * factors; });
    // A mirror image runs the other way round, so its corners are reversed to go on merging with
    // other shapes. Two negative factors make a half turn and need nothing.
    if (factors.x * factors.y < 0)
        for (Contour& contour : scaled.Contours) std::ranges::reverse(contour.Corners);
    return scaled;
}

Bounds Shape::Extent() const {
    constexpr double FAR = std::numeric_limits<double>::max();
    // Starts inside out, so that the first corner sets both ends; a shape without corners returns
    // it like that.
    Bounds bounds{Point(FAR), Point(-FAR)};
    for (const Contour& contour : Contours)
        for (const Point corner : contour.Corners)
            bounds = {glm::min(bounds.Min, corner), glm::max(bounds.Max, corner)};
    return bounds;
}

Shape& Shape::operator+=(const Shape& other) {
    Contours.insert(Contours.end(), other.Contours.begin(), other.Contours.end());
    return *this;
}

Shape Polygon(Points corners) {
    // All outlines run the same way round, or they would cancel where they overlap.
    double area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point next = corners[(i + 1) % corners.size()];
        area += corners[i].x * next.y - corners[i].y * next.x;
    }
    if (area < 0) std::ranges::reverse(corners);
    return {{{std::move(corners), true}}};
}

Shape Ellipse(Point centre, Point radii) {
    Points points;
    // Stops one step short, because the closed outline returns to its first point by itself: 72
    // corners.
    AppendArc(points, centre, radii, 0, 360 - DEGREES_PER_STEP);
    return Polygon(std::move(points));
}

Shape Circle(Point centre, double radius) {
    return Ellipse(centre, Point(radius));
}

Shape RoundedBox(Point centre, Point size, double cornerRadius) {
    Points points;
    for (const double from : {0, 90, 180, 270}) {
        // The arc's centre sits in from the corner by its radius: a box of 4 by 2 with radius 0.5
        // has the first at (1.5, 0.5) from its centre.
        const Point corner = centre + glm::sign(Polar(from + 45)) * (size / 2.0 - cornerRadius);
        AppendArc(points, corner, Point(cornerRadius), from, from + 90);
    }
    return Polygon(std::move(points));
}

Shape Star(Point centre, double outerRadius, double innerRadius, int tips) {
    Points points;
    for (int i = 0; i < 2 * tips; ++i)
        points.push_back(centre + Polar(90 + 180.0 * i / tips, i % 2 ? innerRadius : outerRadius));
    return Polygon(std::move(points));
}

Shape Blob(const Points& points) {
    return Polygon(Smooth(points, true));
}

Shape Line(Points points) {
    return {{{std::move(points), false}}};
}

Shape Curve(const Points& points) {
    return Line(Smooth(points, false));
}

Shape Arc(Point centre, Point radii, double fromDegrees, double toDegrees) {
    Points points;
    AppendArc(points, centre, radii, fromDegrees, toDegrees);
    return Line(std::move(points));
}

Joint JointAlong(const std::vector<Joint>& joints, double share) {
    const int last = int(joints.size()) - 1;
    // A share of 1 would start a span past the end, so it stays in the last one with `t` at 1.
    // With 4 joints, a share of 0.5 gives span 1 and `t` 0.5. At least two joints are needed.
    const int span = std::clamp(int(share * last), 0, last - 1);
    const auto at = [&](int i) { return joints[std::clamp(span + i, 0, last)]; };
    const double t = share * last - span;
    // The spline can overshoot between thick and thin joints, so the radius is kept from going
    // below zero.
    return {Spline(at(-1).At, at(0).At, at(1).At, at(2).At, t),
            std::max(0.0, Spline(at(-1).Radius, at(0).Radius, at(1).Radius, at(2).Radius, t))};
}

Shape Tube(const std::vector<Joint>& joints) {
    constexpr int CAPSULES_PER_SPAN = 7;
    // Neighbouring capsules share a disc and so meet without gaps. Two joints need one capsule,
    // three take 14.
    const int steps = joints.size() == 2 ? 1 : CAPSULES_PER_SPAN * (int(joints.size()) - 1);
    Shape tube;
    for (int step = 0; step < steps; ++step)
        tube += Capsule(JointAlong(joints, double(step) / steps), JointAlong(joints, double(step + 1) / steps),
                        step == 0, step == steps - 1);
    return tube;
}

Shape Lettering(const std::string& text, double size) {
    // Traced large, so that neither hinting nor flattening shows.
    constexpr double TRACED_SIZE = 512;
    // Unbounded, because Cairo drops the glyphs that lie far outside a surface.
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* cairo = cairo_create(surface);
    cairo_select_font_face(cairo, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo, TRACED_SIZE);
    cairo_text_path(cairo, text.c_str());
    cairo_path_t* path = cairo_copy_path_flat(cairo);

    Shape shape;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_type_t type = path->data[i].header.type;
        if (type == CAIRO_PATH_MOVE_TO) shape.Contours.emplace_back();
        if (type != CAIRO_PATH_CLOSE_PATH)
            shape.Contours.back().Corners.emplace_back(path->data[i + 1].point.x, path->data[i + 1].point.y);
    }
    cairo_path_destroy(path);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);

    // Cairo follows a closed contour with a bare move, which leaves a contour of one point.
    std::erase_if(shape.Contours, [](const Shape::Contour& contour) { return contour.Corners.size() < 3; });
    // Centred across, with the baseline at 0; the negative factor turns Cairo's y up. The contours
    // skip `Polygon`, so holes in letters keep running against their outlines and stay open.
    return shape.Moved({-shape.Extent().Centre().x, 0}).Scaled(Point(size, -size) / TRACED_SIZE);
}

} // namespace Brindax::Bake
