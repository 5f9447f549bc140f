/*
 * Bakes ground textures and a grass fringe as pictures that repeat without a seam. A recipe makes
 * an image and gives a canvas on it to one draw function, which layers its tile from back to
 * front. The ground tiles do this through Soil, whose single seeded Dice runs on from one layer to
 * the next, so the order of the calls is part of the result. Seams close because places, waves and
 * copies take the tile's size as their period.
 */
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "bake/world/Scatter.h"
#include "bake/world/WorldRecipes.h"

namespace Brindax::Bake {
namespace {

// At this scale 6.75 by 4 units gives 486 by 288 pixels, and 7.5 by 1.5 gives 540 by 108. AddTile
// truncates, so a size that gave a fraction would cut the image short of its period.
constexpr double PIXELS_PER_UNIT = 72;
/// A tenth of the map each way.
constexpr Point GROUND_TILE{6.75, 4};
constexpr Point FRINGE_TILE{7.5, 1.5};

/// One landmass texture in the making. The ground stays quiet: it has no ink, only darker shades of itself.
class Soil {
public:
    Soil(Canvas& canvas, unsigned seed, Color base) : mCanvas(canvas), mDice(seed), mBase(base) {
        canvas.Fill(RoundedBox(GROUND_TILE / 2.0, GROUND_TILE * 2.0, 0), base);
    }

    /// Wavy beds of these colours, from the top down.
    void Beds(const std::vector<Color>& colors) {
        const double thickness = GROUND_TILE.y / double(colors.size());
        std::vector<Shape> beds;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const auto wave = Undulation(mDice, GROUND_TILE.x, 3);
            // Neighbouring tops cannot cross: the rolls bring them no closer than 0.6 of a
            // thickness, and waves of up to 1.08 take away at most 2 * 0.26 * 1.08 = 0.56.
            const double top = GROUND_TILE.y - thickness * (double(i) + mDice.Roll(-0.2, 0.2));
            beds.push_back(Below(mCanvas, [&](double x) { return top + 0.26 * thickness * wave(x); }));
        }
        // From the top copy down, because a bed fills everything below its top and the next one
        // paints over it. The outer copies show where a bed dips under the top edge or rises over
        // the bottom one.
        for (const double lift : {GROUND_TILE.y, 0.0, -GROUND_TILE.y}) {
            for (std::size_t i = 0; i < beds.size(); ++i) {
                // Three fills, each lower than the last, leave a dark rim 0.04 high and a pale
                // band 0.06 high.
                mCanvas.Fill(beds[i].Moved({0, lift + 0.04}), darker(colors[i], 0.14));
                mCanvas.Fill(beds[i].Moved({0, lift}), Mix(colors[i], Palette::CREAM.Base, 0.1));
                mCanvas.Fill(beds[i].Moved({0, lift - 0.06}), colors[i]);
            }
        }
    }

    /// Fills the tile with stones that fit each other, in colours between `first` and `last`.
    void Paving(int count, Color first, Color last) {
        const Points sites = Scatter(mDice, GROUND_TILE, count);
        for (const Point site : sites) {
            // Colour and outline are settled before drawing, since DrawWrapped may run the lambda
            // several times and the copies must match.
            const Color color = Mix(first, last, mDice.Roll());
            const Shape stone = rounded(cellAround(site, sites));
            const Tones tones{color, darker(color, 0.17), Mix(color, Palette::CREAM.Base, 0.17)};
            DrawWrapped(mCanvas, {site}, REACH, [&] { mCanvas.Paint(stone, tones, {0, 0.11}); });
        }
    }

    /// Flat patches, for mottling and grit.
    void Patches(int count, double radius, Color color) {
        for (const Point at : Scatter(mDice, GROUND_TILE, count)) {
            const Shape patch = Lump(mDice, Point(1.3, 0.75) * radius);
            DrawWrapped(mCanvas, {at, 0, Point(mDice.Roll(0.55, 1))}, REACH, [&] { mCanvas.Fill(patch, color); });
        }
    }

