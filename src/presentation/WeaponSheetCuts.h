/*
 * Constant functions that turn a picture's size and a frame number into a rectangle, a pivot and a
 * pixel density, each tied to a path and a frame count by a Sheet constant. Rectangles and
 * densities both derive from the picture's size, so artwork of another resolution keeps its size
 * in the world.
 */
#pragma once

#include <algorithm>

#include "presentation/SheetCuts.h"

/// The cuts of the weapons that keep artwork of their own.
namespace Brindax::Gameplay::Cuts {

// ---- Petty Penguin

enum class PenguinPose { OnTarget, OffTarget, Diving, Impact, Offended, Swooning };

// The frame indexes PIVOTS unchecked, so it must lie between 0 and 5. Half a column per unit makes
// a cell two units wide: a picture 1536 pixels across has columns of 512 and 256 pixels per unit.
constexpr FrameCut CutPenguin(SheetSize size, int frame) {
    constexpr Fraction NOSE{0.83f, 0.26f};
    constexpr std::array<Fraction, 6> PIVOTS{{NOSE, NOSE, NOSE, NOSE, {0.5f, 0.09f}, CENTRE}};
    return {EvenCell(size, 3, 2, frame), PIVOTS[frame], ColumnWidth(size, 3) / 2};
}

constexpr FrameCut CutPenguinFoam(SheetSize size, int frame) {
    return {EvenCell(size, 2, 2, frame), CENTRE, ColumnWidth(size, 2) / 3.2f};
}

// The count must match the length of PIVOTS, as CutSheet passes every number below it to the cut
// function.
inline constexpr Sheet PENGUIN{"Weapons/petty-penguin", 6, CutPenguin};
inline constexpr Sheet PENGUIN_FOAM{"Weapons/petty-penguin-foam", 4, CutPenguinFoam};

// ---- Alien Assassin

enum class AssassinPose { Checking, WindUp, Uppercut, Charging, Firing, Recoiling, Smug, Cloaking };
enum class AssassinEffect { Rift, Panel, Slash, Beam, Flare, Eyes };

constexpr FrameCut CutAssassin(SheetSize size, int frame) {
    constexpr std::array PIVOT_X{0.48f, 0.49f, 0.48f, 0.5f, 0.46f, 0.53f, 0.47f, 0.5f};
    // Half the height is one of the two rows, so a cell stands about 1.65 units tall. The pivot's
    // x differs by frame while its y stays just above the cell's bottom edge.
    return {WholePixelCell(size, 4, 2, frame), {PIVOT_X[frame], 0.07f}, float(size.Height) * 0.5f / 1.65f};
}

constexpr FrameCut CutAssassinEffects(SheetSize size, int frame) {
    // A quarter of the height per unit makes each of the two rows two units tall.
    return {WholePixelCell(size, 3, 2, frame), CENTRE, float(size.Height) * 0.25f};
}

inline constexpr Sheet ASSASSIN{"Weapons/alien-assassin", 8, CutAssassin};
inline constexpr Sheet ASSASSIN_EFFECTS{"Weapons/alien-assassin-effects", 6, CutAssassinEffects};

// ---- Fat Chance

/// A sprite `unitsWide` across, whose rectangle `crop` is given for a square picture of 1254 pixels.
constexpr FrameCut CropFatChance(SheetSize size, Area crop, Fraction pivot, float unitsWide) {
    constexpr float REFERENCE_SIDE = 1254;
    // The axes scale separately, and the density follows the scaled width. In a picture 2508
    // pixels wide the parachute's 898 become 1796, and it still measures 0.65 units across.
    const float across = float(size.Width) / REFERENCE_SIDE;
    const float up = float(size.Height) / REFERENCE_SIDE;
    return {
        {crop.X * across, crop.Y * up, crop.Width * across, crop.Height * up}, pivot, crop.Width * across / unitsWide};
}

// A sheet of one frame has no use for the frame number, but takes it to fit the signature that
// Sheet expects.
constexpr FrameCut CutFatChanceBomb(SheetSize size, int) {
    return WholePicture(size, {0.9865f, 0.48f}, 2.4f);
}

constexpr FrameCut CutFatChancePlane(SheetSize size, int) {
    return WholePicture(size, CENTRE, 7);
}

constexpr FrameCut CutFatChanceParachute(SheetSize size, int) {
    return CropFatChance(size, {175, 250, 898, 713}, {0.495f, 0.012f}, 0.65f);
}

constexpr FrameCut CutFatChanceCloud(SheetSize size, int) {
    return CropFatChance(size, {232, 250, 791, 784}, {0.5f, 0.0115f}, 14);
}

inline constexpr Sheet FAT_CHANCE_BOMB{"Weapons/fat-chance-bomb", 1, CutFatChanceBomb};
inline constexpr Sheet FAT_CHANCE_PLANE{"Weapons/fat-chance-plane", 1, CutFatChancePlane};
inline constexpr Sheet FAT_CHANCE_PARACHUTE{"Weapons/fat-chance-parachute", 1, CutFatChanceParachute};
inline constexpr Sheet FAT_CHANCE_CLOUD{"Weapons/fat-chance-cloud", 1, CutFatChanceCloud};

// ---- Unhappy Meal

/// The whole picture about its centre, with its longer side `units` long.
constexpr FrameCut FitPicture(SheetSize size, float units) {
    // A picture of 1200 by 600 with 1.2 units gets 1000 pixels per unit and measures 1.2 by 0.6.
    return {Whole(size), CENTRE, float(std::max(size.Width, size.Height)) / units};
}

constexpr FrameCut CutMealBox(SheetSize size, int) {
    return FitPicture(size, 1.2f);
}

constexpr FrameCut CutMealPiece(SheetSize size, int) {
    return FitPicture(size, 0.65f);
}

inline constexpr Sheet MEAL_BOX{"Weapons/unhappy-meal-box", 1, CutMealBox};
inline constexpr Sheet MEAL_FRIES{"Weapons/unhappy-meal-fries", 1, CutMealPiece};
inline constexpr Sheet MEAL_NUGGET{"Weapons/unhappy-meal-nugget", 1, CutMealPiece};

} // namespace Brindax::Gameplay::Cuts
