/*
 * Draws shapes, strokes and pictures through Cairo, in units with y up about a frame's pivot. The
 * constructor sets the clip and the matrix; `Placed`, `Inside` and the pictures change them within
 * a `Saved` scope, so drawings can nest. Shape calls set a source, trace the path and then fill or
 * stroke it, which empties the path for the next call. Outlines are measured at the frame's own
 * scale, plain strokes at the current one.
 */
#include "bake/kit/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "bake/kit/Svg.h"

namespace Brindax::Bake {
namespace {

/// Restores Cairo's state at the end of the scope.
class Saved {
public:
    explicit Saved(cairo_t* cairo) : mCairo(cairo) { cairo_save(cairo); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;
    ~Saved() { cairo_restore(mCairo); }

private:
    cairo_t* mCairo;
};

void SetBlend(cairo_t* cairo, cairo_pattern_t* pattern, Color first, Color last) {
    cairo_pattern_add_color_stop_rgba(pattern, 0, first.R, first.G, first.B, first.A);
    cairo_pattern_add_color_stop_rgba(pattern, 1, last.R, last.G, last.B, last.A);
    // The context holds its own reference to the pattern, so the caller's can be dropped here.
    cairo_set_source(cairo, pattern);
    cairo_pattern_destroy(pattern);
}

/// The pivot in the picture's pixels, y down.
Point PivotPixel(const Image& image, const Cuts::FrameCut& cut) {
    return {cut.Rect.X + cut.Pivot.X * cut.Rect.Width,
            double(image.Size().Height) - (cut.Rect.Y + cut.Pivot.Y * cut.Rect.Height)};
}

/// Clips to the whole pixels within `area`, in the picture's pixels, y down.
void ClipTo(cairo_t* cairo, const Image& image, Cuts::Area area) {
    // Rounding goes inward on all sides, so no pixel shared with a neighbouring cell is touched: X
    // 10.4 and Width 20 give the columns 11 to 29.
    const double left = std::ceil(area.X);
    const double top = std::floor(area.Y + area.Height);
    cairo_rectangle(cairo, left, image.Size().Height - top, std::floor(area.X + area.Width) - left,
                    top - std::ceil(area.Y));
    cairo_clip(cairo);
}

/// From drawing units to a picture's pixels, with its pixel `anchor` at the origin.
void EnterPicture(cairo_t* cairo, Point anchor, double pixelsPerUnit) {
    // Cairo applies the later call to a point first: the anchor moves to the origin, then pixels
    // shrink to units and y flips.
    cairo_scale(cairo, 1 / pixelsPerUnit, -1 / pixelsPerUnit);
    cairo_translate(cairo, -anchor.x, -anchor.y);
}

} // namespace

Canvas::Canvas(Image& image, const Cuts::FrameCut& cut)
    : mCairo(cairo_create(image.Surface()), cairo_destroy), mPixelsPerUnit(cut.PixelsPerUnit) {
    const Point size = Point(cut.Rect.Width, cut.Rect.Height) / mPixelsPerUnit;
    const Point share(cut.Pivot.X, cut.Pivot.Y);
    mFrame = {-share * size, (1.0 - share) * size};

    const Point pivot = PivotPixel(image, cut);
    // The clip is in the image's pixels, so it must come before the matrix changes.
    ClipTo(Cairo(), image, cut.Rect);
    cairo_translate(Cairo(), pivot.x, pivot.y);
    cairo_scale(Cairo(), mPixelsPerUnit, -mPixelsPerUnit);
    cairo_set_line_cap(Cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(Cairo(), CAIRO_LINE_JOIN_ROUND);
}

Canvas::Canvas(Image& image, double pixelsPerUnit)
    : Canvas(image, Cuts::FrameCut{Cuts::Whole(image.Size()), {0, 0}, float(pixelsPerUnit)}) {}

void Canvas::Paint(const Shape& shape, const Tones& tones, const Finish& finish) {
    constexpr double USUAL_DEPTH = 0.19;
    const Point size = shape.Extent().Size();
    // Without a depth of its own, a shape of 1 by 0.5 gets 0.19 * 0.5 = 0.095.
    const double depth = finish.Depth > 0 ? finish.Depth : USUAL_DEPTH * std::min(size.x, size.y);
    Flat(shape, tones.Shadow, finish.Outline);
    Inside(shape, [&] {
        // The base tone, slid toward the light and clipped to the shape, leaves the shadow tone
        // showing along the far edge.
        Fill(shape.Moved(towardLight() * depth), tones.Base);
        if (finish.Gloss) gloss(shape, tones.Highlight, depth);
    });
}

void Canvas::Flat(const Shape& shape, Color color, double outline) {
    if (outline > 0) Silhouette(shape, outline);
    Fill(shape, color);
}

void Canvas::Silhouette(const Shape& shape, double outline, Color color) {
    Fill(shape, color);
    trace(shape);
    // Half of the stroke falls inside the shape, hence the 2: a weight of 0.048 at 100 pixels per
    // unit is stroked 9.6 pixels wide and shows 4.8 outside.
    strokeTraced(2 * outline * mOutline * mPixelsPerUnit);
}

void Canvas::Fill(const Shape& shape, Color color) {
    setColor(color);
    trace(shape);
    cairo_fill(Cairo());
}

void Canvas::Gradient(const Shape& shape, Point from, Color first, Point to, Color last) {
    SetBlend(Cairo(), cairo_pattern_create_linear(from.x, from.y, to.x, to.y), first, last);
    trace(shape);
    cairo_fill(Cairo());
}

void Canvas::Glow(Point centre, double radius, Color color) {
    SetBlend(Cairo(), cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), color,
             color.WithAlpha(0));
    trace(Circle(centre, radius));
    cairo_fill(Cairo());
}

void Canvas::Stroke(const Shape& shape, double width, Color color) {
    setColor(color);
    trace(shape);
    strokeTraced(width * currentPixelsPerUnit());
}

void Canvas::Cord(const Shape& shape, double width, Color color, double outline) {
    // The outline is turned into current units because `Stroke` multiplies by them again, so a
    // placement scales the cord but not its rim.
    Stroke(shape, width + 2 * outline * mOutline * mPixelsPerUnit / currentPixelsPerUnit());
    Stroke(shape, width, color);
}

void Canvas::Draw(const Svg& svg, Point anchor, double pixelsPerUnit, const std::string& id) {
    const Saved saved(Cairo());
    EnterPicture(Cairo(), anchor, pixelsPerUnit);

    // librsvg cannot draw layered pictures turned or mirrored, so it draws upright, with detail to spare.
    const double zoom = 2 * currentPixelsPerUnit();
    const Image upright =
        svg.Render({int(std::ceil(zoom * svg.Size().Width)), int(std::ceil(zoom * svg.Size().Height))}, id);
    // The rendered size was rounded up to whole pixels, so the way back is measured from the
    // result and not taken from `zoom`.
    cairo_scale(Cairo(), double(svg.Size().Width) / upright.Size().Width,
                double(svg.Size().Height) / upright.Size().Height);
    cairo_set_source_surface(Cairo(), upright.Surface(), 0, 0);
    cairo_paint(Cairo());
}

void Canvas::Draw(const Image& image, const Cuts::FrameCut& cut) {
    const Saved saved(Cairo());
    EnterPicture(Cairo(), PivotPixel(image, cut), cut.PixelsPerUnit);
    ClipTo(Cairo(), image, cut.Rect);
    cairo_set_source_surface(Cairo(), image.Surface(), 0, 0);
    cairo_paint(Cairo());
}

void Canvas::Placed(const Placement& placement, const Drawing& drawing) {
    // Cairo would refuse all further drawing after a scale of zero.
    if (placement.Scale.x * placement.Scale.y == 0) return;
    const Saved saved(Cairo());
    cairo_translate(Cairo(), placement.At.x, placement.At.y);
    cairo_rotate(Cairo(), Radians(placement.Degrees));
    cairo_scale(Cairo(), placement.Scale.x, placement.Scale.y);
    drawing();
}

void Canvas::Inside(const Shape& clip, const Drawing& drawing) {
    const Saved saved(Cairo());
    trace(clip);
    cairo_clip(Cairo());
    drawing();
}

void Canvas::Faded(double alpha, const Drawing& drawing) {
    // The group collects the drawing on a layer of its own, so overlapping shapes fade as one. It
    // also saves and restores Cairo's state.
    cairo_push_group(Cairo());
    drawing();
    cairo_pop_group_to_source(Cairo());
    cairo_paint_with_alpha(Cairo(), alpha);
}

void Canvas::trace(const Shape& shape) {
    for (const Shape::Contour& contour : shape.Contours) {
        // The contours share one path and so one fill: under Cairo's default winding rule,
        // overlaps that run the same way merge. The first `cairo_line_to` after this acts as a
        // move.
        cairo_new_sub_path(Cairo());
        for (const Point corner : contour.Corners) cairo_line_to(Cairo(), corner.x, corner.y);
        if (contour.Closed) cairo_close_path(Cairo());
    }
}

void Canvas::setColor(Color color) {
    cairo_set_source_rgba(Cairo(), color.R, color.G, color.B, color.A);
}

void Canvas::strokeTraced(double pixels) {
    // Stroked in pixels, so that a squashed drawing keeps an even line.
    const Saved saved(Cairo());
    // Cairo holds the traced path in device space, so resetting the matrix changes the pen and not
    // the path.
    cairo_identity_matrix(Cairo());
    cairo_set_line_width(Cairo(), pixels);
    cairo_stroke(Cairo());
}

void Canvas::gloss(const Shape& shape, Color color, double depth) {
    // A sliver inside the lit edge: what a few nudged copies of the shape all cover and one pushed further does not.
    const Point away = -towardLight() * depth;
    Inside(shape.Moved(Rotate(away, 65) * 0.75), [&] {
        Inside(shape.Moved(Rotate(away, -65) * 0.75), [&] {
            // The group keeps the CLEAR operator from erasing the tones already painted. With a
            // depth of 0.1 the sliver runs from 0.04 to 0.095 in from the lit edge.
            Faded(1, [&] {
                Fill(shape.Moved(away * 0.4), color);
                cairo_set_operator(Cairo(), CAIRO_OPERATOR_CLEAR);
                Fill(shape.Moved(away * 0.95), color);
            });
        });
    });
}

double Canvas::currentPixelsPerUnit() const {
    cairo_matrix_t matrix;
    cairo_get_matrix(Cairo(), &matrix);
    // The root of the matrix's area factor is a mean scale that turning and mirroring leave alone:
    // 200 by 50 pixels per unit gives 100.
    return std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
}

Point Canvas::towardLight() const {
    Point light(-0.55, -0.85);
    // The light is fixed in the picture, where y runs down. Taking it back through the matrix
    // keeps it at the upper left when a drawing is turned or mirrored.
    cairo_device_to_user_distance(Cairo(), &light.x, &light.y);
    return glm::normalize(light);
}

} // namespace Brindax::Bake