    // Each root is a bent tube with a side shoot that leaves it at the second joint. It is built
    // along the x axis, and the turn of -130 to -20 degrees points its far end down.
    void Roots(int count, Color color) {
        for (const Point at : Scatter(mDice, GROUND_TILE, count)) {
            const double bend = mDice.Roll(-0.22, 0.22);
            const Shape root =
                Tube({{{-0.8, 0}, 0.015}, {{-0.3, bend}, 0.06}, {{0.3, -bend}, 0.05}, {{0.9, 0}, 0.01}}) +
                Tube({{{-0.3, bend}, 0.05}, {{-0.05, bend + 0.25}, 0.03}, {{0.3, bend + 0.35}, 0.01}});
            DrawWrapped(mCanvas, {at, mDice.Roll(-130, -20)}, REACH, [&] { embed(root, color, false); });
        }
    }

    struct Find {
        Shape Body;
        Color Tint;
        int Count = 1;
        /// Lines scratched on the body.
        Shape Marks{};
    };

    /// Buries things, clear of each other, at any angle and in slightly different sizes.
    void Bury(const std::vector<Find>& finds) {
        int total = 0;
        for (const Find& find : finds) total += find.Count;
        // One scatter for the total keeps different kinds clear of each other too; the iterator
        // then hands out each place once.
        const Points places = Scatter(mDice, GROUND_TILE, total);
        auto place = places.begin();
        for (const Find& find : finds) {
            for (int i = 0; i < find.Count; ++i) {
                DrawWrapped(mCanvas, {*place++, mDice.Roll(-60, 60), Point(mDice.Roll(0.7, 1.1))}, REACH, [&] {
                    embed(find.Body, find.Tint, true);
                    mCanvas.Stroke(find.Marks, 0.035, darker(find.Tint, 0.35));
                });
            }
        }
    }

    Shape Pebble(double radius) { return Lump(mDice, Point(1.2, 0.85) * radius); }

private:
    // How far a drawing may extend from its place. DrawWrapped leaves out copies farther than this
    // from the frame, so larger contents would be cut off at a seam.
    static constexpr double REACH = 1.6;

    static Color darker(Color color, double share) { return Mix(color, Palette::INK, share); }

    /// The part of `outline` where the dot product with `normal` is at most `limit`.
    static Points trimmed(const Points& outline, Point normal, double limit) {
        // Keeps the corners on the near side and adds a point where an edge crosses the line. With
        // -1 at one end and 3 at the other, the crossing is -1 / -4 = 0.25 of the way along. A
        // corner exactly on the line is kept once, as its product is zero.
        Points kept;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Point from = outline[i];
            const Point to = outline[(i + 1) % outline.size()];
            const double fromBeyond = glm::dot(from, normal) - limit;
            const double toBeyond = glm::dot(to, normal) - limit;
            if (fromBeyond <= 0) kept.push_back(from);
            if (fromBeyond * toBeyond < 0) kept.push_back(from + (to - from) * fromBeyond / (fromBeyond - toBeyond));
        }
        return kept;
    }

    /// What is nearer to `site` than to the other sites, less a joint, about the origin.
    static Points cellAround(Point site, const Points& sites) {
        constexpr double HALF_JOINT = 0.03;
        // The corners of this square are 2.26 from the site, so Paving needs enough stones for
        // their cuts to bring the cell within REACH.
        Points cell{{-REACH, -REACH}, {REACH, -REACH}, {REACH, REACH}, {-REACH, REACH}};
        for (const Point other : sites) {
            // The site itself is at distance zero, which has no direction to normalize.
            if (other == site) continue;
            // Measures to the nearest copy of the other site, across a seam if need be: from x =
            // 0.25 to 6.5 is 6.25, which becomes -0.5 in a width of 6.75.
            const Point apart(std::remainder(other.x - site.x, GROUND_TILE.x),
                              std::remainder(other.y - site.y, GROUND_TILE.y));
            cell = trimmed(cell, glm::normalize(apart), glm::length(apart) / 2 - HALF_JOINT);
        }
        return cell;
    }

