#pragma once

#include "engine/render/Canvas.h"
#include "engine/ui/Style.h"

namespace Brindax::Engine {

class Element;
class Fonts;

/// The opacity and the filters of an element and its ancestors, taken together.
struct ColorFilter {
    float Opacity = 1.0f;
    float Brightness = 1.0f;
    float Saturation = 1.0f;

    Color operator()(Color color) const;
};

/// What an element paints its content with.
struct ContentPainter {
    Canvas& Target;
    Fonts& Typeface;
    /// Pixels per panel unit.
    float Scale;
    /// The content box, in pixels.
    Rect Box;
    /// Every colour goes through this.
    ColorFilter Filter;

    /// Centres `source`, in texels from the texture's bottom left, in the box without distorting it.
    void DrawFitted(const TexturePtr& texture, Rect source, ImageFit fit, Color tint = {},
                    CornerRadii radii = {}) const;
};

/// Paints a tree of elements, children over their parents and later ones over earlier ones.
class Painter {
public:
    Painter(Canvas& canvas, Fonts& fonts, float scale) : mCanvas(canvas), mFonts(fonts), mScale(scale) {}

    void Paint(const Element& element, ColorFilter filter = {});

private:
    /// On whole pixels, for sharp edges.
    Rect toPixels(const Rect& bounds) const;
    float toWholePixels(float units) const;
    CornerRadii radiiOf(const PaintStyle& paint, float grownBy) const;
    void paintBox(const Element& element, const Rect& box, const ColorFilter& filter);
    void paintOutline(const PaintStyle& paint, const Rect& box, const ColorFilter& filter);

    Canvas& mCanvas;
    Fonts& mFonts;
    float mScale;
};

} // namespace Brindax::Engine
