/*
 * Paints one wide backdrop picture for each theme and enters it in the recipe book. A picture is
 * built from back to front: sky and clouds, then four ranks of hills with their pieces, then the
 * water, which copies the finished land upside down and is tinted afterwards. One seeded Dice runs
 * through all of it, so a roll added or moved changes what is drawn after it. Clouds, pieces and
 * glints are drawn three times, a picture's width apart, so that the left and right edges join.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "bake/world/Scatter.h"
#include "bake/world/Scenery.h"
#include "bake/world/WorldRecipes.h"

namespace Brindax::Bake {
namespace {

// BattleSkyline.glsl lays the picture out with these same figures.
constexpr Point PANORAMA_SIZE{160, 80};
constexpr double HORIZON = 16;
constexpr double PIXELS_PER_UNIT = 10;

/// One rank of hills and what stands on them. Heights count from the horizon.
struct Rank {
    double Height = 0;
    // Scales the wave: with a height of 22 and a relief of 6, a wave value of 0.5 puts the ground
    // at 25.
    double Relief = 0;
    int Humps = 3;
    /// Taken in turn.
    std::vector<Scenery::Piece> Pieces{};
    // Where this is above zero, Pieces must not be empty, since the index is taken modulo its
    // size.
    int PieceCount = 0;
    // A piece is scaled to between 0.72 and 1.1 times this, so 7 gives about 5 to 7.7 units.
    double PieceHeight = 0;
};

/// The game turns all hues together by any angle, so a theme keeps to neighbouring hues, and it is the steps from
/// light to dark that tell the ranks apart.
struct Theme {
    const char* Name;
    Color Zenith;
    Color Haze;
    Color Land;
    /// From the farthest to the nearest.
    std::array<Rank, 4> Ranks;
};

// The order matters: AddSkylineRecipes numbers the themes from 1 as seeds, so a theme put in the
// middle redraws those after it.
std::vector<Theme> Themes() {
    using namespace Scenery;
    return {
        {"forest",
         Rgb(0x86bfd0),
         Rgb(0xeef5d8),
         Rgb(0x3f7f80),
         {{{22, 6, 3, {Pine}, 70, 7},
           {13, 5, 4, {Pine, Pine, Tree}, 34, 13},
           {6, 3, 3, {Cypress, Tree, Pine}, 15, 21},
           {1.5, 1.5, 5, {Bush, Toadstool, Reeds, Bush, Reeds}, 24, 7}}}},
        {"mountains",
         Rgb(0x88aede),
         Rgb(0xf6e8e4),
         Rgb(0x56679c),
         {{{8, 2, 3, {Peak}, 6, 37},
           {5, 2, 3, {Peak}, 8, 25},
           {7, 4, 4, {Pine, Pine, Pine, Pine, Pine, Tower}, 23, 8},
           {1.5, 2, 5, {Pine, Pine, Bush}, 27, 8}}}},
        {"dunes",
         Rgb(0xdfa7a4),
         Rgb(0xfdf2d2),
         Rgb(0xa86e68),
         {{{17, 4, 3, {Mesa}, 5, 17},
           {13, 4, 4, {Pyramid}, 4, 15},
           {7, 4, 3, {Cactus, Palm, Cactus}, 10, 11},
           {1.5, 2.5, 4, {Palm, Bush, Cactus, Reeds}, 12, 12}}}},
        {"suburbs",
         Rgb(0x93b4e0),
         Rgb(0xf8ecdf),
         Rgb(0x65709f),
         {{{22, 6, 3, {Tree, Tree, House, Tree, WaterTower}, 20, 6},
           {14, 4, 3, {House, Tree, House, WaterTower, Tree}, 18, 10},
           {6, 2, 3, {House, Tree}, 16, 14},
           {1.5, 0.6, 4, {Fence, Bush, Fence, Tree}, 20, 6}}}},
        {"city",
         Rgb(0x9c9bd6),
         Rgb(0xfbe3dc),
         Rgb(0x5b5590),
         {{{4, 1, 3, {Skyscraper}, 19, 36},
           {3, 1, 3, {Skyscraper, Block}, 16, 27},
           {2, 1, 3, {Block, Block, Skyscraper, WaterTower}, 16, 16},
           {1.2, 0.3, 3, {Tree, Bush, House}, 21, 6}}}},
        {"coral",
         Rgb(0x7fc2d6),
         Rgb(0xe2f8ee),
         Rgb(0x527aa8),
         {{{18, 7, 4, {Coral, Kelp}, 14, 16},
           {11, 5, 4, {Kelp, Coral, Sponge}, 15, 19},
           {5, 3, 5, {Coral, Sponge, Kelp}, 12, 18},
           {1.5, 1.5, 6, {Sponge, Bush, Coral, Kelp}, 20, 8}}}},
        {"construction",
         Rgb(0xd9b299),
         Rgb(0xfaf3da),
         Rgb(0x8c6c70),
         {{{7, 2, 3, {Skyscraper, Block, Chimney}, 15, 25},
           {6, 2, 3, {Crane, Girders}, 8, 33},
           {4, 2, 4, {Girders, Chimney, Crane, Block}, 9, 19},
           {1.5, 1.5, 7, {Fence, Pyramid, Girders, Fence}, 15, 6}}}},
        {"pastures",
         Rgb(0x8cc3e0),
         Rgb(0xf5f7dc),
         Rgb(0x55907c),
         {{{23, 6, 3, {Tree, Bush}, 14, 4},
           {15, 5, 3, {Windmill, Tree, Tree, House, Tree}, 10, 12},
           {8, 3, 3, {Sheep, Tree, Sheep, Sheep, Windmill, House}, 12, 13},
           {2, 1.5, 3, {Fence, Sheep, Fence, Bush}, 16, 6}}}},
    };
}

Shape Band(double bottom, double top) {
    return RoundedBox({PANORAMA_SIZE.x / 2, (bottom + top) / 2}, {PANORAMA_SIZE.x, top - bottom}, 0);
}

/// Draws at `placement` and a panorama's width to either side.
void Repeated(Canvas& canvas, Placement placement, const Canvas::Drawing& drawing) {
    // A cloud at x = 158 is drawn at -2, 158 and 318, so the part that runs off the right edge
    // comes back on the left.
    placement.At.x -= PANORAMA_SIZE.x;
    for (int copy = 0; copy < 3; ++copy, placement.At.x += PANORAMA_SIZE.x) canvas.Placed(placement, drawing);
}

void DrawSky(Canvas& canvas, const Theme& theme, Dice& dice) {
    constexpr int CLOUD_COUNT = 11;
    const double top = PANORAMA_SIZE.y - HORIZON;
    canvas.Gradient(Band(0, top), {0, 12}, theme.Haze, {0, top}, theme.Zenith);
    for (const Point place : Scatter(dice, {PANORAMA_SIZE.x, 27}, CLOUD_COUNT)) {
        const Point at = place + Point(0, 27);
        // A cloud is tinted from the sky at its own height: at y = 32 of 64 that is an even mix of
        // haze and zenith.
        const Color sky = Mix(theme.Haze, theme.Zenith, at.y / top);
        const Shape cloud = Scenery::Cloud(dice);
        const Tones tones{Mix(sky, Palette::PAPER, 0.72), Mix(sky, Palette::PAPER, 0.4), {}};
        Repeated(canvas, {at, 0, Point(dice.Roll(3.5, 8))}, [&] { canvas.Paint(cloud, tones, {0, 0.14, false}); });
    }
}

void DrawRank(Canvas& canvas, const Rank& rank, const Tones& tones, Color mist, Dice& dice) {
    const auto wave = Undulation(dice, PANORAMA_SIZE.x, rank.Humps);
    const auto ground = [&](double x) { return rank.Height + rank.Relief * wave(x); };
    const double start = dice.Roll();
    for (int i = 0; i < rank.PieceCount; ++i) {
        // Each piece keeps to its own slot, shifted by up to 0.28 of a slot. With 70 pieces a slot
        // is about 2.3 units, and neighbours stand between 1 and 3.6 units apart.
        const double x = PANORAMA_SIZE.x * (i + start + dice.Roll(-0.28, 0.28)) / rank.PieceCount;
        const double height = rank.PieceHeight * dice.Roll(0.72, 1.1);
        // Takes the lower ground of the two sides, less a little, so that on a slope neither end
        // of the foot hangs in the air. The hills, filled afterwards, cover what is sunk.
        const double footing = std::min(ground(x - 0.25 * height), ground(x + 0.25 * height)) - 0.2;
        // The piece is made once, outside the drawing, so that its three copies match at the seam.
        const Scenery::Cutout piece = rank.Pieces[i % rank.Pieces.size()](dice);
        Repeated(canvas, {{x, footing}, dice.Roll(-3, 3), Point(height)}, [&] { piece.Draw(canvas, tones); });
    }
    const Shape hills = Below(canvas, ground);
    // The gradient goes over this lighter fill 0.6 units lower, which leaves a pale rim along the
    // crest.
    canvas.Fill(hills, Mix(tones.Base, tones.Highlight, 0.3));
    canvas.Gradient(hills.Moved({0, -0.6}), {0, rank.Height}, tones.Base, {0, rank.Height - 12}, mist);
}

/// The sky and the land, with the horizon at y = 0.
void DrawAboveWater(Canvas& canvas, const Theme& theme, Dice& dice) {
    constexpr std::array CLEARNESS{0.27, 0.45, 0.66, 0.88};
    DrawSky(canvas, theme, dice);
    const Color air = Mix(theme.Haze, theme.Zenith, 0.25);
    for (std::size_t i = 0; i < theme.Ranks.size(); ++i) {
        const Color base = Mix(air, theme.Land, CLEARNESS[i]);
        const Tones tones{base, Mix(base, Mix(theme.Land, Palette::INK, 0.35), 0.17), Mix(base, theme.Haze, 0.55)};
        DrawRank(canvas, theme.Ranks[i], tones, Mix(base, theme.Haze, 0.5), dice);
    }
}

/// Mirrors the land in rippled water that fades to one plain colour, which the shader draws out downward.
void DrawReflection(Image& image, Canvas& canvas, const Theme& theme, Dice& dice) {
    constexpr int GLINT_COUNT = 70;
    const int horizonRow = int(HORIZON * PIXELS_PER_UNIT);
    const int width = image.Size().Width;
    // Cairo has to finish pending drawing before the pixels are touched directly, and must be told
    // of the change before it draws again.
    cairo_surface_flush(image.Surface());
    // Reads go up from the horizon while writes go down from the row below it, so no row is read
    // after it was overwritten. Reading three rows for every two written squeezes the mirror
    // image: depth 159 reads row 398.
    for (int depth = 0; depth < horizonRow; ++depth) {
        // The sideways shift grows with depth, from at most 2 pixels near the horizon to about 9
        // at the bottom.
        const int ripple = int((2 + depth / 22.0) * std::sin(7 * std::sqrt(depth)));
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, horizonRow - 1 - depth,
                           image.Pixel((x + ripple + width) % width, horizonRow + depth * 3 / 2));
    }
    cairo_surface_mark_dirty(image.Surface());

    const Color water = Mix(theme.Zenith, theme.Land, 0.3);
    canvas.Gradient(Band(-HORIZON, 0), {0, 0}, water.WithAlpha(0.3), {0, 1 - HORIZON}, water);
    canvas.Fill(Band(-0.3, 0), theme.Haze.WithAlpha(0.6));
    for (const Point place : Scatter(dice, {PANORAMA_SIZE.x, HORIZON - 3}, GLINT_COUNT)) {
        const double reach = dice.Roll(0.6, 2) + place.y / 8;
        Repeated(canvas, {{place.x, -1 - place.y}}, [&] {
            canvas.Fill(Ellipse({0, 0}, {reach, 0.13}), theme.Haze.WithAlpha(0.4));
        });
    }
}

Image DrawPanorama(const Theme& theme, unsigned seed) {
    Image image({int(PANORAMA_SIZE.x * PIXELS_PER_UNIT), int(PANORAMA_SIZE.y * PIXELS_PER_UNIT)});
    Canvas canvas(image, PIXELS_PER_UNIT);
    Dice dice(seed);
    canvas.Placed({{0, HORIZON}}, [&] {
        DrawAboveWater(canvas, theme, dice);
        DrawReflection(image, canvas, theme, dice);
    });
    return image;
}

} // namespace

void AddSkylineRecipes(RecipeBook& book) {
    unsigned seed = 0;
    // Each recipe holds its own copy of the theme, as the list is gone once the loop ends.
    for (const Theme& theme : Themes())
        book.AddPicture(std::string("Skylines/") + theme.Name,
                        [theme, seed = ++seed] { return DrawPanorama(theme, seed); });
}

} // namespace Brindax::Bake