    // Each pass replaces a corner with two points on its sides, so six corners become 12, 24 and
    // then 48. A convex cell can only shrink by this, which keeps the joints open.
    static Shape rounded(Points corners) {
        for (const double cut : {0.17, 0.25, 0.25}) {
            Points finer;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const Point side = corners[(i + 1) % corners.size()] - corners[i];
                finer.insert(finer.end(), {corners[i] + side * cut, corners[i] + side * (1 - cut)});
            }
            corners = std::move(finer);
        }
        return Polygon(std::move(corners));
    }

    void embed(const Shape& shape, Color color, bool glossy) {
        mCanvas.Silhouette(shape, 0.7, darker(mBase, 0.3));
        mCanvas.Paint(shape, {color, darker(color, 0.2), Mix(color, Palette::CREAM.Base, 0.35)},
                      {0, glossy ? 0.06 : 0.03, glossy});
    }

    Canvas& mCanvas;
    // Every layer rolls on this in turn. Adding, removing or moving a layer reshuffles the ones
    // after it, but only within the same tile.
    Dice mDice;
    Color mBase;
};

Shape Bone() {
    Shape bone = RoundedBox({0, 0}, {0.6, 0.12}, 0);
    for (const double x : {-0.3, 0.3}) bone += Circle({x, 0.065}, 0.085) + Circle({x, -0.065}, 0.085);
    return bone;
}

// The coil makes two turns while its radius grows from 0.02 to 0.25, passing 0.135 after the
// first, so it stays inside the body's 0.27.
Soil::Find Ammonite(Color color, int count) {
    Points coil;
    for (int degrees = 0; degrees <= 720; degrees += 20) coil.push_back(Polar(degrees, 0.02 + 0.23 * degrees / 720));
    return {Circle({0, 0}, 0.27), color, count, Line(coil)};
}

void Peat(Canvas& canvas) {
    Soil soil(canvas, 1, Rgb(0x74493c));
    soil.Patches(13, 0.6, Rgb(0x68403a));
    soil.Patches(15, 0.34, Rgb(0x7f5241));
    soil.Patches(70, 0.05, Rgb(0x57333a));
    soil.Patches(45, 0.04, Rgb(0x9a6b4e));
    soil.Roots(4, Rgb(0x976a48));
    soil.Bury({{soil.Pebble(0.27), Rgb(0x8f7468), 4}, {soil.Pebble(0.13), Rgb(0x9c7455), 13}});
}

void Clay(Canvas& canvas) {
    Soil soil(canvas, 2, Rgb(0xae6548));
    soil.Beds({Rgb(0xb4694a), Rgb(0xc27d55), Rgb(0xa55b47), Rgb(0xba724e), Rgb(0x9c5546)});
    soil.Patches(55, 0.05, Rgb(0x8c4b42));
    soil.Patches(35, 0.04, Rgb(0xd4966a));
    soil.Bury({{soil.Pebble(0.22), Rgb(0xc98f6a), 4}, {soil.Pebble(0.11), Rgb(0x96605a), 9}});
}

void Cobbles(Canvas& canvas) {
    Soil soil(canvas, 3, Rgb(0x494562));
    soil.Paving(26, Rgb(0x666b88), Rgb(0x7d8298));
    soil.Patches(50, 0.05, Rgb(0x494562).WithAlpha(0.35));
    soil.Patches(22, 0.1, Rgb(0x86a56a).WithAlpha(0.55));
}

void Silt(Canvas& canvas) {
    Soil soil(canvas, 4, Rgb(0xb8925a));
    soil.Beds({Rgb(0xbd975c), Rgb(0xb08853), Rgb(0xc5a266)});
    soil.Patches(90, 0.04, Rgb(0x97704c));
    soil.Patches(50, 0.035, Rgb(0xdcc088));
    soil.Bury({Ammonite(Rgb(0xd8bc8c), 3),
               {Star({0, 0}, 0.27, 0.12, 5), Rgb(0xc9825c), 2},
               {soil.Pebble(0.12), Rgb(0xa07e62), 10}});
}

void Amethyst(Canvas& canvas) {
    Soil soil(canvas, 5, Rgb(0x46345c));
    soil.Paving(15, Rgb(0x5d4677), Rgb(0x6c5183));
    soil.Patches(50, 0.05, Rgb(0x46345c).WithAlpha(0.5));
    const Shape gem = Polygon({{0, 0.27}, {0.13, 0.13}, {0.13, -0.13}, {0, -0.27}, {-0.13, -0.13}, {-0.13, 0.13}});
    soil.Bury({{gem, Rgb(0x9a74bd), 5}, {gem.Scaled(Point(0.55)), Rgb(0x6f9bb0), 6}});
}

