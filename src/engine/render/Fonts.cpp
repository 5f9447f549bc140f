/*
 * Measures, wraps and rasterises UTF-8 text with FreeType. Every measure starts from a letter's
 * advance in ems, which `Faces` looks up once per letter and keeps, and multiplies it by the font
 * size. Wrapping and width sums therefore never set a size on a face. Only `Rasterize` does, and
 * it sets it anew on each call because the faces are shared. The font files are opened by the
 * first call that needs a face.
 */
#include "engine/render/Fonts.h"

#include "engine/core/Errors.h"
#include "engine/resources/Resources.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <array>
#include <bit>
#include <unordered_map>

namespace Brindax::Engine {

namespace {

/// In the order in which they are asked for a letter.
constexpr std::array<std::string_view, 2> FONT_FILES{"Fonts/Quicksand-Bold.ttf", "Fonts/DejaVuSans-Bold.ttf"};
constexpr char32_t REPLACEMENT_LETTER = U'\uFFFD';
/// A text fits the width that it was measured to have, whatever rounding that has been through since.
constexpr float WRAP_TOLERANCE = 0.01f;

/// FreeType counts sixty-fourths of a pixel.
FT_Pos ToFixed(float pixels) {
    // 0.25 pixels become 16, and 16 pixels become 1024.
    return RoundToInt(pixels * 64.0f);
}

// 600 units in a face of 1000 units per em are 0.6 em.
float ToEms(FT_Long units, FT_Face face) {
    return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
}

// Replaces the glyph by its outer border and frees the old one, which is why the pointer comes by
// reference. When no stroker can be made, the letter keeps its normal weight.
void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

// FreeType measures `top` from the baseline up to the highest row, so the bottom lies at `top`
// minus the row count: a top of 12 with 15 rows gives an offset of -3, for a letter that hangs
// below the line.
GlyphBitmap ToBitmap(const FT_BitmapGlyphRec& glyph) {
    const Vec2i size(glyph.bitmap.width, glyph.bitmap.rows);
    GlyphBitmap bitmap{{glyph.left, glyph.top - size.y}, size, {}};
    // From the last row to the first, since the buffer begins at the top. A row may be padded up
    // to `pitch` bytes, so just `size.x` of them are copied.
    for (int row = size.y - 1; row >= 0; --row) {
        const unsigned char* start = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), start, start + size.x);
    }
    return bitmap;
}

/// The length in bytes of the first line of a paragraph: at least one letter.
std::size_t FirstLineLength(Fonts& fonts, std::string_view paragraph, float size, float maxWidth, float letterSpacing) {
    // Zero stands for no break between words yet.
    std::size_t lastWordEnd = 0;
    // The spacing is added after each letter, so starting one short leaves it between the letters
    // alone.
    float width = -letterSpacing;
    for (std::string_view rest = paragraph; !rest.empty();) {
        // The bytes before the current letter, which is where the line ends if this letter no
        // longer fits.
        const std::size_t length = paragraph.size() - rest.size();
        const char32_t letter = TakeLetter(rest);
        // Only the first space after a word marks its end: in "ab  cd" the mark stays at 2.
        // Leading spaces mark nothing.
        if (letter == U' ' && length > 0 && paragraph[length - 1] != ' ') lastWordEnd = length;
        width += fonts.Advance(letter, size) + letterSpacing;
        // The check on `length` lets the first letter through however narrow the line is; without
        // it `Wrap` would get an empty line and never advance.
        if (width > maxWidth + WRAP_TOLERANCE && length > 0) return lastWordEnd > 0 ? lastWordEnd : length;
    }
    return paragraph.size();
}

} // namespace

// Owns the FreeType library and the open faces, and remembers for each letter which face draws it.
class Fonts::Faces {
public:
    struct Letter {
        FT_Face Face;
        FT_UInt Index;
        float AdvanceInEms;
    };

    explicit Faces(const Resources& resources) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw InvalidOperationError("Cannot start the font rasteriser.");
        // Handed over before the faces are opened, so that a missing font frees the library
        // together with the faces opened so far.
        mLibrary.reset(library);
        for (const std::string_view path : FONT_FILES) {
            const std::string file = resources.FileOf(path);
            if (FT_New_Face(library, file.c_str(), 0, &mFaces.emplace_back()) != 0) {
                throw InvalidOperationError("Missing font: " + file);
            }
        }
    }

    FT_Face Main() const { return mFaces.front(); }

    // The reference stays valid while further letters are added, as an `unordered_map` does not
    // move its elements.
    const Letter& Find(char32_t code) {
        if (const auto found = mLetters.find(code); found != mLetters.end()) return found->second;

        const auto owner =
            std::ranges::find_if(mFaces, [code](FT_Face face) { return FT_Get_Char_Index(face, code) != 0; });
        // A letter that no face has falls to the main one, where its index is 0, the glyph for
        // missing letters.
        FT_Face face = owner != mFaces.end() ? *owner : Main();
        const FT_UInt index = FT_Get_Char_Index(face, code);
        FT_Fixed advance = 0;
        // Unscaled, in font units, so that one entry serves all sizes whatever size the face was
        // last set to.
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        return mLetters[code] = {face, index, ToEms(advance, face)};
    }

