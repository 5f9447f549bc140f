#pragma once

#include "engine/core/Math.h"

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace Brindax::Engine {

class Resources;

/// All positive, in the unit of the font size.
struct LineMetrics {
    /// From the top of a line down to its baseline.
    float Ascent = 0.0f;
    /// From one line to the next.
    float Height = 0.0f;
};

struct TextLine {
    /// A part of the text that was wrapped.
    std::string_view Text;
    float Width = 0.0f;
};

/// The coverage of one letter, rows from the bottom.
struct GlyphBitmap {
    /// From the pen on the baseline to the bottom left pixel, y upward.
    Vec2i Offset{0};
    Vec2i Size{0};
    std::vector<std::uint8_t> Coverage;
};

/// The typeface, with a second one for the letters that it lacks. Text is UTF-8. All measures are in proportion to the
/// font size, so a layout holds at every scale. Nothing here needs a graphics device. The font files are opened on
/// first use, which throws `InvalidOperationError` when one is missing.
class Fonts {
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    explicit Fonts(const Resources& resources);
    ~Fonts();

    LineMetrics Metrics(float size);
    float Advance(char32_t letter, float size);
    /// The width of a text without line breaks. `letterSpacing` is added between the letters.
    float Width(std::string_view line, float size, float letterSpacing = 0.0f);
    /// Breaks at each '\n', between words to stay within `maxWidth`, and inside a word that is wider than that. The
    /// spaces at a break are dropped. There is always at least one line.
    std::vector<TextLine> Wrap(std::string_view text, float size, float maxWidth = UNLIMITED,
                               float letterSpacing = 0.0f);
    /// The widest of the wrapped lines, and the height of them all.
    Vec2 Measure(std::string_view text, float size, float maxWidth = UNLIMITED, float letterSpacing = 0.0f);

    /// In pixels: the letter moved right by `shift` and grown all round by `outline`.
    GlyphBitmap Rasterize(char32_t letter, float size, float shift, float outline);

private:
    class Faces;

    Faces& faces();

    const Resources& mResources;
    std::unique_ptr<Faces> mFaces;
};

/// Removes the first letter of a UTF-8 text, which must not be empty, and returns it.
char32_t TakeLetter(std::string_view& text);

} // namespace Brindax::Engine
