/*
 * Resolves lengths, blends two looks for a transition, and writes single declarations into a
 * style.
 */
#include "engine/ui/Style.h"

namespace Brindax::Engine {

namespace {

/// A transparent colour has no hue of its own, so fading from or to it does not pass through black.
Color blendColors(Color from, Color to, float t) {
    return Lerp(from.A > 0.0f ? from : to.WithAlpha(0.0f), to.A > 0.0f ? to : from.WithAlpha(0.0f), t);
}

} // namespace

std::optional<float> Dimension::Resolve(std::optional<float> whole) const {
    if (mKind == Kind::Units) return mValue;
    // Half of a whole of 300 is 150; without a whole, a percentage ends up as none, like an open
    // length.
    if (mKind == Kind::Percent && whole) return *whole * mValue / 100.0f;
    return std::nullopt;
}

Dimension Dimension::Blend(Dimension from, Dimension to, float t) {
    // Going from 10 units to 50 percent gives 50 percent at once, whatever `t` is.
    return from.mKind == to.mKind ? Dimension(to.mKind, Lerp(from.mValue, to.mValue, t)) : to;
}

PaintStyle PaintStyle::Blend(const PaintStyle& from, const PaintStyle& to, float t) {
    using P = PaintStyle;
    // What is not listed below, such as the image, the radii and the outline, takes its new value
    // from the start.
    PaintStyle blend = to;
    for (const auto color : {&P::BackgroundTop, &P::BackgroundBottom, &P::BorderColor, &P::ShadowColor}) {
        blend.*color = blendColors(from.*color, to.*color, t);
    }
    for (const auto number : {&P::ShadowX, &P::ShadowY, &P::ShadowBlur, &P::Opacity, &P::Brightness, &P::Saturation}) {
        blend.*number = Lerp(from.*number, to.*number, t);
    }
    for (const auto shift : {&P::TranslateX, &P::TranslateY}) {
        blend.*shift = Dimension::Blend(from.*shift, to.*shift, t);
    }
    return blend;
}

void Apply(const Declaration& declaration, Style& style) {
    // Each alternative pairs a member pointer with a value of its type, so one lambda serves them
    // all. It overwrites, so the last declaration applied wins.
    std::visit([&](const auto& setting) { style.*setting.Property = setting.Value; }, declaration);
}

} // namespace Brindax::Engine
