#pragma once

#include <array>
#include <cstddef>
#include <string_view>

/// How pictures are cut into sprites. The game cuts by these tables and the baker draws to them.
namespace Brindax::Gameplay::Cuts {

struct SheetSize {
    int Width = 0;
    int Height = 0;

    constexpr bool operator==(const SheetSize&) const = default;
};

/// A rectangle of pixels, measured from the picture's bottom-left corner unless its table says otherwise.
struct Area {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    constexpr bool operator==(const Area&) const = default;
};

/// A place in a rectangle, from (0, 0) at its bottom-left corner to (1, 1).
struct Fraction {
    float X = 0;
    float Y = 0;
};

struct FrameCut {
    Area Rect;
    Fraction Pivot;
    float PixelsPerUnit = 1;
};

/// A picture and the rule that cuts it. A single sprite is a sheet of one frame.
struct Sheet {
    std::string_view Path;
    int FrameCount = 1;
    FrameCut (*Cut)(SheetSize size, int frame) = nullptr;
    /// The pivots that `Cut` gives are places in each frame's opaque box: see `PivotOnOpaqueBox`.
    bool PivotsFollowOpaqueBox = false;
};

// ---- Building blocks. Frames count along the rows, from the top row down.

inline constexpr Fraction CENTRE{0.5f, 0.5f};
inline constexpr Fraction BOTTOM_CENTRE{0.5f, 0};

constexpr Area Between(int left, int bottom, int right, int top) {
    return {float(left), float(bottom), float(right - left), float(top - bottom)};
}

constexpr Area Whole(SheetSize size) {
    return Between(0, 0, size.Width, size.Height);
}

/// Converts a rectangle that is measured from the top-left of a picture `1 / scale` times this one's size.
constexpr Area FromTopLeft(SheetSize size, Area area, float scale = 1) {
    return {scale * area.X, float(size.Height) - scale * (area.Y + area.Height), scale * area.Width,
            scale * area.Height};
}

/// A cell of a grid whose cells are all alike, and may end within a pixel.
constexpr Area EvenCell(SheetSize size, int columns, int rows, int frame) {
    const float width = float(size.Width) / float(columns);
    const float height = float(size.Height) / float(rows);
    const int row = frame / columns;
    return {width * float(frame % columns), height * float(rows - 1 - row), width, height};
}

/// A cell of a grid whose lines are rounded down to whole pixels.
constexpr Area WholePixelCell(SheetSize size, int columns, int rows, int frame) {
    const int column = frame % columns;
    const int row = rows - 1 - frame / columns;
    return Between(size.Width * column / columns, size.Height * row / rows, size.Width * (column + 1) / columns,
                   size.Height * (row + 1) / rows);
}

/// `cell` with its sides moved to `edges`, which are given for a picture as wide as the last of them.
template <std::size_t N>
constexpr Area WithColumnEdges(Area cell, SheetSize size, const std::array<int, N>& edges, int column) {
    const auto scaled = [&](int edge) {
        const float exact = float(edge * size.Width) / float(edges.back());
        const int below = int(exact);
        const float rest = exact - float(below);
        return float(below + (rest > 0.5f || (rest == 0.5f && below % 2 == 1)));
    };
    cell.X = scaled(edges[column]);
    cell.Width = scaled(edges[column + 1]) - cell.X;
    return cell;
}

/// The whole picture as one sprite that is `unitsWide` across.
constexpr FrameCut WholePicture(SheetSize size, Fraction pivot, float unitsWide) {
    return {Whole(size), pivot, float(size.Width) / unitsWide};
}

constexpr float ColumnWidth(SheetSize size, int columns) {
    return float(size.Width) / float(columns);
}

// ---- Slug and Grub

constexpr FrameCut CutSlugAnimation(SheetSize size, int frame) {
    constexpr int STRETCHED_STEP = 7;
    return {EvenCell(size, 4, 4, frame), {frame == STRETCHED_STEP ? 0.6f : 0.5f, 0}, 190};
}

constexpr FrameCut CutGrubAnimation(SheetSize size, int frame) {
    constexpr std::array HEIGHTS{0.096f, 0.096f, 0.096f, 0.096f, 0.245f, 0.245f, 0.245f, 0.245f,
                                 0.125f, 0.14f,  0.3f,   0.125f, 0.14f,  0.14f,  0.14f,  0.14f};
    return {WholePixelCell(size, 4, 4, frame), {0.5f, HEIGHTS[frame]}, ColumnWidth(size, 4) * 0.67f};
}

/// A sheet of two rows of four poses.
struct EightPoses {
    std::array<float, 8> PivotX;
    std::array<float, 8> PivotY;
    float Scale;
};

inline constexpr EightPoses SLUG_BACKFLIP_POSES{{0.526f, 0.499f, 0.497f, 0.519f, 0.521f, 0.477f, 0.457f, 0.497f},
                                                {0.393f, 0.484f, 0.489f, 0.476f, 0.501f, 0.516f, 0.54f, 0.404f},
                                                0.56f};
inline constexpr EightPoses GRUB_BACKFLIP_POSES{{0.529f, 0.495f, 0.51f, 0.497f, 0.517f, 0.519f, 0.491f, 0.468f},
                                                {0.438f, 0.528f, 0.567f, 0.511f, 0.516f, 0.55f, 0.533f, 0.432f},
                                                0.62f};
inline constexpr EightPoses SLUG_WATER_POSES{{0.495f, 0.475f, 0.45f, 0.475f, 0.49f, 0.475f, 0.463f, 0.45f},
                                             {0.035f, 0.035f, 0.032f, 0.032f, 0.078f, 0.078f, 0.074f, 0.072f},
                                             0.76f};
inline constexpr EightPoses GRUB_WATER_POSES{{0.524f, 0.506f, 0.481f, 0.484f, 0.526f, 0.5f, 0.46f, 0.477f},
                                             {0.198f, 0.198f, 0.198f, 0.196f, 0.244f, 0.242f, 0.244f, 0.235f},
                                             0.48f};

template <const EightPoses& Poses>
constexpr FrameCut CutEightPoses(SheetSize size, int frame) {
    return {WholePixelCell(size, 4, 2, frame),
            {Poses.PivotX[frame], Poses.PivotY[frame]},
            ColumnWidth(size, 4) * Poses.Scale};
}

constexpr FrameCut CutSlugDeath(SheetSize size, int frame) {
    return {EvenCell(size, 4, 1, frame), {0.5f, 0.17f}, ColumnWidth(size, 4) * 0.5f};
}

constexpr FrameCut CutGrubDeath(SheetSize size, int frame) {
    constexpr std::array HEIGHTS{0.16f, 0.16f, 0.14f, 0.19f};
    return {EvenCell(size, 2, 2, frame), {0.5f, HEIGHTS[frame]}, ColumnWidth(size, 2) * 0.34f};
}

inline constexpr Sheet SLUG_ANIMATION{"Characters/slug-animation", 16, CutSlugAnimation};
inline constexpr Sheet SLUG_BACKFLIP{"Characters/slug-backflip", 8, CutEightPoses<SLUG_BACKFLIP_POSES>};
inline constexpr Sheet SLUG_DEATH{"Characters/slug-death", 4, CutSlugDeath};
inline constexpr Sheet SLUG_WATER{"Characters/slug-water-entry", 8, CutEightPoses<SLUG_WATER_POSES>};
inline constexpr Sheet GRUB_ANIMATION{"Characters/grub-animation", 16, CutGrubAnimation};
inline constexpr Sheet GRUB_BACKFLIP{"Characters/grub-backflip", 8, CutEightPoses<GRUB_BACKFLIP_POSES>};
inline constexpr Sheet GRUB_DEATH{"Characters/grub-death", 4, CutGrubDeath};
inline constexpr Sheet GRUB_WATER{"Characters/grub-water-entry", 8, CutEightPoses<GRUB_WATER_POSES>};

// ---- Zlarp and Maggot, whose pivots follow what is drawn

/// The least alpha that counts toward a frame's opaque box.
inline constexpr int OPAQUE_ALPHA = 32;

/// The outermost opaque pixels of a frame, all four inclusive, in the same picture as the frame's rectangle.
struct OpaqueBox {
    int MinX = 0;
    int MinY = 0;
    int MaxX = 0;
    int MaxY = 0;
};

/// Turns a pivot that is a place in the opaque box into one that is a place in the frame's rectangle.
constexpr FrameCut PivotOnOpaqueBox(FrameCut cut, OpaqueBox box) {
    const float x = float(box.MinX) + cut.Pivot.X * float(box.MaxX - box.MinX);
    const float y = float(box.MinY) + cut.Pivot.Y * float(box.MaxY - box.MinY);
    cut.Pivot = {(x - cut.Rect.X) / cut.Rect.Width, (y - cut.Rect.Y) / cut.Rect.Height};
    return cut;
}

template <int Columns, int Rows, const Fraction& Pivot = BOTTOM_CENTRE>
constexpr FrameCut CutZlarp(SheetSize size, int frame) {
    return {WholePixelCell(size, Columns, Rows, frame), Pivot, ColumnWidth(size, Columns) * 0.78f};
}

constexpr FrameCut CutZlarpWater(SheetSize size, int frame) {
    constexpr std::array LOWER_ROW_EDGES{0, 443, 862, 1300, 1774};
    FrameCut cut = CutZlarp<4, 2>(size, frame);
    if (frame >= 4) cut.Rect = WithColumnEdges(cut.Rect, size, LOWER_ROW_EDGES, frame - 4);
    return cut;
}

inline constexpr Sheet ZLARP_ANIMATION{"Characters/tailspike-animation", 16, CutZlarp<4, 4>, true};
inline constexpr Sheet ZLARP_BACKFLIP{"Characters/tailspike-backflip", 8, CutZlarp<4, 2, CENTRE>, true};
inline constexpr Sheet ZLARP_DEATH{"Characters/tailspike-death", 4, CutZlarp<2, 2>, true};
inline constexpr Sheet ZLARP_WATER{"Characters/tailspike-water-entry", 8, CutZlarpWater, true};

/// The Maggot's sheets must have exactly these sizes.
inline constexpr SheetSize MAGGOT_ANIMATION_SIZE{1254, 1254};
inline constexpr SheetSize MAGGOT_IDLES_SIZE{1774, 887};

constexpr Area MaggotCell(SheetSize size, const std::array<int, 9>& edges, int rows, int frame) {
    const int column = frame % 8;
    const int row = frame / 8;
    return Between(edges[column], size.Height - size.Height * (row + 1) / rows, edges[column + 1],
                   size.Height - size.Height * row / rows);
}

constexpr FrameCut CutMaggotAnimation(SheetSize size, int frame) {
    constexpr int BACKFLIP_ROW = 3;
    return {MaggotCell(size, {0, 164, 321, 470, 627, 783, 940, 1097, 1254}, 8, frame),
            frame / 8 == BACKFLIP_ROW ? CENTRE : BOTTOM_CENTRE, 112.86001f};
}

constexpr FrameCut CutMaggotIdles(SheetSize size, int frame) {
    return {MaggotCell(size, {0, 227, 449, 665, 891, 1115, 1330, 1552, 1774}, 4, frame), BOTTOM_CENTRE, 169.29001f};
}

inline constexpr Sheet MAGGOT_ANIMATION{"Characters/maggot-animation", 64, CutMaggotAnimation, true};
inline constexpr Sheet MAGGOT_IDLES{"Characters/maggot-idles", 32, CutMaggotIdles, true};

/// The sheets whose pixels the game reads, to find each frame's opaque box.
inline constexpr std::array HAND_LAID_SHEETS{&MAGGOT_ANIMATION, &MAGGOT_IDLES, &ZLARP_ANIMATION,
                                             &ZLARP_BACKFLIP,   &ZLARP_DEATH,  &ZLARP_WATER};

/// An idle frame that overlaps its neighbour in the sheet. It is copied into a picture of its own, all of which is
/// then the frame's rectangle.
struct Cutout {
    /// Where the corner of `Source` lands in the copy, on both axes.
    static constexpr int MARGIN = 4;

