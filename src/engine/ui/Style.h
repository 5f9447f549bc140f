#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <variant>

namespace Brindax::Engine {

class Texture;

/// A length in panel units, a percentage of some other length, or left open (the default).
class Dimension {
public:
    constexpr Dimension() = default;
    constexpr Dimension(float units) : mKind(Kind::Units), mValue(units) {}
    static constexpr Dimension Percent(float percent) { return {Kind::Percent, percent}; }

    bool IsAuto() const { return mKind == Kind::Auto; }
    /// In panel units. None when left open, and for a percentage of a `whole` that is not known.
    std::optional<float> Resolve(std::optional<float> whole) const;
    /// Lengths of different kinds do not blend: the result is `to`.
    static Dimension Blend(Dimension from, Dimension to, float t);

    bool operator==(const Dimension&) const = default;

private:
    enum class Kind { Auto, Units, Percent };

    constexpr Dimension(Kind kind, float value) : mKind(kind), mValue(value) {}

    Kind mKind = Kind::Auto;
    float mValue = 0.0f;
};

enum class Alignment { Auto, Start, Center, End, Stretch, SpaceBetween };
enum class ImageFit { Cover, Contain };

/// How much of the free room comes before what is aligned.
constexpr float ShareBefore(Alignment alignment) {
    return alignment == Alignment::Center ? 0.5f : alignment == Alignment::End ? 1.0f : 0.0f;
}

inline constexpr Color TRANSPARENT{0.0f, 0.0f, 0.0f, 0.0f};

/// What decides an element's box. Sizes include the border and the padding.
struct LayoutStyle {
    bool IsDisplayed = true;
    bool IsAbsolute = false;
    bool IsRow = false;
    bool Wraps = false;
    Alignment JustifyContent = Alignment::Start;
    Alignment AlignItems = Alignment::Stretch;
    Alignment AlignSelf = Alignment::Auto;
    float FlexGrow = 0.0f;
    float FlexShrink = 0.0f;
    Dimension FlexBasis;
    Dimension Width, Height, MinWidth, MinHeight, MaxWidth, MaxHeight;
    /// Width over height; 0 for none.
    float AspectRatio = 0.0f;
    Dimension Top, Right, Bottom, Left;
    Dimension MarginTop = 0.0f, MarginRight = 0.0f, MarginBottom = 0.0f, MarginLeft = 0.0f;
    float PaddingTop = 0.0f, PaddingRight = 0.0f, PaddingBottom = 0.0f, PaddingLeft = 0.0f;
    float BorderWidth = 0.0f;
    float RowGap = 0.0f, ColumnGap = 0.0f;

    /// From the top left corner of the box to that of its content.
    Vec2 ContentOffset() const { return Vec2(PaddingLeft, PaddingTop) + BorderWidth; }
    /// How much larger the box is than its content.
    Vec2 FrameSize() const { return ContentOffset() + Vec2(PaddingRight, PaddingBottom) + BorderWidth; }

    bool operator==(const LayoutStyle&) const = default;
};

/// What decides the size of a text. Inherited.
struct FontStyle {
    float FontSize = 16.0f;
    float LetterSpacing = 0.0f;
    bool WrapsText = true;

    bool operator==(const FontStyle&) const = default;
};

/// The look of a text. Inherited.
struct TextStyle {
    Color TextColor;
    Alignment TextAlign = Alignment::Start;
    float TextOutlineWidth = 0.0f;
    Color TextOutlineColor = TRANSPARENT;
    float TextShadowX = 0.0f, TextShadowY = 0.0f;
    Color TextShadowColor = TRANSPARENT;
};

/// The look of a box. A change never needs a new layout, and glides over `TransitionSeconds`.
struct PaintStyle {
    Color BackgroundTop = TRANSPARENT, BackgroundBottom = TRANSPARENT;
    std::shared_ptr<Texture> BackgroundImage;
    ImageFit BackgroundFit = ImageFit::Cover;
    Color BorderColor = TRANSPARENT;
    float TopLeftRadius = 0.0f, TopRightRadius = 0.0f, BottomRightRadius = 0.0f, BottomLeftRadius = 0.0f;
    float ShadowX = 0.0f, ShadowY = 0.0f, ShadowBlur = 0.0f;
    Color ShadowColor = TRANSPARENT;
    float OutlineWidth = 0.0f, OutlineOffset = 0.0f;
    Color OutlineColor = TRANSPARENT;
    /// Percentages are of the element's own size.
    Dimension TranslateX = 0.0f, TranslateY = 0.0f;
    /// These three also act on the descendants.
    float Opacity = 1.0f, Brightness = 1.0f, Saturation = 1.0f;
    bool ClipsContent = false;
    float TransitionSeconds = 0.0f;

    static PaintStyle Blend(const PaintStyle& from, const PaintStyle& to, float t);

    bool operator==(const PaintStyle&) const = default;
};

struct Style : LayoutStyle, FontStyle, TextStyle, PaintStyle {};

template <typename T>
struct StyleSetting {
    T Style::*Property;
    T Value;

    bool operator==(const StyleSetting&) const = default;
};

/// One property with its value, from a sheet or set on an element.
using Declaration =
    std::variant<StyleSetting<bool>, StyleSetting<float>, StyleSetting<Dimension>, StyleSetting<Color>,
                 StyleSetting<Alignment>, StyleSetting<ImageFit>, StyleSetting<std::shared_ptr<Texture>>>;

void Apply(const Declaration& declaration, Style& style);

} // namespace Brindax::Engine
