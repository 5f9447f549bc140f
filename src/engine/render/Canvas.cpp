/*
 * Draws flat shapes, images and text, in pixels from the top left, by adding triangles to a shared
 * batch. Boxes, circles and rounded images go through RoundedBox, which nests outlines from the
 * outside in; soft edges come from colours that blend between one outline and the next. Changing
 * the batch's material or texture can restart its indices, so this is done before a RoundedBox is
 * made. The last clip on the stack applies, and also lets shapes outside it be skipped early.
 */
#include "engine/render/Canvas.h"

#include "engine/render/Batch.h"
#include "engine/render/Fonts.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Stroke.h"

#include <glm/common.hpp>

#include <array>

namespace Brindax::Engine {

namespace {

constexpr float HALF_PIXEL = 0.5f;
constexpr float QUARTER_TURN = 90.0f;

/// Builds a rounded box from the outside in, out of outlines that all have the same number of vertices.
class RoundedBox {
public:
    RoundedBox(Batch& batch, const Rect& box, CornerRadii radii, float softness)
        : mBatch(batch), mBox(box), mRadii{radii.TopLeft, radii.TopRight, radii.BottomRight, radii.BottomLeft},
          mFirstVertex(batch.NextIndex()) {
        // Where two neighbouring radii do not fit along their side, all four shrink by the
        // smallest factor that a side needs: two of 80 on a side of 100 give 0.625, so 50 each.
        float fit = 1.0f;
        for (std::size_t side = 0; side < CORNERS.size(); ++side) {
            const float length = side % 2 == 0 ? box.Width : box.Height;
            const float needed = mRadii[side] + mRadii[(side + 1) % CORNERS.size()];
            if (needed > length) fit = std::min(fit, length / needed);
        }
        for (float& radius : mRadii) radius *= fit;
        // Chosen for the largest corner at its outermost outline, then kept for every outline, so
        // that their vertices pair up.
        mSegments = ArcSegments(std::ranges::max(mRadii) + 0.5f * softness, QUARTER_TURN);
    }

    /// Adds the outline that lies `inset` inside the edge, and the band between it and the one before.
    template <typename VertexAt>
    void AddOutline(float inset, VertexAt vertexAt) {
        // The cap keeps a thin box from turning inside out; there, the outline has shrunk to a
        // line or a point.
        inset = std::min(inset, 0.5f * std::min(mBox.Width, mBox.Height));
        const Batch::Index outline = mBatch.NextIndex();
        // Turning each spoke into the next by a fixed step needs the direction worked out only
        // once.
        const Vec2 step = DirectionOf(QUARTER_TURN / static_cast<float>(mSegments));
        const Transform turn{step, {-step.y, step.x}};
        for (std::size_t index = 0; index < CORNERS.size(); ++index) {
            // Until the inset reaches its radius, a corner keeps its centre and only the arc
            // shrinks. Beyond that the radius is 0 and all its vertices fall on one sharp corner,
            // but their number stays the same.
            const float radius = std::max(mRadii[index] - inset, 0.0f);
            const Vec2 center = mBox.Center() + CORNERS[index].Side * (0.5f * mBox.Size() - inset - radius);
            Vec2 spoke = CORNERS[index].FirstSpoke * radius;
            for (int point = 0; point <= mSegments; ++point, spoke = turn.Apply(spoke)) {
                mBatch.AddVertex(vertexAt(center + spoke));
            }
        }
        if (outline == mFirstVertex) return;

        const Batch::Index count = vertexCount();
        for (Batch::Index point = 0; point < count; ++point) {
            const Batch::Index next = outline + (point + 1) % count;
            // Going back by the count gives the matching vertex of the outline before, which holds
            // only if nothing else was added to the batch in between.
            mBatch.AddQuad(outline + point - count, next - count, next, outline + point);
        }
    }