    int Frame;
    SheetSize Size;
    Area Source;
    /// The corner of `Source` that belongs to the neighbour and is left transparent.
    Area Excluded;
    /// Only this many columns of the copy count toward the opaque box, so that the spray does not move the pivot.
    int BoxColumns;
};

inline constexpr std::array<Cutout, 2> MAGGOT_SNEEZE_CUTOUTS{{
    {12, {257, 230}, Between(891, 444, 1140, 666), Between(1134, 444, 1140, 487), 203},
    {13, {205, 230}, Between(1133, 444, 1330, 666), Between(1133, 487, 1140, 666), 205},
}};

// ---- Single sprites

constexpr FrameCut CutHandProp(SheetSize size, int) {
    return WholePicture(size, {0.14f, 0.45f}, 1.5f);
}

inline constexpr Sheet FLEA_SIPHON{"Weapons/flea-siphon", 1, CutHandProp};
inline constexpr Sheet EGO_PIN{"Weapons/ego-pin", 1, CutHandProp};
inline constexpr Sheet SNAP_TAX{"Weapons/snap-tax", 1, CutHandProp};
inline constexpr Sheet COMEBACK_COMB{"Weapons/comeback-comb", 1, CutHandProp};
inline constexpr Sheet PIE_DIVIDER{"Weapons/pie-divider", 1, CutHandProp};
inline constexpr Sheet YARD_SARDINE{"Weapons/yard-sardine", 1, CutHandProp};
inline constexpr Sheet ODD_SOCK{"Weapons/odd-sock", 1, CutHandProp};
inline constexpr Sheet CANDY_WHISTLE{"Weapons/candy-whistle", 1, CutHandProp};
inline constexpr Sheet JELLY_JURY{"Weapons/jelly-jury", 1, CutHandProp};
inline constexpr Sheet BOUNCE_CHECK{"Weapons/bounce-check", 1, CutHandProp};
inline constexpr Sheet SNACK_FORK{"Weapons/snack-fork", 1, CutHandProp};

inline constexpr Sheet MISSILE{"Characters/missile", 1,
                               [](SheetSize size, int) { return WholePicture(size, CENTRE, 0.9f); }};
inline constexpr Sheet JET_PACK{"Weapons/jet-pack", 1,
                                [](SheetSize size, int) { return WholePicture(size, CENTRE, 1.5f); }};
inline constexpr Sheet PANIC_ACCORDION{"Weapons/panic-accordion", 1, [](SheetSize size, int) {
                                           return WholePicture(size, {0.5f, 0.45f}, 1.5f);
                                       }};
inline constexpr Sheet GRAPPLING_HOOK{"Weapons/grappling-hook", 1, [](SheetSize size, int) {
                                          return WholePicture(size, {0.9166667f, 0.8333333f}, 1);
                                      }};
inline constexpr Sheet LINT_LASSO{"Weapons/lint-lasso", 1, [](SheetSize size, int) {
                                      return WholePicture(size, {0.1f, 0.5f}, 1);
                                  }};
inline constexpr Sheet DINNER_DINGER{"Weapons/dinner-dinger", 1, [](SheetSize size, int) {
                                         return WholePicture(size, {0.5f, 0.12f}, 2.5f);
                                     }};
inline constexpr Sheet KICKBACK_JACK{"Weapons/kickback-jack", 1, [](SheetSize size, int) {
                                         return WholePicture(size, {0.18f, 0.22f}, 2.5f);
                                     }};

// ---- Pineapple, toad and slapping hand

constexpr FrameCut CutPineapple(SheetSize size, int frame) {
    constexpr int FIRST_BURST = 16;
    constexpr std::array BURST_EDGES{0, 232, 465, 733, 1007, 1297, 1605, 1890, 2172};
    const bool burst = frame >= FIRST_BURST;
    Area cell = WholePixelCell(size, 8, 3, frame);
    if (burst) cell = WithColumnEdges(cell, size, BURST_EDGES, frame - FIRST_BURST);
    return {{cell.X + 1, cell.Y + 1, cell.Width - 2, cell.Height - 2},
            {0.5f, burst ? 0.05f : 0.5f},
            ColumnWidth(size, 8) / 0.75f};
}

/// The toad's rectangles are given for pictures of this width.
inline constexpr float TOAD_REFERENCE_WIDTH = 2172;

constexpr FrameCut CutToadHop(SheetSize size, int frame) {
    constexpr std::array<Area, 12> FROM_TOP_LEFT{{{23, 96, 274, 245},
                                                  {403, 92, 250, 246},
                                                  {769, 67, 259, 269},
                                                  {1114, 33, 310, 279},
                                                  {1483, 13, 339, 277},
                                                  {1842, 12, 329, 234},
                                                  {51, 382, 297, 248},
                                                  {416, 408, 262, 252},
                                                  {766, 433, 258, 263},
                                                  {1143, 452, 252, 247},
                                                  {1528, 477, 270, 223},
                                                  {1890, 479, 270, 222}}};
    const float scale = float(size.Width) / TOAD_REFERENCE_WIDTH;
    return {FromTopLeft(size, FROM_TOP_LEFT[frame], scale), {0.5f, 0.35f}, 300 * scale};
}

constexpr FrameCut CutToadGoop(SheetSize size, int) {
    const float scale = float(size.Width) / TOAD_REFERENCE_WIDTH;
    return {{90 * scale, 180 * scale, 1995 * scale, 365 * scale}, {0.5f, 0.015f}, 1000 * scale};
}

constexpr FrameCut CutPimpHand(SheetSize size, int frame) {
    constexpr std::array<Fraction, 6> PIVOTS{
        {{0.58f, 0.055f}, {0.53f, 0.055f}, {0.47f, 0.055f}, {0.41f, 0.075f}, {0.33f, 0.075f}, {0.38f, 0.075f}}};
    const float side = ColumnWidth(size, 3);
    const int row = frame / 3;
    return {{side * float(frame % 3), side * float(1 - row), side, side}, PIVOTS[frame], side / 1.9f};
}

inline constexpr Sheet PINEAPPLE{"Weapons/angry-pineapple", 24, CutPineapple};
inline constexpr Sheet TOAD_HOP{"Weapons/splode-toad-hop", 12, CutToadHop};
inline constexpr Sheet TOAD_GOOP{"Weapons/splode-toad-goop", 1, CutToadGoop};
inline constexpr Sheet PIMP_HAND{"Weapons/pimp-hand-slap-sheet", 6, CutPimpHand};

// ---- The winch

/// A fighter hanging, dropping, squashed and bouncing.
struct WinchPoses {
    std::array<Area, 4> FromTopLeft;
    /// The column of the sheet that hangs under the claw.
    float HangingX;
};

inline constexpr WinchPoses SLUG_WINCH_POSES{
    {{{276, 8, 307, 491}, {978, 8, 275, 483}, {208, 812, 436, 170}, {922, 542, 363, 434}}}, 387.4f};
inline constexpr WinchPoses GRUB_WINCH_POSES{
    {{{268, 8, 345, 472}, {929, 26, 309, 468}, {228, 771, 425, 214}, {911, 540, 392, 446}}}, 412.2f};
inline constexpr WinchPoses ZLARP_WINCH_POSES{
    {{{246, 12, 289, 606}, {781, 129, 324, 486}, {107, 880, 433, 247}, {760, 640, 416, 435}}}, 326.1f};
inline constexpr WinchPoses MAGGOT_WINCH_POSES{
    {{{269, 9, 328, 478}, {948, 11, 304, 483}, {213, 812, 445, 170}, {862, 545, 416, 429}}}, 385.1f};

template <const WinchPoses& Poses>
constexpr FrameCut CutWinchPoses(SheetSize size, int frame) {
    constexpr float HANGING_HEIGHT = 1.5f;
    const Area& hanging = Poses.FromTopLeft[0];
    const float pivotX = frame == 0 ? (Poses.HangingX - hanging.X) / hanging.Width : 0.5f;
    return {FromTopLeft(size, Poses.FromTopLeft[frame]), {pivotX, 0}, hanging.Height / HANGING_HEIGHT};
}

/// The claw open, then closed.
constexpr FrameCut CutWinchClaw(SheetSize size, int frame) {
    constexpr std::array<Area, 2> FROM_TOP_LEFT{{{55, 24, 776, 833}, {1088, 24, 485, 841}}};
    return {FromTopLeft(size, FROM_TOP_LEFT[frame]), BOTTOM_CENTRE, 989.41174f};
}

inline constexpr Sheet SLUG_WINCH{"Weapons/wedgie-slug", 4, CutWinchPoses<SLUG_WINCH_POSES>};
inline constexpr Sheet GRUB_WINCH{"Weapons/wedgie-grub", 4, CutWinchPoses<GRUB_WINCH_POSES>};
inline constexpr Sheet ZLARP_WINCH{"Weapons/wedgie-zlarp", 4, CutWinchPoses<ZLARP_WINCH_POSES>};
inline constexpr Sheet MAGGOT_WINCH{"Weapons/wedgie-maggot", 4, CutWinchPoses<MAGGOT_WINCH_POSES>};
inline constexpr Sheet WINCH_CLAW{"Weapons/wedgie-claw", 2, CutWinchClaw};

} // namespace Brindax::Gameplay::Cuts
