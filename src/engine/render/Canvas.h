#pragma once

#include "engine/render/Texture.h"

#include <string_view>

namespace Brindax::Engine {

class Batch;
class GlyphAtlas;

/// Radii that do not fit their box shrink in proportion.
struct CornerRadii {
    float TopLeft = 0.0f;
    float TopRight = 0.0f;
    float BottomRight = 0.0f;
    float BottomLeft = 0.0f;

    static CornerRadii All(float radius) { return {radius, radius, radius, radius}; }

    bool operator==(const CornerRadii&) const = default;
};

struct BoxPaint {
    CornerRadii Radii;
    /// The fill runs from the first colour to the second.
    Color Top;
    Color Bottom;
    /// The border lies inside the box, in place of the fill.
    float BorderWidth = 0.0f;
    Color BorderColor;
    /// Over how many pixels the edge fades out, half of them inside the box. More than 1 makes a soft shadow.
    float Softness = 1.0f;
};

struct TextPaint {
    /// One em, in pixels.
    float Size = 16.0f;
    Color Fill;
    float LetterSpacing = 0.0f;
    float OutlineWidth = 0.0f;
    Color OutlineColor;
    /// A copy of the outlined text behind it, unless the colour is transparent.
    Vec2 ShadowOffset{0.0f};
    Color ShadowColor{0.0f, 0.0f, 0.0f, 0.0f};
};

/// Paints on the screen with smooth edges, later things over earlier ones. Everything is in pixels from the top left.
/// `Renderer::DrawOverlay` hands one out.
class Canvas {
public:
    Canvas(Batch& batch, GlyphAtlas& glyphs, Vec2i screenSize);

    void DrawBox(const Rect& box, const BoxPaint& paint);
    /// Stretches `source`, in texels from the texture's bottom left like a sprite's region, over `box`.
    void DrawImage(const Rect& box, const TexturePtr& texture, const Rect& source, Color tint = {},
                   CornerRadii radii = {});
    /// One line, with the top left corner of its line box (see `Fonts::Metrics`) at `topLeft`.
    void DrawText(std::string_view line, Vec2 topLeft, const TextPaint& paint);
    /// With round joins and ends. One that ends on its first point is closed.
    void DrawPolyline(std::span<const Vec2> points, float width, Color color);
    /// The outline of a circle. A disc is a box with large radii.
    void DrawCircle(Vec2 center, float radius, float width, Color color);

    /// Until the matching `PopClip`, only what lies inside `box` and the earlier clips is painted.
    void PushClip(const Rect& box);
    void PopClip();

private:
    bool isVisible(const Rect& box, float margin) const;

    Batch& mBatch;
    GlyphAtlas& mGlyphs;
    /// The first is the screen.
    std::vector<Rect> mClips;
};

} // namespace Brindax::Engine
