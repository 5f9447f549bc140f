#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace Brindax::Engine {

class Batch;
class Fonts;

/// One line of text, in pixels along a baseline from the origin, y upward.
struct GlyphRun {
    std::string_view Text;
    float Size = 0.0f;
    float LetterSpacing = 0.0f;
    /// Where the pen starts. Letters are shifted by fractions of a pixel when they are rasterised, not when drawn.
    float StartX = 0.0f;
    Transform Placement;
    const Material* Through = nullptr;
};

/// Draws text from one texture, into which each letter is rasterised at the first use of its size.
class GlyphAtlas {
public:
    GlyphAtlas(Fonts& fonts, Batch& batch);

    Fonts& GetFonts() const { return mFonts; }
    /// With an `outline`, the letters are grown by that many pixels.
    void Draw(const GlyphRun& run, Color color, float outline);

private:
    /// The measures count steps of a fraction of a pixel.
    struct Key {
        char32_t Letter;
        int Size;
        int Shift;
        int Outline;

        // The comparison that the compiler writes compares with a literal zero, which looks like a null pointer.
        auto operator<=>(const Key&) const = default; // NOLINT(modernize-use-nullptr)
    };
    struct Glyph {
        /// Around the pen.
        Rect Box;
        Rect Region;
    };

    const Glyph& find(const Key& key);
    RectInt reserve(Vec2i size);

    Fonts& mFonts;
    Batch& mBatch;
    TexturePtr mTexture;
    std::map<Key, Glyph> mGlyphs;
    /// Letters are set side by side on shelves, bottom up.
    Vec2i mCursor{0};
    int mShelfHeight = 0;
};

} // namespace Brindax::Engine
