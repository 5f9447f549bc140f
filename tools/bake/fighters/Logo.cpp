#include "bake/fighters/Logo.h"

#include "bake/kit/Canvas.h"

namespace Brindax::Bake {
namespace {

using namespace Palette;

/// How much fatter than the font the letters are.
constexpr double SWELL = 0.095;
constexpr Point RELIEF{0.02, -0.075};

/// Slime that runs down from the foot of a stem.
struct Drip {
    /// From the letter's middle.
    double X = 0;
    double Length = 0;
};

struct Letter {
    char Glyph;
    double Size;
    double Tilt;
    double Lift;
    const Tones& Colors;
    Drip Slime = {};
    /// Taken off the room after it, where its shape leaves a gap.
    double Kern = 0;
};

// The drips hang from outer stems and of different lengths, so that none reads as a part of its letter.
constexpr Letter NAME[] = {{'T', 1.25, 7, -0.04, ORANGE},         {'h', 0.98, -4, 0, ORANGE},
                           {'u', 1.02, 5, 0.01, ORANGE},          {'d', 1, -5, 0, ORANGE},
                           {'m', 1, 3, 0, SLIME, {-0.27, 0.16}},  {'a', 1.02, -5, 0.02, SLIME, {0.2, 0.1}},
                           {'r', 1.04, 4, 0, SLIME, {}, 0.05},    {'s', 1.06, -6, 0.01, SLIME},
                           {'h', 0.98, 3, 0, SLIME, {0.2, 0.21}}, {'!', 1.25, -10, -0.02, YELLOW}};

/// The letters side by side along a shallow arch.
std::vector<Shape> SetName() {
    constexpr double SPACING = 0.125;
    constexpr double ARCH = 0.026;
    std::vector<Shape> shapes;
    double width = 0;
    for (const Letter& letter : NAME) {
        Shape shape = Lettering({letter.Glyph}, letter.Size);
        const double half = shape.Extent().Size().x / 2;
        if (const Drip& drip = letter.Slime; drip.Length > 0) {
            shape +=
                Tube({{{drip.X, 0.03}, 0.012}, {{drip.X, -drip.Length / 2}, 0.001}, {{drip.X, -drip.Length}, 0.016}})
                    .Scaled({-1, 1});
        }
        shapes.push_back(shape.Turned(letter.Tilt, {0, 0.3}).Moved({width + half, letter.Lift}));
        width += 2 * half + (letter.Glyph == 'T' ? 0 : SPACING) - letter.Kern;
    }
    for (Shape& shape : shapes)
        shape = shape.Moved({(SPACING - width) / 2, 0}).Warped([](Point point) {
            return point - Point(0, ARCH * point.x * point.x);
        });
    return shapes;
}

void DrawSwollen(Canvas& canvas, const Shape& shape, double swell, Color color) {
    canvas.Fill(shape, color);
    canvas.Stroke(shape, swell, color);
}

void DrawName(Canvas& canvas) {
    const std::vector<Shape> shapes = SetName();
    for (const auto& [swell, color] : {std::pair{SWELL + 0.21, CREAM.Base}, {SWELL + 0.14, INK}})
        for (const Shape& shape : shapes)
            for (const double depth : {0.0, 0.5, 1.0}) DrawSwollen(canvas, shape.Moved(depth * RELIEF), swell, color);
    // Closes the chinks between and within the letters.
    Points middles;
    for (const Shape& shape : shapes) middles.push_back(shape.Extent().Centre() - Point(0, 0.03));
    middles.front().x += 0.2;
    canvas.Stroke(Line(middles), 0.44);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Tones& tones = NAME[i].Colors;
        DrawSwollen(canvas, shapes[i], SWELL + 0.05, INK);
        DrawSwollen(canvas, shapes[i], SWELL, tones.Shadow);
        DrawSwollen(canvas, shapes[i].Moved({-0.008, 0.016}), SWELL - 0.036, tones.Highlight);
        DrawSwollen(canvas, shapes[i].Moved({0.002, 0}), SWELL - 0.052, tones.Base);
    }
}

void DrawTagline(Canvas& canvas) {
    const Shape text = Lettering("Evolution didn’t plan for this", 0.22).Moved({0, -0.07});
    const double half = text.Extent().Size().x / 2 + 0.16;
    const Shape tail = Polygon(
        {{half - 0.2, 0.08}, {half + 0.26, 0.08}, {half + 0.15, -0.07}, {half + 0.26, -0.22}, {half - 0.2, -0.22}});
    canvas.Placed({.At = {0, -0.5}}, [&] {
        canvas.Flat(tail + tail.Scaled({-1, 1}), CREAM.Shadow, 0.8);
        canvas.Paint(RoundedBox({0, 0}, {2 * half, 0.31}, 0.05), CREAM,
                     {.Outline = 0.8, .Depth = 0.03, .Gloss = false});
        DrawSwollen(canvas, text, 0.008, INK);
    });
}

} // namespace

void DrawLogo(Canvas& canvas) {
    DrawName(canvas);
    DrawTagline(canvas);
}

} // namespace Brindax::Bake
