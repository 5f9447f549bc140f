/*
 * Paints the pictures of the menus: the title scene, the window icon, the night backdrop and a
 * portrait of each fighter. AddHomeArtwork registers them with the recipe book, and each picture's
 * function makes an image, lays a canvas over it and returns it. Scenes are built from back to
 * front, so the order of the calls decides what hides what. Helpers that draw a single thing work
 * around their own origin or a given foot, and the scene places them.
 */
#include "bake/fighters/HomeArtwork.h"

#include "bake/RecipeBook.h"
#include "bake/fighters/Fighter.h"
#include "bake/fighters/Logo.h"
#include "bake/fighters/Poses.h"
#include "bake/kit/Svg.h"

namespace Brindax::Bake {
namespace {

using namespace Palette;

// The menu shows only the top 900 rows. The scene is 7.3 by 4.1 units, with the origin in the middle of its lower edge.
constexpr Cuts::SheetSize ARTWORK_SIZE{1600, 1280};
// At 219 pixels per unit, 1600 by 898 pixels give the 7.3 by 4.1 units. The part ends at 382 + 898
// = 1280, the full height of the sheet.
constexpr Cuts::FrameCut SHOWN_PART{{0, 382, 1600, 898}, Cuts::BOTTOM_CENTRE, 219};

constexpr Tones MUD{Rgb(0x8a5640), Rgb(0x5e3540), Rgb(0xb07a52)};
constexpr Tones MOSS{Rgb(0x7cc43a), Rgb(0x4a963a), Rgb(0xc2ec72)};
constexpr Tones POND{Rgb(0x2fa6b0), Rgb(0x24748f), Rgb(0xa9ecf5)};

// The tree is built about one unit tall with its foot at the origin, then scaled and moved. Trunk,
// crown and hanging strands are joined into one shape and filled once.
void DrawSwampTree(Canvas& canvas, Point foot, double size, Color color) {
    Shape tree = Tube({{{0, 0}, 0.13}, {{0.04, 0.35}, 0.06}, {{-0.03, 0.7}, 0.05}, {{0.02, 1}, 0.05}});
    for (const Point tuft : {Point(-0.3, 0.92), Point(0, 1.06), Point(0.3, 0.95)}) {
        tree += Ellipse(tuft, {0.27, 0.14});
        // The shift by x / 2 makes the strands uneven: the left one hangs down 0.39 and the right
        // one about 0.26.
        for (const double x : {-0.14, 0.13})
            tree += Tube({{tuft + Point(x, 0), 0.04}, {tuft + Point(x, -0.32 + x / 2), 0.012}});
    }
    canvas.Fill(tree.Scaled(Point(size)).Moved(foot), color);
}

void DrawSunset(Canvas& canvas) {
    const Shape sky = Blob({{-3.1, 0.6},
                            {-3.48, 1.3},
                            {-3.4, 2.2},
                            {-2.8, 3},
                            {-1.4, 3.4},
                            {1.3, 3.4},
                            {2.8, 3},
                            {3.4, 2.2},
                            {3.48, 1.3},
                            {3.1, 0.6},
                            {0, 0.4}});
    const Point sun(0, 1);
    // The silhouette goes first, so the gradient covers all of it but the rim.
    canvas.Silhouette(sky);
    canvas.Gradient(sky, {0, 0.9}, Rgb(0xffb45e), {0, 3.3}, Rgb(0x7a3596));
    canvas.Inside(sky, [&] {
        // Ten rays of 9 degrees with equal gaps fill the upper half. They are 5 units long, more
        // than the sky needs, and the clip trims them.
        for (int degrees = 4; degrees < 180; degrees += 18)
            canvas.Fill(Polygon({sun, sun + Polar(degrees, 5), sun + Polar(degrees + 9, 5)}),
                        CREAM.Base.WithAlpha(0.11));
        canvas.Glow(sun, 2.2, Rgb(0xffeaa0).WithAlpha(0.8));
        const Color far = Rgb(0xd9788a);
        const Color near = Rgb(0x9c4a86);
        for (const double x : {-2.1, -1.2, 1.4, 2.3}) DrawSwampTree(canvas, {x, 0.7}, 0.75 + 0.1 * std::abs(x), far);
        // Each hill or tree hides what is farther off. This one covers the feet of the far trees
        // at 0.7, so it has to follow them.
        canvas.Fill(Blob({{-4, 1.2}, {-2.4, 1.1}, {-1, 0.85}, {1, 0.9}, {2.6, 1.15}, {4, 1}, {4, 0}, {-4, 0}}), far);
        DrawSwampTree(canvas, {-3.1, 0.6}, 1.55, near);
        DrawSwampTree(canvas, {3.15, 0.6}, 1.35, near);
    });
}

void DrawBlast(Canvas& canvas) {
    canvas.Placed({.At = {1.08, 1.03}, .Degrees = -16, .Scale = {0.92, 0.75}}, [&] {
        // The stars shrink from one to the next, and each leaves a rim of the one before it in
        // sight.
        canvas.Flat(Star({0, 0}, 0.95, 0.56, 11), RED.Base);
        canvas.Fill(Star({0, 0}, 0.76, 0.45, 11).Turned(3), ORANGE.Base);
        canvas.Fill(Star({0, 0}, 0.56, 0.33, 9), YELLOW.Base);
        canvas.Fill(Star({0, 0}, 0.32, 0.19, 7), PAPER);
        // Each entry is a direction, a distance from the centre and a size for a flying clod.
        for (const auto [degrees, distance, size] :
             {std::array{52.0, 1.2, 0.05}, {150.0, 1.15, 0.07}, {175.0, 1.05, 0.045}})
            canvas.Paint(Star({0, 0}, 1.2 * size, size, 3).Turned(degrees).Moved(Polar(degrees, distance)), MUD,
                         {.Outline = 0.7});
    });
}

void DrawBulrushes(Canvas& canvas, Point foot) {
    for (const auto [lean, height] : {std::array{-0.16, 0.55}, {0.02, 0.8}, {0.17, 0.62}}) {
        // The stem runs 0.09 past the top, so a bit of it shows above the brown head, which is
        // painted over it.
        const Point top = foot + Point(lean, height);
        canvas.Cord(Curve({foot, foot + Point(0.3 * lean, 0.5 * height), top + Point(0.2 * lean, 0.09)}), 0.025,
                    MOSS.Base, 0.55);
        canvas.Paint(Tube({{top - Point(0.3 * lean, 0.17), 0.042}, {top, 0.042}}), WOOD, {.Outline = 0.7});
    }
}

void DrawPond(Canvas& canvas) {
    canvas.Paint(
        Blob({{-3.5, 0.42}, {-2.9, 0.72}, {0, 0.7}, {2.9, 0.72}, {3.5, 0.42}, {2.6, 0.13}, {0, 0.07}, {-2.6, 0.13}}),
        POND, {.Gloss = false});
    for (const Point ripple : {Point(2.7, 0.3), Point(2, 0.2), Point(-2.6, 0.23), Point(2.6, 0.56), Point(0.3, 0.15)})
        canvas.Stroke(Curve({{-0.16, 0}, {-0.06, 0.02}, {0.05, -0.01}, {0.16, 0.015}}).Moved(ripple), 0.03,
                      POND.Highlight);
    DrawBulrushes(canvas, {2.95, 0.45});
}

void DrawIsland(Canvas& canvas) {

    // Runs from left to right, with the dip near x = 1.1 under the blast. The outline and the turf
    // both use it, so they stay aligned.
    const Points skyline{{-3.15, 0.45}, {-2.9, 0.78}, {-2, 0.82},  {-1.2, 0.68}, {-0.2, 0.7},  {0.4, 0.76},
                         {0.7, 0.55},   {1.1, 0.48},  {1.5, 0.58}, {1.8, 0.74},  {2.25, 0.62}, {2.35, 0.4}};
    Points outline = skyline;
    // These points lead back from right to left along the lower shore and close the outline.
    outline.insert(outline.end(), {{1.2, 0.27}, {-0.8, 0.25}, {-2.4, 0.33}});
    const Shape island = Blob(outline);
    canvas.Paint(island, MUD, {.Gloss = false});
    canvas.Inside(island, [&] {
        // Fourteen flecks run from x = -2.8 to about 2, at three heights in turn.
        for (int i = 0; i < 14; ++i)
            canvas.Fill(Ellipse({-2.8 + 0.37 * i, 0.4 + 0.035 * (i % 3)}, {0.05, 0.028}), MUD.Highlight);
        std::vector<Joint> line;
        for (const Point point : skyline) line.push_back({point});
        Shape turf;
        for (int i = 0; i <= 70; ++i) {
            const Point at = JointAlong(line, i / 70.0).At;
            // Turf is a string of overlapping circles whose radii cycle through 0.1, 0.125 and
            // 0.15 for a ragged edge. The stretch from 0.55 to 1.65 stays bare mud, around the dip
            // under the blast. The clip removes the halves that stick out above the island.
            if (at.x < 0.55 || at.x > 1.65) turf += Circle(at, 0.1 + 0.025 * (i % 3));
        }
        canvas.Paint(turf, MOSS, {.Outline = 0.5, .Depth = 0.04, .Gloss = false});
    });
}

/// Draws a weapon's picture with its grip at the origin, at its size in the game.
void DrawProp(Canvas& canvas, const File& file, const Cuts::Sheet& sheet) {
    const Svg svg(file);
    const Cuts::FrameCut cut = sheet.Cut(svg.Size(), 0);
    // The pivot is a fraction of the cut, with Y counted from the bottom, while the picture counts
    // from the top. A Pivot.Y of 0.25 in a cut 80 high becomes 60.
    canvas.Draw(svg, {cut.Pivot.X * cut.Rect.Width, (1 - cut.Pivot.Y) * cut.Rect.Height}, cut.PixelsPerUnit);
}

/// With its wire, which runs to the blast.
void DrawDetonator(Canvas& canvas) {
    // Drawn first, so that the box hides where the wire begins. With the detonator placed at
    // (-1.76, 0.7), the wire ends at (0.79, 0.5), by the dip in the island; moving either needs
    // new points here.
    canvas.Cord(Curve({{0.15, 0.08}, {0.4, -0.1}, {0.9, -0.2}, {1.5, -0.16}, {2.1, -0.22}, {2.55, -0.2}}), 0.022,
                RED.Base, 0.45);
    // The rod reaches into both the handle and the box, which are painted over its ends.
    canvas.Cord(Line({{0, 0.3}, {0, 0.47}}), 0.04, STEEL.Base, 0.7);
    canvas.Paint(RoundedBox({0, 0.49}, {0.34, 0.07}, 0.034), WOOD, {.Outline = 0.7});
    canvas.Paint(RoundedBox({0, 0.17}, {0.4, 0.34}, 0.04), RED, {.Outline = 0.85});
    canvas.Flat(Polygon({{0.04, 0.29}, {-0.07, 0.15}, {-0.01, 0.15}, {-0.04, 0.05}, {0.08, 0.19}, {0.02, 0.19}}),
                YELLOW.Base, 0.3);
}

void DrawRocketRider(Canvas& canvas, const File& missile) {
    // Counts down so that the smallest and farthest puff is painted first and the larger ones
    // overlap it.
    for (int i = 2; i >= 0; --i)
        canvas.Paint(Circle({-0.88 - 0.11 * i, -0.14 - 0.15 * i}, 0.14 - 0.028 * i), WHITE,
                     {.Outline = 0.7, .Gloss = false});
    canvas.Placed({.At = {0, -0.1}, .Scale = Point(1.75)}, [&] { DrawProp(canvas, missile, Cuts::MISSILE); });
    Pose pose = Poses::Floating();
    // Drops the expression that the floating pose brings along, so the fighter shows its usual
    // face.
    pose.Face = {};
    pose.Sway = 35;
    canvas.Placed({.At = {-0.12, -0.02}, .Degrees = -6, .Scale = Point(0.92)},
                  [&] { DrawFighter(canvas, MAGGOT, pose); });
}

// The island follows the blast and covers its lower part, and the fighters and the logo go on top
// of both.
Image DrawHomeArtwork(const File& missile, const File& sardine) {
    Image image(ARTWORK_SIZE);
    Canvas canvas(image, SHOWN_PART);
    DrawSunset(canvas);
    DrawPond(canvas);
    DrawBlast(canvas);
    DrawIsland(canvas);

    canvas.Placed({.At = {-1.76, 0.7}}, [&] { DrawDetonator(canvas); });
    canvas.Placed({.At = {-2.5, 0.74}, .Scale = Point(1.15)}, [&] { DrawFighter(canvas, SLUG, {.HeadTilt = -4}); });
    canvas.Placed({.At = {-0.52, 0.62}, .Scale = Point(1.15)}, [&] {
        // The sardine is drawn before the Grub, so the body and the arm pass in front of it.
        canvas.Placed({.At = {-0.2, 0.5}, .Degrees = 128, .Scale = Point(0.8)},
                      [&] { DrawProp(canvas, sardine, Cuts::YARD_SARDINE); });
        Pose pose = Poses::WindingUp();
        pose.Face = Mood::ROARING;
        pose.HeadTilt = 6;
        DrawFighter(canvas, GRUB, pose);
    });
    Pose blown = Poses::Falling();
    blown.Face = Mood::TERRIFIED;

    // The negative x scale mirrors the fighter.
    canvas.Placed({.At = {0.98, 1.22}, .Degrees = -14, .Scale = {-0.98, 0.98}},
                  [&] { DrawFighter(canvas, ZLARP, blown); });
    canvas.Placed({.At = {2.72, 1.72}, .Degrees = 26, .Scale = Point(0.92)}, [&] { DrawRocketRider(canvas, missile); });

    canvas.Placed({.At = {0, 3.12}}, [&] { DrawLogo(canvas); });
    return image;
}

Image DrawWindowIcon() {
    Image image({256, 256});
    Canvas canvas(image, {Cuts::Whole(image.Size()), Cuts::CENTRE, 225});
    // Leaves a margin of 0.05 units on each side, which gives the silhouette room.
    const Shape badge = RoundedBox({0, 0}, canvas.Frame().Size() - 0.1, 0.22);
    canvas.Silhouette(badge);
    canvas.Gradient(badge, {0, -0.5}, ORANGE.Base, {0, 0.5}, Rgb(0x7a3596));
    // The Slug stands at y = -0.82, below the badge's lower edge at about -0.52, so the clip cuts
    // off its lower part.
    canvas.Inside(badge, [&] { canvas.Placed({.At = {-0.21, -0.82}}, [&] { DrawFighter(canvas, SLUG, {}); }); });
    return image;
}

/// The swamp at night, dark enough for any text. A tall screen shows only its middle.
Image DrawMenuBackdrop() {
    Image image({1920, 1080});
    Canvas canvas(image, {Cuts::Whole(image.Size()), Cuts::BOTTOM_CENTRE, 240});
    const Point glow(0, 1.6);
    // The canvas is 8 by 4.5 units. This box is larger on all sides, which keeps its rounded
    // corners out of sight.
    canvas.Gradient(RoundedBox({0, 2.25}, {9, 5}, 0.1), {0, 0.5}, Rgb(0x5a2a68), {0, 4.5}, Rgb(0x2b1540));
    for (int degrees = 4; degrees < 360; degrees += 18)
        canvas.Fill(Polygon({glow, glow + Polar(degrees, 6), glow + Polar(degrees + 9, 6)}),
                    VIOLET.Base.WithAlpha(0.055));

    const Color far = Rgb(0x46205a);
    const Color near = Rgb(0x2f1640);
    // Trees grow with their distance from the middle, from a size of 0.79 to 1.39, and leave the
    // centre lower.
    for (const double x : {-2.7, -1.7, -0.8, 0.9, 1.9, 2.8})
        DrawSwampTree(canvas, {x, 0.5}, 0.55 + 0.3 * std::abs(x), far);
    canvas.Fill(Blob({{-5, 1}, {-2.6, 0.9}, {-1, 0.65}, {1, 0.72}, {2.6, 0.85}, {5, 1}, {5, -1}, {-5, -1}}), far);
    DrawSwampTree(canvas, {-3.75, 0.2}, 2.9, near);
    DrawSwampTree(canvas, {3.8, 0.2}, 2.5, near);
    // Comes last to cover the feet of the near trees at 0.2, just as the far hill covers those of
    // the far trees at 0.5.
    canvas.Fill(Blob({{-5, 0.7}, {-3, 0.5}, {-1, 0.3}, {1.2, 0.36}, {3, 0.45}, {5, 0.7}, {5, -1}, {-5, -1}}), near);
    return image;
}

/// Fills a tile of the roster, whose lower part is left to its caption.
Image DrawPortrait(const Fighter& fighter) {
    // At 160 pixels per unit, this leaves about 154 of the 400 rows below the feet.
    constexpr double FOOTING = 0.96;
    Image image({240, 400});
    Canvas canvas(image, {Cuts::Whole(image.Size()), Cuts::BOTTOM_CENTRE, 160});
    // Measured to centre the drawing by its visible width, as a fighter need not be symmetrical
    // about its footing. With x from -0.5 to 0.7 it moves 0.1 to the left. The height plays no
    // part.
    const Bounds bounds = MeasureFighter(fighter, {});
    canvas.Fill(Ellipse({0, FOOTING + 0.02}, {0.66, 0.09}), INK.WithAlpha(0.3));
    canvas.Placed({.At = {-(bounds.Min.x + bounds.Max.x) / 2, FOOTING}}, [&] { DrawFighter(canvas, fighter, {}); });
    return image;
}

} // namespace

void AddHomeArtwork(RecipeBook& book) {
    const File missile = book.Asset("Characters/missile.svg");
    const File sardine = book.Asset("Weapons/yard-sardine.svg");
    // The lambda holds copies of both files, so it does not depend on these locals when the
    // picture is drawn. The list after it names the same two files and must be kept in step with
    // what the lambda uses.
    book.AddPicture("UI/home-artwork", [=] { return DrawHomeArtwork(missile, sardine); }, {missile, sardine});
    book.AddPicture("UI/window-icon", DrawWindowIcon);
    book.AddPicture("UI/menu-backdrop", DrawMenuBackdrop);
    book.AddPicture("UI/portrait-slug", [] { return DrawPortrait(SLUG); });
    book.AddPicture("UI/portrait-grub", [] { return DrawPortrait(GRUB); });
    book.AddPicture("UI/portrait-zlarp", [] { return DrawPortrait(ZLARP); });
    book.AddPicture("UI/portrait-maggot", [] { return DrawPortrait(MAGGOT); });
}

} // namespace Brindax::Bake
