/*
 * Draws an element tree onto a canvas, depth first: the element's box, its own content, its
 * children, and last its outline, which therefore covers the children. Opacity, brightness and
 * saturation multiply on the way down in a filter passed by value, so siblings do not affect one
 * another. Layout comes in as panel units and is turned into pixels here, with edges rounded to
 * whole ones.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/Element.h"

namespace Brindax::Engine {

// Pulls the colour towards its grey first and scales it afterwards; the alpha takes the opacity
// alone. Red (1, 0, 0) at saturation 0 and brightness 2 becomes 0.598 in all three channels.
Color ColorFilter::operator()(Color color) const {
    const float grey = 0.299f * color.R + 0.587f * color.G + 0.114f * color.B;
    const auto channel = [&](float value) { return Clamp01(Lerp(grey, value, Saturation) * Brightness); };
    return {channel(color.R), channel(color.G), channel(color.B), color.A * Opacity};
}

void ContentPainter::DrawFitted(const TexturePtr& texture, Rect source, ImageFit fit, Color tint,
                                CornerRadii radii) const {
    // Cover divides by the larger ratio below, which is zero for a box without any size.
    if (Box.Width <= 0.0f || Box.Height <= 0.0f) return;
    const Vec2 ratios = Box.Size() / source.Size();
    Rect box = Box;
    // Contain shrinks the box and Cover crops the source. A 100 by 100 source in a 200 by 100 box
    // has the ratios 2 and 1: Contain draws all of it in the middle 100 by 100, Cover draws its
    // middle 100 by 50 over the whole box.
    if (fit == ImageFit::Contain) {
        box = Rect::Around(Box.Center(), source.Size() * std::min(ratios.x, ratios.y));
    } else {
        source = Rect::Around(source.Center(), Box.Size() / std::max(ratios.x, ratios.y));
    }
    Target.DrawImage(box, texture, source, Filter(tint), radii);
}

void Painter::Paint(const Element& element, ColorFilter filter) {
    const PaintStyle& paint = element.ShownPaint();
    filter = {filter.Opacity * paint.Opacity, filter.Brightness * paint.Brightness,
              filter.Saturation * paint.Saturation};
    // Leaves out the descendants too: their opacity is multiplied by this one, so it would stay
    // zero.
    if (!element.IsDisplayed() || filter.Opacity <= 0.0f) return;

    const Rect bounds = element.Bounds();
    const Rect box = toPixels(bounds);
    paintBox(element, box, filter);

    // Pushed after the box and popped before the outline, so an element's own shadow and outline
    // are not cut off by its clip. Nothing may return between the two calls, or the clip would
    // stay for later elements.
    if (paint.ClipsContent) mCanvas.PushClip(toPixels(element.InnerBounds()));
    const Rect content = element.ContentRect();
    const Vec2 corner = bounds.Min() + content.Min();
    element.PaintContent({mCanvas, mFonts, mScale, toPixels(Rect::Between(corner, corner + content.Size())), filter});
    for (const auto& child : element.Children()) Paint(*child, filter);
    if (paint.ClipsContent) mCanvas.PopClip();

    paintOutline(paint, box, filter);
}

Rect Painter::toPixels(const Rect& bounds) const {
    const auto snap = [this](Vec2 point) { return Vec2(std::round(point.x * mScale), std::round(point.y * mScale)); };
    // Rounds the corners rather than the size, so boxes that share an edge still share it in
    // pixels. At scale 1.5, spans 0 to 1 and 1 to 2 become 0 to 2 and 2 to 3.
    return Rect::Between(snap(bounds.Min()), snap(bounds.Max()));
}

float Painter::toWholePixels(float units) const {
    // A thin line does not vanish: 0.2 units at scale 1 still gives one pixel.
    return units > 0.0f ? std::max(1.0f, std::round(units * mScale)) : 0.0f;
}

CornerRadii Painter::radiiOf(const PaintStyle& paint, float grownBy) const {
    // A square corner stays square however far the box grows. Others grow along with it to keep
    // the curves parallel: 8 units at scale 2, grown by -3, give 13 pixels.
    const auto radius = [&](float units) { return units > 0.0f ? std::max(units * mScale + grownBy, 0.0f) : 0.0f; };
    return {radius(paint.TopLeftRadius), radius(paint.TopRightRadius), radius(paint.BottomRightRadius),
            radius(paint.BottomLeftRadius)};
}

void Painter::paintBox(const Element& element, const Rect& box, const ColorFilter& filter) {
    if (box.Width <= 0.0f || box.Height <= 0.0f) return;
    const PaintStyle& paint = element.ShownPaint();
    const CornerRadii radii = radiiOf(paint, 0.0f);
    if (paint.ShadowColor.A > 0.0f) {
        const Color color = filter(paint.ShadowColor);
        // Goes through the same rounding as a corner, so the shadow moves by whole pixels.
        const Vec2 shift = toPixels({paint.ShadowX, paint.ShadowY}).Min();
        mCanvas.DrawBox(
            Rect::Between(box.Min() + shift, box.Max() + shift),
            {.Radii = radii, .Top = color, .Bottom = color, .Softness = std::max(1.0f, paint.ShadowBlur * mScale)});
    }
    const float border = toWholePixels(element.ResolvedStyle().BorderWidth);
    // The product is above zero just when the border has both a width and a visible colour.
    if (paint.BackgroundTop.A > 0.0f || paint.BackgroundBottom.A > 0.0f || border * paint.BorderColor.A > 0.0f) {
        mCanvas.DrawBox(box, {radii, filter(paint.BackgroundTop), filter(paint.BackgroundBottom), border,
                              filter(paint.BorderColor)});
    }
    if (const TexturePtr& image = paint.BackgroundImage) {
        const ContentPainter inside{mCanvas, mFonts, mScale, box.Grown(-border), filter};
        const bool fillsBox = paint.BackgroundFit == ImageFit::Cover;
        // An image that covers the box reaches its corners, so it needs the radii of the border's
        // inner edge. A contained one may end short of them and stays square.
        inside.DrawFitted(image, Rect::Between(Vec2(0.0f), image->Size()), paint.BackgroundFit, {},
                          fillsBox ? radiiOf(paint, -border) : CornerRadii());
    }
}

void Painter::paintOutline(const PaintStyle& paint, const Rect& box, const ColorFilter& filter) {
    const float width = toWholePixels(paint.OutlineWidth);
    if (width <= 0.0f) return;
    // The ring takes the outer `width` pixels of the grown box, which leaves the offset as a gap:
    // width 2 and offset 3 grow the box by 5.
    const float reach = width + std::round(paint.OutlineOffset * mScale);
    mCanvas.DrawBox(box.Grown(reach),
                    {radiiOf(paint, reach), TRANSPARENT, TRANSPARENT, width, filter(paint.OutlineColor)});
}

} // namespace Brindax::Engine
