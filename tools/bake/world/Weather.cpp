#include "bake/world/Scatter.h"
#include "bake/world/WorldRecipes.h"

#include <algorithm>

namespace Brindax::Bake {
namespace {

/// As wide as the map, and taller: the game stacks four tiles, the upper half of them mirrored, from below the map,
/// and scrolls them down by up to two. A tile more than 70 units high keeps the column's top above the highest view
/// there is, at the farthest zoom (a half-height of 70 about the map's middle, 20 units up).
constexpr Point TILE_SIZE{67.5, 72};
constexpr double PIXELS_PER_UNIT = 16;
/// Nothing crosses the edge, where the next tile, a mirror image, would turn it into an ink blot.
constexpr double MARGIN = 0.45;
/// The overlay stops at the map's sides, where a camera far out sees past them: it thins out over this width.
constexpr double SIDE_FADE = 7;

double ThinningAt(double x) {
    const double share = std::clamp(std::min(x, TILE_SIZE.x - x) / SIDE_FADE, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

// The overlay is faint and lies over both pale sky and dark ground, so each particle has a light and a dark tone. It
// is also shown upside down, so none has a top or a slant.

void Raindrop(Canvas& canvas, Dice&) {
    canvas.Stroke(Line({{0.05, -0.42}, {0.05, 0.42}}), 0.13, Rgb(0x1236a8));
    canvas.Stroke(Line({{-0.03, -0.42}, {-0.03, 0.42}}), 0.11, Palette::PAPER);
}

void Snowflake(Canvas& canvas, Dice& dice) {
    Shape flake = Circle({0, 0}, 0.04) + Circle({0, 0}, 0.12);
    if (dice.Roll() < 0.4) {
        const Shape arm = Line({{0, 0}, {0.38, 0}}) + Line({{0.35, 0.08}, {0.27, 0}, {0.35, -0.08}});
        for (int degrees = 0; degrees < 360; degrees += 60) flake += arm.Turned(degrees);
        flake = flake.Turned(dice.Roll(0, 60));
    }
    canvas.Stroke(flake, 0.15, Rgb(0x8fa8e8));
    canvas.Stroke(flake, 0.09, Palette::PAPER);
}

void FallingLeaf(Canvas& canvas, Dice& dice) {
    const Color color = Mix(Rgb(0xff3c00), Rgb(0xffe000), dice.Roll());
    canvas.Placed({{0, 0}, dice.Roll(0, 360)}, [&] {
        canvas.Flat(Leaf(0.74, 0.44).Moved({-0.32, 0}), color);
        canvas.Stroke(Line({{-0.42, 0}, {0.2, 0}}), 0.05);
    });
}

void Spore(Canvas& canvas, Dice& dice) {
    const Color color = dice.Roll() < 0.7 ? Rgb(0xd4ff2a) : Rgb(0xff5ce1);
    canvas.Glow({0, 0}, MARGIN, color);
    canvas.Silhouette(Star({0, 0}, 0.26, 0.17, 9), 0.8, Rgb(0x1e6a2a));
    canvas.Fill(Star({0, 0}, 0.26, 0.17, 9), color);
    canvas.Fill(Circle({0, 0}, 0.1), Palette::PAPER);
}

void AddOverlay(RecipeBook& book, const std::string& name, int count, void (*particle)(Canvas&, Dice&)) {
    book.AddPicture("World/Weather/" + name, [=] {
        Image image({int(TILE_SIZE.x * PIXELS_PER_UNIT), int(TILE_SIZE.y * PIXELS_PER_UNIT)});
        Canvas canvas(image, PIXELS_PER_UNIT);
        Dice dice{unsigned(count)};
        for (const Point at : Scatter(dice, TILE_SIZE - 2 * MARGIN, count)) {
            canvas.Placed({at + MARGIN, 0, Point(dice.Roll(0.6, 1))},
                          [&] { canvas.Faded(ThinningAt(at.x + MARGIN), [&] { particle(canvas, dice); }); });
        }
        return image;
    });
}

} // namespace

void AddWeatherRecipes(RecipeBook& book) {
    AddOverlay(book, "rain", 1620, Raindrop);
    AddOverlay(book, "snow", 1260, Snowflake);
    AddOverlay(book, "leaves", 540, FallingLeaf);
    AddOverlay(book, "spores", 680, Spore);
}

} // namespace Brindax::Bake
