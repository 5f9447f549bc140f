#pragma once

#include "engine/render/Drawable.h"

namespace Brindax::Engine {

/// One line of text in the world, centred on its object.
class TextRenderer final : public Drawable {
public:
    /// The `em` is the size of the font in the object's units.
    TextRenderer(std::string text, float em, Color color = {}, int order = 0)
        : Drawable(order), mText(std::move(text)), mEm(em), mColor(color) {}

    const std::string& Text() const { return mText; }
    void SetText(std::string text) { mText = std::move(text); }
    float Em() const { return mEm; }

    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    void SetAlpha(float alpha) { mColor.A = alpha; }
    /// Surrounds the letters by `width` ems. The outline fades with the text.
    void SetOutline(Color color, float width);

private:
    void draw(const WorldPass& pass) const override;

    std::string mText;
    float mEm;
    Color mColor;
    Color mOutlineColor;
    float mOutlineWidth = 0.0f;
};

} // namespace Brindax::Engine