private:
    /// It owns the faces.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> mLibrary{nullptr, FT_Done_FreeType};
    std::vector<FT_Face> mFaces;
    std::unordered_map<char32_t, Letter> mLetters;
};

// Only the reference is kept, and it is used when the faces are opened, so `resources` must
// outlive this object.
Fonts::Fonts(const Resources& resources) : mResources(resources) {}

// Defined here because `unique_ptr` needs the complete `Faces` to delete it.
Fonts::~Fonts() = default;

LineMetrics Fonts::Metrics(float size) {
    FT_Face face = faces().Main();
    // The descender is negative below the baseline, so subtracting it adds its depth: 1000 and
    // -250 units of 1000 give 1.25 em.
    return {size * ToEms(face->ascender, face), size * ToEms(face->ascender - face->descender, face)};
}

float Fonts::Advance(char32_t letter, float size) {
    return size * faces().Find(letter).AdvanceInEms;
}

float Fonts::Width(std::string_view line, float size, float letterSpacing) {
    // An empty line is 0 wide, not minus one spacing.
    float width = line.empty() ? 0.0f : -letterSpacing;
    while (!line.empty()) width += Advance(TakeLetter(line), size) + letterSpacing;
    return width;
}

std::vector<TextLine> Fonts::Wrap(std::string_view text, float size, float maxWidth, float letterSpacing) {
    std::vector<TextLine> lines;
    // `<=` gives an empty text its one line, and "a\n" a second, empty one: after "a" the start is
    // 2, which equals the size.
    for (std::size_t start = 0; start <= text.size();) {
        // Without a further '\n' the count is still huge, and `substr` cuts it to the rest of the
        // text.
        std::string_view paragraph = text.substr(start, text.find('\n', start) - start);
        start += paragraph.size() + 1;
        do {
            const auto line = paragraph.substr(0, FirstLineLength(*this, paragraph, size, maxWidth, letterSpacing));
            lines.push_back({line, Width(line, size, letterSpacing)});
            // Skips the spaces at the break. If nothing else follows, the search finds no position
            // and the minimum ends the paragraph.
            paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', line.size()), paragraph.size()));
        } while (!paragraph.empty());
    }
    // The lines are views into `text` and must not outlive it.
    return lines;
}

Vec2 Fonts::Measure(std::string_view text, float size, float maxWidth, float letterSpacing) {
    const std::vector<TextLine> lines = Wrap(text, size, maxWidth, letterSpacing);
    // `max` needs at least one element, which `Wrap` guarantees.
    return {std::ranges::max(lines, {}, &TextLine::Width).Width,
            static_cast<float>(lines.size()) * Metrics(size).Height};
}

GlyphBitmap Fonts::Rasterize(char32_t letter, float size, float shift, float outline) {
    const Faces::Letter& found = faces().Find(letter);
    FT_Glyph glyph = nullptr;
    // Light hinting sharpens the horizontal edges and leaves the widths alone.
    if (FT_Set_Char_Size(found.Face, 0, ToFixed(size), 0, 0) != 0 ||
        FT_Load_Glyph(found.Face, found.Index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(found.Face->glyph, &glyph) != 0) {
        return {};
    }
    // Before rendering, as the stroker works on outlines and not on pixels.
    if (outline > 0.0f) Grow(glyph, outline);

    FT_Vector origin{ToFixed(shift), 0};
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0;
    GlyphBitmap bitmap = rendered ? ToBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
    // Rendering replaces the glyph on success and leaves it on failure, so this frees whichever is
    // there.
    FT_Done_Glyph(glyph);
    return bitmap;
}

Fonts::Faces& Fonts::faces() {
    // If opening throws, the pointer stays empty and the next call tries again.
    if (!mFaces) mFaces = std::make_unique<Faces>(mResources);
    return *mFaces;
}

char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The number of leading one bits is the length of the sequence: 0xC3 is 11000011, so two
    // bytes.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A stray continuation byte, or a lead that UTF-8 does not have. One byte is already removed,
    // so callers that loop still advance.
    if (length == 1 || length > 4) return REPLACEMENT_LETTER;

    // Keeps the payload bits of the lead. For 0xC3 0xA9 that is 3, and the loop makes it 3 << 6 |
    // 0x29 = 0xE9, the letter é.
    char32_t letter = lead & (0x7Fu >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks the sequence stays in the text and starts the next letter.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return REPLACEMENT_LETTER;
        letter = letter << 6 | (static_cast<unsigned char>(text.front()) & 0x3Fu);
        text.remove_prefix(1);
    }
    return letter;
}

} // namespace Brindax::Engine
