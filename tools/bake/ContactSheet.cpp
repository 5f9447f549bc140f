/*
 * Draws baked pictures side by side on one page. Each PNG becomes one tile, or one per frame if
 * its recipe has a sheet; LayOut then places the tiles, which also settles the page's height, and
 * DrawTile paints them. Tiles point at the loaded pictures, which must therefore outlive them.
 */
#include "bake/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace Brindax::Bake {
namespace {

constexpr int PAGE_WIDTH = 1800;
constexpr double GAP = 4;
constexpr Color PAGE = Rgb(0x5f8794);
constexpr Color CELL = Rgb(0x7fa9b3);

struct Tile {
    const Image* Picture;
    Cuts::FrameCut Cut;
    bool ShowsPivot;
    /// From the page's top-left corner, y down.
    Point Corner{0, 0};

    Point Size(double scale) const { return Point(Cut.Rect.Width, Cut.Rect.Height) * (scale / Cut.PixelsPerUnit); }
};

void AppendTiles(std::vector<Tile>& tiles, const Image& picture, const std::optional<Cuts::Sheet>& sheet,
                 double scale) {
    const Cuts::SheetSize size = picture.Size();
    if (!sheet) {
        // Does not enlarge a picture, and holds it to the page's width less the gaps. At scale 130
        // a picture of 400 by 600 gets max(130, 300, 29) = 300 pixels a unit and is shown at about
        // 173 by 260.
        const double pixelsPerUnit = std::max({scale, size.Height / 2.0, scale * size.Width / (PAGE_WIDTH - 2 * GAP)});
        tiles.push_back({&picture, {Cuts::Whole(size), {0, 0}, float(pixelsPerUnit)}, false});
        return;
    }
    for (int frame = 0; frame < sheet->FrameCount; ++frame) {
        Cuts::FrameCut cut = sheet->Cut(size, frame);
        // A frame with no opaque box keeps the pivot of its cut.
        if (sheet->PivotsFollowOpaqueBox)
            if (const auto box = picture.OpaqueBoxIn(cut.Rect)) cut = Cuts::PivotOnOpaqueBox(cut, *box);
        tiles.push_back({&picture, cut, true});
    }
}

/// Flows the tiles into rows and returns the page's height.
int LayOut(std::vector<Tile>& tiles, double scale) {
    Point next(GAP, GAP);
    double bottom = 0;
    for (Tile& tile : tiles) {
        const Point size = tile.Size(scale);
        if (next.x + size.x > PAGE_WIDTH) next = {GAP, bottom + GAP};
        tile.Corner = next;
        // Rounded up so that the next tile starts on a whole pixel.
        next.x += std::ceil(size.x) + GAP;
        bottom = std::max(bottom, next.y + std::ceil(size.y));
    }
    return int(bottom + GAP);
}

void DrawTile(Canvas& canvas, const Tile& tile, double scale) {
    const Point size = tile.Size(scale);
    // Corner.y runs down from the top but the canvas's y runs up, so this is the tile's
    // bottom-left corner.
    const Point corner(tile.Corner.x, canvas.Frame().Max.y - tile.Corner.y - size.y);
    canvas.Fill(RoundedBox(corner + size / 2.0, size, 0), CELL);
    canvas.Placed({.At = corner + size * Point(tile.Cut.Pivot.X, tile.Cut.Pivot.Y), .Scale = Point(scale)}, [&] {
        canvas.Draw(*tile.Picture, tile.Cut);
        if (tile.ShowsPivot)
            canvas.Stroke(Line({{-0.05, 0}, {0.05, 0}}) + Line({{0, -0.05}, {0, 0.05}}), 0.01, Palette::RED.Base);
    });
}

} // namespace

Image DrawContactSheet(const RecipeBook& book, const File& folder, const std::vector<std::string>& files,
                       double scale) {
    // A deque leaves its elements in place as it grows; a vector could move them and leave the
    // tiles' pointers dangling.
    std::deque<Image> pictures;
    std::vector<Tile> tiles;
    for (const std::string& file : files)
        if (file.ends_with(".png"))
            AppendTiles(tiles, pictures.emplace_back(Image::Load(folder / file)), book.Recipes().at(file).Sheet, scale);

    Image page({PAGE_WIDTH, LayOut(tiles, scale)});
    Canvas canvas(page, 1);
    canvas.Fill(RoundedBox(canvas.Frame().Centre(), canvas.Frame().Size(), 0), PAGE);
    for (const Tile& tile : tiles) DrawTile(canvas, tile, scale);
    return page;
}

} // namespace Brindax::Bake
