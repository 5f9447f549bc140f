#pragma once

#include "engine/render/Fonts.h"
#include "engine/ui/Element.h"

namespace Brindax::Engine {

/// A text that breaks at each '\n' and wraps to its width. It is not pickable at first.
class Label : public Element {
public:
    explicit Label(std::string_view text = {});

    std::string_view TypeName() const override { return "label"; }
    const std::string& Text() const { return mText; }
    void SetText(std::string_view text);

    Vec2 MeasureContent(Fonts& fonts, float widthLimit) const override;
    void PaintContent(const ContentPainter& painter) const override;

private:
    struct Wrapping {
        FontStyle Font;
        float Width;
        std::vector<TextLine> Lines;
    };

    const std::vector<TextLine>& lines(Fonts& fonts, float width) const;

    std::string mText;
    mutable std::optional<Wrapping> mWrapping;
};

} // namespace Brindax::Engine
