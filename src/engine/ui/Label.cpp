/*
 * Measures and paints a wrapped text. Both go through `lines`, which keeps the last wrapping until
 * the text, the font style or the width limit changes.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Painter.h"

namespace Brindax::Engine {

namespace {

/// A text that is given exactly the width it asked for must not wrap because of rounding.
constexpr float WRAP_TOLERANCE = 0.05f;

} // namespace

Label::Label(std::string_view text) : mText(text) {
    SetPickable(false);
}

void Label::SetText(std::string_view text) {
    if (mText == text) return;
    mText = text;
    // `lines` does not compare the text, so without this it would go on returning the old lines.
    mWrapping.reset();
    InvalidateLayout();
}

Vec2 Label::MeasureContent(Fonts& fonts, float widthLimit) const {
    Vec2 size(0.0f);
    if (mText.empty()) return size;
    const float lineHeight = fonts.Metrics(ResolvedStyle().FontSize).Height;
    for (const TextLine& line : lines(fonts, widthLimit)) size = {std::max(size.x, line.Width), size.y + lineHeight};
    return size;
}

void Label::PaintContent(const ContentPainter& painter) const {
    if (mText.empty()) return;
    const Style& style = ResolvedStyle();
    const float scale = painter.Scale;
    const TextPaint paint{.Size = style.FontSize * scale,
                          .Fill = painter.Filter(style.TextColor),
                          .LetterSpacing = style.LetterSpacing * scale,
                          .OutlineWidth = style.TextOutlineWidth * scale,
                          .OutlineColor = painter.Filter(style.TextOutlineColor),
                          .ShadowOffset = Vec2(style.TextShadowX, style.TextShadowY) * scale,
                          .ShadowColor = painter.Filter(style.TextShadowColor)};
    const std::vector<TextLine>& wrapped = lines(painter.Typeface, ContentRect().Width);
    const float lineHeight = painter.Typeface.Metrics(paint.Size).Height;
    float top = painter.Box.Center().y - lineHeight * static_cast<float>(wrapped.size()) / 2.0f;
    for (const TextLine& line : wrapped) {
        const float left = painter.Box.X + (painter.Box.Width - line.Width * scale) * ShareBefore(style.TextAlign);
        painter.Target.DrawText(line.Text, {left, top}, paint);
        top += lineHeight;
    }
}

const std::vector<TextLine>& Label::lines(Fonts& fonts, float width) const {
    const FontStyle& font = ResolvedStyle();
    // Text that does not wrap has the same limit at any width, so a resize does not discard its
    // lines. The returned reference holds only until the next wrapping or `SetText`.
    const float limit = font.WrapsText ? width + WRAP_TOLERANCE : Fonts::UNLIMITED;
    if (!mWrapping || mWrapping->Font != font || mWrapping->Width != limit) {
        mWrapping = {font, limit, fonts.Wrap(mText, font.FontSize, limit, font.LetterSpacing)};
    }
    return mWrapping->Lines;
}

} // namespace Brindax::Engine