void Boneyard(Canvas& canvas) {
    Soil soil(canvas, 6, Rgb(0x55573f));
    soil.Beds({Rgb(0x5b5c40), Rgb(0x514f3e), Rgb(0x636242), Rgb(0x4c4b3e)});
    soil.Patches(60, 0.05, Rgb(0x3f3b39));
    soil.Patches(40, 0.04, Rgb(0x7f7d54));
    const Color ivory = Rgb(0x9a9570);
    const Shape skull = Ellipse({0, 0.04}, {0.26, 0.22}) + RoundedBox({0, -0.17}, {0.28, 0.2}, 0.05);
    const Shape face = Circle({-0.1, 0.01}, 0.035) + Circle({0.1, 0.01}, 0.035) +
                       Line({{-0.05, -0.18}, {-0.05, -0.26}}) + Line({{0.05, -0.18}, {0.05, -0.26}});
    soil.Bury({{skull, ivory, 1, face}, {Bone(), ivory, 4}, {soil.Pebble(0.13), Rgb(0x77755a), 11}});
}

/// A row of tufts that hang from the top edge to about `depth` below it.
Shape Tufts(Dice& dice, int count, double depth) {
    const double spacing = FRINGE_TILE.x / count;
    const auto swell = Undulation(dice, FRINGE_TILE.x, 4);
    Shape row = RoundedBox({FRINGE_TILE.x / 2, FRINGE_TILE.y}, {FRINGE_TILE.x, depth}, 0);
    for (int i = 0; i < count; ++i) {
        // May fall outside the tile, as when the first tuft rolls -0.2; the copies made on return
        // bring it back at the other side.
        const double x = spacing * (i + dice.Roll(-0.2, 0.2));
        const double length = depth * (dice.Roll(0.8, 1) + 0.16 * swell(x));
        row += Leaf(length, 1.9 * spacing).Turned(dice.Roll(-99, -81)).Moved({x, FRINGE_TILE.y});
    }
    return row.Moved({-FRINGE_TILE.x, 0}) + row + row.Moved({FRINGE_TILE.x, 0});
}

// Longest and darkest first, so that the tips show behind each shorter, brighter row. A tuft is at
// most 1.08 * (1 + 0.16 * 1.08) = 1.27 long, and the shadow hangs 0.16 lower, which still fits the
// tile's height of 1.5.
void GrassFringe(Canvas& canvas) {
    Dice dice(7);
    const Shape longest = Tufts(dice, 23, 1.08);
    canvas.Fill(longest.Moved({0.04, -0.16}), Palette::INK.WithAlpha(0.45));
    canvas.Flat(longest, Rgb(0x2f9a38), 0.7);
    canvas.Fill(Tufts(dice, 29, 0.78), Rgb(0x5fcb33));
    canvas.Fill(Tufts(dice, 37, 0.42), Rgb(0xb4f04e));
}

void AddTile(RecipeBook& book, const std::string& name, Point size, void (*draw)(Canvas&)) {
    book.AddPicture("World/Ground/" + name, [=] {
        Image image({int(size.x * PIXELS_PER_UNIT), int(size.y * PIXELS_PER_UNIT)});
        Canvas canvas(image, PIXELS_PER_UNIT);
        draw(canvas);
        return image;
    });
}

} // namespace

// The draw functions use separate seeds, 1 to 7, so adding or reordering tiles leaves the other
// pictures as they are.
void AddGroundRecipes(RecipeBook& book) {
    AddTile(book, "peat", GROUND_TILE, Peat);
    AddTile(book, "clay", GROUND_TILE, Clay);
    AddTile(book, "cobbles", GROUND_TILE, Cobbles);
    AddTile(book, "silt", GROUND_TILE, Silt);
    AddTile(book, "amethyst", GROUND_TILE, Amethyst);
    AddTile(book, "boneyard", GROUND_TILE, Boneyard);
    AddTile(book, "grass-fringe", FRINGE_TILE, GrassFringe);
}

} // namespace Brindax::Bake
