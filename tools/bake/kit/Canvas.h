#pragma once

#include "bake/kit/Image.h"
#include "bake/kit/Palette.h"
#include "bake/kit/Shape.h"

namespace Brindax::Bake {

class Svg;

/// Scales, then turns, then moves.
struct Placement {
    Point At{0, 0};
    double Degrees = 0;
    Point Scale{1, 1};
};

/// How `Canvas::Paint` finishes a shape.
struct Finish {
    /// In shares of the house outline's weight.
    double Outline = 1;
    /// How far the shadow reaches in, in drawing units. Zero picks a depth to suit the shape.
    double Depth = 0;
    bool Gloss = true;
};

/// Draws one frame in the house look: in world units, y up, about the frame's pivot, clipped to its rectangle.
class Canvas {
public:
    using Drawing = std::function<void()>;

    /// The house outline's weight in world units. No placement changes it.
    static constexpr double OUTLINE = 0.048;

    Canvas(Image& image, const Cuts::FrameCut& cut);
    /// The whole image, with the origin at its bottom-left corner.
    Canvas(Image& image, double pixelsPerUnit);

    /// The frame's rectangle in world units.
    Bounds Frame() const { return mFrame; }
    /// For pictures that are not shown at the world's scale.
    void SetOutline(double weight) { mOutline = weight; }

    /// An outlined shape in three tones, lit from the upper left however it is placed.
    void Paint(const Shape& shape, const Tones& tones, const Finish& finish = {});
    /// An outlined shape in one colour.
    void Flat(const Shape& shape, Color color, double outline = 1);
    /// Only the outline: the shape in ink, grown by `outline` times the house weight.
    void Silhouette(const Shape& shape, double outline = 1, Color color = Palette::INK);
    void Fill(const Shape& shape, Color color);
    /// Fills with a blend that runs from `first` at `from` to `last` at `to`.
    void Gradient(const Shape& shape, Point from, Color first, Point to, Color last);
    /// A disc that fades to nothing at its rim.
    void Glow(Point centre, double radius, Color color);
    void Stroke(const Shape& shape, double width, Color color = Palette::INK);
    /// An outlined stroke: a rope, a wire, a thin limb.
    void Cord(const Shape& shape, double width, Color color, double outline = 1);

    /// Draws `svg`, or its element `id`, with the file's pixel `anchor` (y down) at the origin.
    void Draw(const Svg& svg, Point anchor, double pixelsPerUnit, const std::string& id = {});
    /// Draws a frame of `image` with its pivot at the origin.
    void Draw(const Image& image, const Cuts::FrameCut& cut);

    void Placed(const Placement& placement, const Drawing& drawing);
    void Inside(const Shape& clip, const Drawing& drawing);
    void Faded(double alpha, const Drawing& drawing);

    /// For what the kit does not offer.
    cairo_t* Cairo() const { return mCairo.get(); }

private:
    void trace(const Shape& shape);
    void setColor(Color color);
    void strokeTraced(double pixels);
    void gloss(const Shape& shape, Color color, double depth);
    double currentPixelsPerUnit() const;
    Point towardLight() const;

    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> mCairo;
    Bounds mFrame;
    double mPixelsPerUnit;
    double mOutline = OUTLINE;
};

} // namespace Brindax::Bake