    /// Fills the last outline with level slices, from its top to its bottom.
    void Fill() {
        const Batch::Index count = vertexCount();
        const Batch::Index outline = mBatch.NextIndex() - count;
        const Batch::Index topRight = count / 4;
        const auto right = [&](Batch::Index level) { return outline + topRight + level; };
        // Counts back from the end of the top left arc and wraps round to the bottom left: with 12
        // vertices, levels 0 to 5 pair 2, 1, 0, 11, 10 and 9 with 3 to 8 on the right.
        const auto left = [&](Batch::Index level) { return outline + (count + topRight - 1 - level) % count; };
        for (Batch::Index level = 0; level + 1 < count / 2; ++level) {
            mBatch.AddQuad(left(level), right(level), right(level + 1), left(level + 1));
        }
    }

private:
    struct Corner {
        Vec2 Side;
        /// Where its arc begins, as seen from the arc's centre.
        Vec2 FirstSpoke;
    };
    /// Clockwise from the top left.
    static inline const std::array<Corner, 4> CORNERS{
        {{{-1, -1}, {-1, 0}}, {{1, -1}, {0, -1}}, {{1, 1}, {1, 0}}, {{-1, 1}, {0, 1}}}};

    Batch::Index vertexCount() const {
        return static_cast<Batch::Index>(CORNERS.size()) * static_cast<Batch::Index>(mSegments + 1);
    }

