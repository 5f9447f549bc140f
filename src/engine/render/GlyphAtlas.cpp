/*
 * Turns runs of text into textured rectangles in the batch. `Draw` walks the letters and rounds
 * size, shift and outline to steps; `find` looks the result up and, if it is new, rasterises it
 * into a cell from `reserve`. When the texture is full, `reserve` empties it and the letters are
 * rasterised again as they come up.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/render/Batch.h"
#include "engine/render/Fonts.h"

namespace Brindax::Engine {

namespace {

constexpr int SIDE = 1024;
/// The empty pixels around a letter, which filtering may read.
constexpr int MARGIN = 1;
constexpr float STEPS_PER_PIXEL = 4.0f;
/// In larger text no one sees a letter that is half a pixel off.
constexpr float LARGEST_SHIFTED_SIZE = 40.0f;
/// Larger text is magnified from this size.
constexpr float LARGEST_SIZE = 256.0f;

int ToSteps(float pixels) {
    return RoundToInt(pixels * STEPS_PER_PIXEL);
}

float ToPixels(int steps) {
    return static_cast<float>(steps) / STEPS_PER_PIXEL;
}

Rect ToRect(Vec2i corner, Vec2i size) {
    return Rect::Between(Vec2(corner), Vec2(corner + size));
}

} // namespace

GlyphAtlas::GlyphAtlas(Fonts& fonts, Batch& batch) : mFonts(fonts), mBatch(batch) {}

void GlyphAtlas::Draw(const GlyphRun& run, Color color, float outline) {
    if (color.A <= 0.0f || run.Size <= 0.0f) return;
    // `find` edits the texture without a check, so it has to exist before the first letter.
    if (!mTexture) mTexture = Texture::FromImage("Glyph atlas", Image::Filled(Vec2i(SIDE)));
    mBatch.Use(run.Through, mTexture);

    // Size 512 is rasterised at 256 and drawn at twice the scale, so pen, outline and spacing are
    // divided by 2 below.
    const float magnification = std::max(run.Size / LARGEST_SIZE, 1.0f);
    const float size = run.Size / magnification;
    const Transform placement = run.Placement * Transform::From(Vec2(0.0f), 0.0f, Vec2(magnification));
    Key key{.Size = ToSteps(size), .Outline = ToSteps(std::min(outline / magnification, size))};
    const auto tint = Premultiplied::From(color);

    float pen = run.StartX / magnification;
    for (std::string_view rest = run.Text; !rest.empty();) {
        // A pen at 10.3 rounds to 41 steps, or 10.25: the whole 10 moves the box and the remaining
        // step goes into the key.
        const float x = size > LARGEST_SHIFTED_SIZE ? std::round(pen) : ToPixels(ToSteps(pen));
        key.Letter = TakeLetter(rest);
        key.Shift = ToSteps(x - std::floor(x));
        // A copy, because the next line moves the box and the stored one must stay relative to the
        // pen.
        Glyph glyph = find(key);
        glyph.Box.X += std::floor(x);
        mBatch.AddRect(placement, glyph.Box, glyph.Region, tint);
        // The pen itself is never rounded, so the errors of single letters do not add up.
        pen += mFonts.Advance(key.Letter, size) + run.LetterSpacing / magnification;
    }
}

const GlyphAtlas::Glyph& GlyphAtlas::find(const Key& key) {
    if (const auto found = mGlyphs.find(key); found != mGlyphs.end()) return found->second;

    // Made from the rounded key and not from the exact measures, so the bitmap suits every later
    // use of that key.
    const GlyphBitmap bitmap =
        mFonts.Rasterize(key.Letter, ToPixels(key.Size), ToPixels(key.Shift), ToPixels(key.Outline));
    const Vec2i size = bitmap.Size + 2 * MARGIN;
    // This may clear `mGlyphs`, so the new entry is added only afterwards.
    const RectInt cell = reserve(size);
    Image& image = mTexture->Edit(cell);
    // Clears the margin too, since after a restart the cell may still hold parts of older letters.
    for (int y = 0; y < size.y; ++y) std::fill_n(&image.At(cell.X, cell.Y + y), size.x, Color32{});
    auto coverage = bitmap.Coverage.begin();
    for (int y = 0; y < bitmap.Size.y; ++y) {
        for (int x = 0; x < bitmap.Size.x; ++x) {
            // White, with the coverage as alpha, so one bitmap serves every tint.
            image.At(cell.X + MARGIN + x, cell.Y + MARGIN + y) = {255, 255, 255, *coverage++};
        }
    }
    return mGlyphs[key] = {ToRect(bitmap.Offset - MARGIN, size), ToRect({cell.X, cell.Y}, size)};
}

RectInt GlyphAtlas::reserve(Vec2i size) {
    // With the cursor at x = 1000, a cell 30 wide would end at 1030, past 1024, so it opens a new
    // shelf above the tallest cell of this one.
    if (mCursor.x + size.x > SIDE) {
        mCursor = {0, mCursor.y + mShelfHeight};
        mShelfHeight = 0;
    }
    if (mCursor.y + size.y > SIDE) {
        // Full: start again, once the letters that wait in the batch have been drawn.
        mBatch.Flush();
        // The cells are about to be overwritten, so no stored region may survive.
        mGlyphs.clear();
        mCursor = Vec2i(0);
        mShelfHeight = 0;
    }
    const RectInt cell{mCursor.x, mCursor.y, size.x, size.y};
    mCursor.x += size.x;
    mShelfHeight = std::max(mShelfHeight, size.y);
    return cell;
}

} // namespace Brindax::Engine
