#include <cmath>

#include "bake/world/Scatter.h"
#include "bake/world/WorldRecipes.h"

namespace Brindax::Bake {
namespace {

constexpr int FRAME_COUNT = 4;
constexpr double PIXELS_PER_UNIT = 60;
constexpr int GUTTER_PIXELS = 2;
constexpr double BAND_HEIGHT = 2.4;
/// Nine tiles span the map exactly, so the strip begins and ends in a trough.
constexpr int WAVES_PER_TILE = 5;

// BattleSkyline.glsl carries the sea on beyond the map's ends with these same figures. Heights count from the water
// line.
constexpr double WAVELENGTH = 1.5;
constexpr double TROUGH = 0.16;
constexpr double FOAM_THICKNESS = 0.14;
constexpr double DEEP_FROM = -0.9;
constexpr Color FOAM{0.85, 0.98, 0.96};
constexpr Color SHALLOWS{0.16, 0.66, 0.68};
constexpr Color DEEP{0.025, 0.19, 0.25};

constexpr double TILE_WIDTH = WAVES_PER_TILE * WAVELENGTH;

/// One moment of a row of waves.
struct Swell {
    double CrestHeight;
    /// How far the loop has come, in degrees.
    double Phase;

    /// The phase at one wave: the motion travels along the row.
    double PhaseOf(double wave) const { return Phase - 720 * wave / WAVES_PER_TILE; }

    /// Where the crest of `wave` is. It circles, while the troughs stay put.
    Point Crest(int wave) const {
        const Point turn = Polar(-PhaseOf(wave));
        return {WAVELENGTH * (wave + 0.5 + 0.06 * turn.x), TROUGH + CrestHeight * (1 + 0.2 * turn.y)};
    }

    double HeightAt(double x) const {
        const int wave = int(std::floor(x / WAVELENGTH));
        const Point crest = Crest(wave);
        const double troughX = WAVELENGTH * (x < crest.x ? wave : wave + 1);
        return std::lerp(TROUGH, crest.y, std::pow((x - troughX) / (crest.x - troughX), 2));
    }
};

void DrawWaves(Canvas& canvas, const Swell& swell) {
    const Shape water = Below(canvas, [&](double x) { return swell.HeightAt(x); });
    canvas.Fill(water, FOAM);
    canvas.Gradient(water.Moved({0, -FOAM_THICKNESS}), {0, TROUGH}, SHALLOWS, {0, DEEP_FROM}, DEEP);
}

void DrawGlints(Canvas& canvas, const Swell& swell, int wave) {
    const Point sway = Polar(swell.PhaseOf(wave), 0.07);
    const Point at(WAVELENGTH * (wave + 0.5) + sway.x, -0.08 - 0.16 * (wave * 2 % 3));
    canvas.Stroke(Arc(at, {0.36 + sway.y, 0.12}, 205, 335), 0.06, FOAM.WithAlpha(0.4));
}

void DrawSpray(Canvas& canvas, const Swell& swell, int wave) {
    DrawGlints(canvas, swell, wave);
    const double age = std::fmod(swell.PhaseOf(wave) + 900, 360) / 360;
    for (const double side : {-1.0, 0.7}) {
        const Point flight(side * (0.06 + 0.3 * age), 0.08 + 0.9 * age * (1 - age));
        canvas.Fill(Circle(swell.Crest(wave) + flight, 0.075 - 0.04 * age), FOAM);
    }
}

void DrawDuckweed(Canvas& canvas, const Swell& swell, int wave) {
    const double rise = std::fmod(swell.PhaseOf(wave) + 720, 360) / 360;
    canvas.Stroke(Circle({WAVELENGTH * (wave + 0.4), -0.55 + 0.45 * rise}, 0.04 + 0.05 * rise), 0.03,
                  FOAM.WithAlpha(0.55));
    if (wave % 2 == 0) return;
    const Point bob = Polar(swell.PhaseOf(wave));
    canvas.Placed({{WAVELENGTH * (wave + 1), TROUGH + 0.025 * bob.y}, 5 * bob.x}, [&] {
        canvas.Paint(Ellipse({0, 0}, {0.46, 0.1}), TonesOf(Rgb(0x6cc04a)), {0.7});
        if (wave != 1) return;
        for (const double degrees : {25, 155, 58, 122, 90})
            canvas.Flat(Leaf(0.36, 0.17).Turned(degrees).Moved({0, 0.04}), Palette::PINK.Highlight, 0.5);
    });
}

using Trimming = void (*)(Canvas& canvas, const Swell& swell, int wave);

void AddSheet(RecipeBook& book, const std::string& name, double crestHeight, Trimming trim) {
    book.AddPicture("World/Water/" + name, [=] {
        const int width = int(std::lround(TILE_WIDTH * PIXELS_PER_UNIT));
        const int bandPixels = int(std::lround(BAND_HEIGHT * PIXELS_PER_UNIT)) + 2 * GUTTER_PIXELS;
        Image sheet({width, FRAME_COUNT * bandPixels});
        for (int frame = 0; frame < FRAME_COUNT; ++frame) {
            const Cuts::Area band{0, float(bandPixels * (FRAME_COUNT - 1 - frame)), float(width), float(bandPixels)};
            Canvas canvas(sheet, {band, {0, 0.5f}, float(PIXELS_PER_UNIT)});
            // The deep water stops short of the band's edge, or it would bleed into the sky of the next frame when
            // the sheet is shown small. The water's body takes over there.
            canvas.Inside(RoundedBox({TILE_WIDTH / 2, 0}, {TILE_WIDTH, 2.1}, 0), [&] {
                const Swell swell{crestHeight, 360.0 * frame / FRAME_COUNT};
                DrawWaves(canvas, swell);
                for (int wave = 0; wave < WAVES_PER_TILE; ++wave) trim(canvas, swell, wave);
            });
        }
        return sheet;
    });
}

} // namespace

void AddWaterRecipes(RecipeBook& book) {
    AddSheet(book, "ripples", 0.34, DrawGlints);
    AddSheet(book, "chop", 0.44, DrawSpray);
    AddSheet(book, "duckweed", 0.27, DrawDuckweed);
}

} // namespace Brindax::Bake