    Batch& mBatch;
    Rect mBox;
    std::array<float, 4> mRadii;
    int mSegments = 1;
    Batch::Index mFirstVertex;
};

auto InColor(Color color) {
    return [tint = Premultiplied::From(color)](Vec2 point) { return Vertex{.Position = point, .Tint = tint}; };
}

} // namespace

// The whole screen lies at the bottom of the clip stack, so there is a clip before the first push.
Canvas::Canvas(Batch& batch, GlyphAtlas& glyphs, Vec2i screenSize)
    : mBatch(batch), mGlyphs(glyphs), mClips{Rect::Between(Vec2(0.0f), Vec2(screenSize))} {}

void Canvas::DrawBox(const Rect& box, const BoxPaint& paint) {
    const bool hasFill = paint.Top.A > 0.0f || paint.Bottom.A > 0.0f;
    const bool hasBorder = paint.BorderWidth > 0.0f;
    if (!(hasFill || hasBorder) || !isVisible(box, paint.Softness)) return;

    const auto inFill = [&](Vec2 point) {
        // Clamped because the soft edge reaches a little outside the box. The height is above 0
        // here, as isVisible has checked.
        return InColor(Lerp(paint.Top, paint.Bottom, Clamp01((point.y - box.Y) / box.Height)))(point);
    };
    const float fade = 0.5f * paint.Softness;
    mBatch.Use(nullptr, nullptr);
    RoundedBox shape(mBatch, box, paint.Radii, paint.Softness);
    shape.AddOutline(-fade, InColor(Color{}.WithAlpha(0.0f)));
    if (hasBorder) {
        // The border blends into the fill over one pixel, centred on its width. With a softness of
        // 1 and a border of 2, the outlines lie at -0.5, 0.5, 1.5 and 2.5; with a border of 1 the
        // solid part has no length, and its second outline is left out.
        const float solidUntil = std::max(fade, paint.BorderWidth - HALF_PIXEL);
        shape.AddOutline(fade, InColor(paint.BorderColor));
        if (solidUntil > fade) shape.AddOutline(solidUntil, InColor(paint.BorderColor));
        shape.AddOutline(solidUntil + 2.0f * HALF_PIXEL, inFill);
    } else {
        shape.AddOutline(fade, inFill);
    }
    if (hasFill) shape.Fill();
}

void Canvas::DrawImage(const Rect& box, const TexturePtr& texture, const Rect& source, Color tint, CornerRadii radii) {
    if (!texture || tint.A <= 0.0f || !isVisible(box, HALF_PIXEL)) return;
    mBatch.Use(nullptr, texture);
    // The height is negative to turn the image over, as y grows down the box: a source with Y 10
    // and height 20 is read from 30 at the top to 10 at the bottom.
    const Rect region{source.X, source.Max().y, source.Width, -source.Height};
    if (radii == CornerRadii{}) return mBatch.AddRect({}, box, region, Premultiplied::From(tint));

    const auto tinted = [&](Premultiplied color) {
        return [&, color](Vec2 point) {
            const Vec2 texel = region.Min() + (point - box.Min()) / box.Size() * region.Size();
            return Vertex{point, texel / Vec2(texture->Size()), color};
        };
    };
    RoundedBox shape(mBatch, box, radii, 1.0f);
    shape.AddOutline(-HALF_PIXEL, tinted({}));
    shape.AddOutline(HALF_PIXEL, tinted(Premultiplied::From(tint)));
    shape.Fill();
}

void Canvas::DrawText(std::string_view line, Vec2 topLeft, const TextPaint& paint) {
    const LineMetrics metrics = mGlyphs.GetFonts().Metrics(paint.Size);
    // The line counts as endless to the right, since its width is not known here, so one that ends
    // to the left of the clip is still drawn.
    if (!isVisible({topLeft.x, topLeft.y, Fonts::UNLIMITED, metrics.Height}, paint.Size)) return;

    const auto draw = [&](Vec2 offset, Color color, float outline) {
        // On a whole row of pixels, so that the letters stay as sharp as they were rasterised.
        const Vec2 origin(0.0f, std::round(topLeft.y + metrics.Ascent) + std::round(offset.y));
        const Transform placement{{1.0f, 0.0f}, {0.0f, -1.0f}, origin};
        mGlyphs.Draw({line, paint.Size, paint.LetterSpacing, topLeft.x + offset.x, placement}, color, outline);
    };
    // Drawn from back to front. The shadow gets the outline's width too, so that it has the shape
    // of the outlined letters.
    draw(paint.ShadowOffset, paint.ShadowColor, paint.OutlineWidth);
    if (paint.OutlineWidth > 0.0f) draw(Vec2(0.0f), paint.OutlineColor, paint.OutlineWidth);
    draw(Vec2(0.0f), paint.Fill, 0.0f);
}

void Canvas::DrawPolyline(std::span<const Vec2> points, float width, Color color) {
    const bool closed = points.size() > 2 && points.front() == points.back();
    Stroke stroke(1.0f);
    // A closed line repeats its first point at the end, so one of the two is dropped and the
    // stroke is told to close itself.
    for (const Vec2 point : points.subspan(closed ? 1 : 0)) stroke.Add(point, width, color);
    mBatch.Use(nullptr, nullptr);
    stroke.Draw(mBatch, closed);
}

void Canvas::DrawCircle(Vec2 center, float radius, float width, Color color) {
    // The border grows inwards from the box's edge, so the box reaches half a width past the
    // circle: radius 10 and width 2 give a line from 11 in to 9.
    const float outerRadius = radius + 0.5f * width;
    const Color none = color.WithAlpha(0.0f);
    DrawBox(Rect::Around(center, Vec2(2.0f * outerRadius)), {CornerRadii::All(outerRadius), none, none, width, color});
}

void Canvas::PushClip(const Rect& box) {
    const Vec2 min = glm::max(box.Min(), mClips.back().Min());
    // A clip can only narrow the one below it. Where they do not meet, the upper bound is raised
    // to the lower: 120 to 150 within 0 to 100 becomes 120 to 120, which is empty and not
    // negative.
    mClips.push_back(Rect::Between(min, glm::max(min, glm::min(box.Max(), mClips.back().Max()))));
    mBatch.SetClip(mClips.back());
}

// Must match an earlier push, because the screen's own clip has to stay for back() to return.
void Canvas::PopClip() {
    mClips.pop_back();
    mBatch.SetClip(mClips.back());
}

bool Canvas::isVisible(const Rect& box, float margin) const {
    const Rect reach = Rect::Between(box.Min() - margin, box.Max() + margin);
    // A box without width or height never counts as visible, so callers can divide by its size
    // afterwards.
    return box.Width > 0.0f && box.Height > 0.0f && reach.Overlaps(mClips.back());
}

} // namespace Brindax::Engine
