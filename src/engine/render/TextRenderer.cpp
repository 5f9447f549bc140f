#include "engine/render/TextRenderer.h"

#include "engine/render/Fonts.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/Object.h"

namespace Brindax::Engine {

namespace {

/// The next of a few sizes per doubling, so that a zoom does not rasterise the letters anew in every frame.
float RasterSize(float pixels) {
    constexpr float SIZES_PER_DOUBLING = 4.0f;
    return std::exp2(std::ceil(std::log2(pixels) * SIZES_PER_DOUBLING) / SIZES_PER_DOUBLING);
}

} // namespace

void TextRenderer::SetOutline(Color color, float width) {
    mOutlineColor = color;
    mOutlineWidth = width;
}

void TextRenderer::draw(const WorldPass& pass) const {
    const Transform toWorld = GetObject().LocalToWorld();
    const float pixels = mEm * Length(toWorld.AxisY) / pass.PixelSize;
    if (!(pixels >= 1.0f)) return;

    GlyphRun run{.Text = mText, .Size = RasterSize(pixels), .Through = GetMaterial().get()};
    Fonts& fonts = pass.Glyphs.GetFonts();
    const LineMetrics metrics = fonts.Metrics(mEm);
    const Vec2 baseline(-0.5f * fonts.Width(mText, mEm), 0.5f * metrics.Height - metrics.Ascent);
    run.Placement = toWorld * Transform::From(baseline, 0.0f, Vec2(mEm / run.Size));

    // Squared, since the outline also lies behind the letters and would show through them as they fade.
    const Color outline = mOutlineColor.WithAlpha(mOutlineColor.A * mColor.A * mColor.A);
    if (mOutlineWidth > 0.0f) pass.Glyphs.Draw(run, outline, mOutlineWidth * run.Size);
    pass.Glyphs.Draw(run, mColor, 0.0f);
}

} // namespace Brindax::Engine
