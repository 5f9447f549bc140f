/*
 * Builds scenery, from plants to buildings, out of simple shapes that stand on y = 0 around the
 * origin. Apart from Cloud, a builder rolls its variations on the caller's Dice and returns a
 * Cutout, given as Body, Dark and Light in that order. Draw paints the Body first, then fills Dark
 * and Light over it, so a later layer hides an earlier one. Builders rely on this to cover joints
 * and to set roofs, windows and fleece in front.
 */
#include "bake/world/Scenery.h"

#include <algorithm>
#include <cmath>

namespace Brindax::Bake::Scenery {
namespace {

/// Pieces reach below their foot, so that none floats over a slope.
constexpr double ROOT = -0.2;

Shape Box(double left, double bottom, double right, double top) {
    return Polygon({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

/// Upright and centred, from one half-width at the bottom to another at the top.
Shape Taper(double bottom, double bottomReach, double top, double topReach) {
    return Polygon({{-bottomReach, bottom}, {bottomReach, bottom}, {topReach, top}, {-topReach, top}});
}

Shape Rod(Point from, Point to, double radius) {
    return Tube({{from, radius}, {to, radius}});
}

/// Two rails from `from` to `to`, `across` apart, with a zigzag between them.
Shape Lattice(Point from, Point to, Point across, int bays) {
    Shape lattice = Rod(from, to, 0.006) + Rod(from + across, to + across, 0.006);
    // Even knees lie on the first rail and odd ones on the second, so joining neighbours makes the
    // zigzag. An even number of bays ends on the rail it started from.
    const auto knee = [&](int i) { return from + (to - from) * (double(i) / bays) + across * double(i % 2); };
    for (int i = 0; i < bays; ++i) lattice += Rod(knee(i), knee(i + 1), 0.004);
    return lattice;
}

/// A billowing oval.
Shape Puffs(Dice& dice, Point centre, Point radii, double puffRadius) {
    Shape puffs = Ellipse(centre, radii);
    for (int degrees = 0; degrees < 360; degrees += 40)
        puffs += Circle(centre + radii * Polar(degrees), puffRadius * dice.Roll(0.75, 1.15));
    return puffs;
}

/// A few dabs of sunlight on the upper left of a crown.
Shape Dabs(Point centre, double size) {
    // Laid out for a crown of radius 1. The scaling must come before the move, or it would shift
    // the centre too.
    return (Ellipse({-0.5, 0.45}, {0.2, 0.1}) + Ellipse({-0.1, 0.7}, {0.13, 0.07})).Scaled(Point(size)).Moved(centre);
}

/// Rows of windows, some lit, on a wall that reaches `reach` to either side.
void AddWindows(Cutout& building, Dice& dice, double reach, double top, int columns, double storey) {
    // The grid takes 1.7 of the wall's 2 reaches and a window half a pitch, which leaves a margin
    // on both sides. Four columns sit at -1.5, -0.5, 0.5 and 1.5 pitches, all shifted left by 0.08
    // of the reach.
    const double pitch = 1.7 * reach / columns;
    // Stops above the ground. `storey` must be positive, or the loop would not end.
    for (double y = top - storey; y > 0; y -= storey) {
        for (int column = 0; column < columns; ++column) {
            const Point at(pitch * (column - (columns - 1) / 2.0) - 0.08 * reach, y);
            (dice.Roll() < 0.55 ? building.Light : building.Dark) += RoundedBox(at, {0.5 * pitch, 0.5 * storey}, 0.005);
        }
    }
}

// Adds one branch and recurses into two more until `forks` is 0, so it must not start negative.
// Three forks give 1 + 2 + 4 + 8 = 15 branches and 8 light tips, and each branch ends 0.8 as thick
// as it began.
void AddBranch(Cutout& coral, Dice& dice, Joint from, double degrees, int forks) {
    const Joint to{from.At + Polar(degrees, dice.Roll(0.2, 0.32)), from.Radius * 0.8};
    coral.Body += Tube({from, to});
    if (forks == 0) {
        coral.Light += Circle(to.At, to.Radius * 0.6);
        return;
    }
    // Leans about a third of the way back to upright before spreading: 130 degrees becomes 116,
    // and the forks then take 74 to 94 and 138 to 158.
    for (const double side : {-1, 1})
        AddBranch(coral, dice, to, std::lerp(degrees, 90.0, 0.35) + side * dice.Roll(22, 42), forks - 1);
}

} // namespace

void Cutout::Draw(Canvas& canvas, const Tones& tones) const {
    canvas.Paint(Body, tones, {0, 0.045, false});
    canvas.Fill(Dark, tones.Shadow);
    canvas.Fill(Light, tones.Highlight);
}

Shape Cloud(Dice& dice) {
    Shape cloud = RoundedBox({0, 0.14}, {3.3, 0.28}, 0.14);
    for (const double x : {-1.05, -0.5, 0.1, 0.65, 1.1}) {
        // Smaller away from the middle: 0.533 at x = 0.1 but 0.263 at 1.1, before the roll. The
        // radius is also the height of the centre, so every puff rests on y = 0.
        const double radius = (0.56 - 0.27 * std::abs(x)) * dice.Roll(0.8, 1.15);
        cloud += Ellipse({x, radius}, {1.15 * radius, radius});
    }
    return cloud;
}

Cutout Pine(Dice& dice) {
    const double girth = dice.Roll(0.24, 0.32);
    Shape body = Taper(ROOT, 0.04, 0.3, 0.03);
    for (const double y : {0.14, 0.34, 0.53, 0.7}) {
        // Tiers narrow from 0.96 of the girth to 0.4. Each is 0.34 high and starts at most 0.2
        // above the last, so they overlap.
        const double reach = girth * (1.1 - y);
        body += Blob({{-reach, y}, {-reach, y}, {0, y - 0.04}, {reach, y}, {reach, y}, {0, y + 0.34}, {0, y + 0.34}});
    }
    return {body};
}

Cutout Tree(Dice& dice) {
    const Shape trunk = Taper(ROOT, 0.07, 0.5, 0.035) + Rod({0, 0.2}, {0.16, 0.45}, 0.02);
    return {trunk + Puffs(dice, {0, 0.66}, {0.24, 0.2}, 0.13), {}, Dabs({0, 0.68}, 0.3)};
}

Cutout Cypress(Dice& dice) {
    const double lean = dice.Roll(-0.08, 0.08);
    Cutout tree{Tube({{{0, ROOT}, 0.16}, {{0, 0.12}, 0.06}, {{lean, 0.45}, 0.04}, {{0, 0.85}, 0.03}})};
    for (const Point crown : {Point(-0.24, 0.62), Point(0.26, 0.72), Point(0, 0.92)}) {
        tree.Body += Rod({lean, crown.y - 0.25}, crown, 0.016) + Puffs(dice, crown, {0.17, 0.03}, 0.055);
        for (const double x : {-0.15, -0.07, 0.12})
            tree.Body += Leaf(dice.Roll(0.15, 0.3), 0.04).Turned(-90).Moved(crown + Point(x, 0));
    }
    return tree;
}

Cutout Palm(Dice& dice) {
    const Point top(dice.Roll(-0.25, 0.25), 0.85);
    Shape body = Tube({{{0, ROOT}, 0.05}, {{top.x * 0.25, 0.4}, 0.035}, {top, 0.025}});
    for (const double degrees : {-5, 30, 65, 115, 150, 185}) {
        // Sags with the square of the sideways distance: a point at x = 0.42 drops by 0.19. It
        // must act between the turn and the move, while x still counts from the crown.
        const auto droop = [](Point at) { return at - Point(0, 1.1 * at.x * at.x); };
        body += Leaf(0.42, 0.11).Turned(degrees).Warped(droop).Moved(top);
    }
    return {body, Circle(top + Point(-0.04, -0.05), 0.04) + Circle(top + Point(0.04, -0.06), 0.04)};
}

Cutout Cactus(Dice& dice) {
    Shape body = Rod({0, ROOT}, {0, 0.75}, 0.09);
    for (const double side : {-1, 1}) {
        const double y = dice.Roll(0.2, 0.42);
        body += Tube({{{0, y}, 0.055}, {{side * 0.2, y + 0.04}, 0.06}, {{side * 0.24, y + 0.28}, 0.06}});
    }
    return {body, {}, Rod({-0.035, 0.5}, {-0.035, 0.75}, 0.012)};
}

// The oval reaches down to 0.08 - 0.22 = -0.14, which roots the bush without a trunk.
Cutout Bush(Dice& dice) {
    return {Puffs(dice, {0, 0.08}, {0.42, 0.22}, 0.2), {}, Dabs({0, 0.12}, 0.4)};
}

Cutout Reeds(Dice& dice) {
    Cutout reeds;
    for (const double x : {-0.2, 0.0, 0.2}) {
        const Point tip(1.6 * x, dice.Roll(0.7, 1.1));
        reeds.Body += Rod({x, ROOT}, tip, 0.017) + Leaf(0.8, 0.09).Turned(dice.Roll(60, 120)).Moved({x, ROOT});
        reeds.Dark += Rod(tip * 0.76 + Point(0.2 * x, 0), tip * 0.92, 0.05);
    }
    return reeds;
}

Cutout Toadstool(Dice& dice) {
    const double reach = dice.Roll(0.45, 0.6);
    return {Taper(ROOT, 0.16, 0.7, 0.08) + Blob({{-reach, 0.6}, {0, 0.56}, {reach, 0.6}, {0.28, 0.96}, {-0.28, 0.96}}),
            {},
            Circle({-0.24, 0.76}, 0.08) + Circle({0.03, 0.88}, 0.06) + Circle({0.26, 0.73}, 0.07)};
}

Cutout Coral(Dice& dice) {
    Cutout coral{Rod({0, ROOT}, {0, 0}, 0.07)};
    AddBranch(coral, dice, {{0, 0}, 0.07}, 90, 3);
    return coral;
}

Cutout Kelp(Dice& dice) {
    Cutout kelp;
    for (const double x : {-0.13, 0.0, 0.13}) {
        const double top = dice.Roll(0.6, 1.1);
        kelp.Body += Tube({{{x, ROOT}, 0.02},
                           {{x - 0.04, 0.25 * top}, 0.04},
                           {{x + 0.05, 0.5 * top}, 0.045},
                           {{x - 0.03, 0.78 * top}, 0.035},
                           {{x + 0.05, top}, 0.006}});
        kelp.Light += Circle({x + 0.1, top + 0.12}, dice.Roll(0.012, 0.03));
    }
    return kelp;
}

Cutout Sponge(Dice& dice) {
    Cutout sponge;
    for (const double degrees : {24, -22, 0}) {
        const double top = dice.Roll(0.45, 0.8);
        sponge.Body += (Taper(ROOT, 0.03, top, 0.1) + Ellipse({0, top}, {0.12, 0.06})).Turned(degrees);
        // Turns by the same angle as the tube, about the same foot, which keeps the opening at the
        // rim.
        sponge.Light += Ellipse({0, top + 0.005}, {0.075, 0.025}).Turned(degrees);
    }
    return sponge;
}

Cutout Sheep(Dice& dice) {
    const double facing = dice.Roll() < 0.5 ? -1 : 1;
    // The legs are the Body and the fleece is Light, which Draw fills last, so it covers the tops
    // of the legs and the near side of the head.
    return {Rod({-0.1, ROOT}, {-0.1, 0.2}, 0.022) + Rod({0.1, ROOT}, {0.1, 0.2}, 0.022),
            Ellipse({facing * 0.27, 0.32}, {0.095, 0.07}) + Ellipse({facing * 0.2, 0.39}, {0.05, 0.025}),
            Puffs(dice, {0, 0.25}, {0.15, 0.07}, 0.07)};
}

Cutout Peak(Dice& dice) {
    const Point top(dice.Roll(-0.12, 0.12), 1);
    const Point left = top + Point(-0.2, -0.27);
    const Point right = top + Point(0.22, -0.3);
    const Point knee(dice.Roll(0.4, 0.55), dice.Roll(0.4, 0.5));
    const Point ridge = top + Point(0.02, -0.38);
    // Shared corners keep the shaded side and the cap on the Body's edge however the dice fall. A
    // corner that moves must move in every outline that uses it.
    return {Polygon({{-1, ROOT}, {-0.5, 0.42}, {-0.38, 0.48}, left, top, right, knee, {1, ROOT}}),
            Polygon({top, ridge, {0.17, 0.42}, {0.08, 0.25}, {0.3, ROOT}, {1, ROOT}, knee, right}),
            Polygon({top, left, top + Point(-0.13, -0.33), top + Point(-0.07, -0.25), ridge, top + Point(0.1, -0.26),
                     right})};
}

Cutout Mesa(Dice& dice) {
    const double reach = dice.Roll(0.25, 0.55);
    const Shape body = Taper(ROOT, reach + 0.6, 0.4, reach + 0.08) + Taper(0.3, reach + 0.07, 0.9, reach) +
                       RoundedBox({0, 0.92}, {2 * reach + 0.08, 0.12}, 0.05);
    return {body, Rod({-reach * 0.3, 0.55}, {reach, 0.55}, 0.015),
            Rod({-reach * 0.9, 0.72}, {reach * 0.3, 0.72}, 0.015)};
}

Cutout Pyramid(Dice& dice) {
    // The light tip follows the sides: they narrow by 1 over a height of 1.1, so at 0.74 the
    // half-width is 0.16 / 1.1 = 0.145.
    return {Taper(ROOT, 1, 0.9, 0), Polygon({{0, 0.9}, {dice.Roll(0.2, 0.4), ROOT}, {1, ROOT}}),
            Taper(0.74, 0.145, 0.9, 0)};
}

Cutout House(Dice& dice) {
    const double reach = dice.Roll(0.3, 0.42);
    // About half the houses get a pointed roof, the rest a flat ridge 0.6 as wide as the walls.
    const double ridge = dice.Roll() < 0.5 ? 0 : 0.6 * reach;
    Cutout house{Taper(ROOT, reach - 0.03, 0.46, reach) + Box(0.14, 0.5, 0.24, 0.82),
                 Taper(0.44, reach + 0.08, 0.8, ridge) + Box(-0.06, 0, 0.06, 0.27), Circle({0, 0.58}, 0.045)};
    for (const double x : {-0.58 * reach, 0.58 * reach})
        for (const Point pane : {Point(-1, -1), Point(-1, 1), Point(1, -1), Point(1, 1)})
            house.Light += RoundedBox(Point(x, 0.27) + pane * 0.035, Point(0.052), 0);
    return house;
}

Cutout Tower(Dice& dice) {
    const double top = dice.Roll(0.9, 1.1);
    // The pole starts at the top of the wall, but the dark roof is filled over it and hides the
    // first 0.5.
    return {Taper(ROOT, 0.22, top, 0.16) + Box(0, ROOT, 0.6, 0.5) + Rod({0, top}, {0, top + 0.7}, 0.015),
            Taper(top, 0.26, top + 0.5, 0),
            Rod({0, top - 0.3}, {0, top - 0.2}, 0.05) + Polygon({{0, top + 0.7}, {0.26, top + 0.62}, {0, top + 0.54}})};
}

Cutout WaterTower(Dice& dice) {
    const double floor = dice.Roll(0.55, 0.7);
    Shape body = RoundedBox({0, floor + 0.16}, {0.44, 0.32}, 0.05);
    for (const double side : {-1, 1})
        body += Rod({side * 0.24, ROOT}, {side * 0.14, floor}, 0.018) +
                Rod({side * 0.21, 0.1}, {-side * 0.15, floor}, 0.01);
    return {body, Taper(floor + 0.3, 0.27, floor + 0.46, 0), Box(-0.22, floor + 0.13, 0.22, floor + 0.18)};
}

Cutout Windmill(Dice& dice) {
    Cutout mill{Taper(ROOT, 0.24, 0.72, 0.11), Circle({0, 0.73}, 0.13) + Rod({0, 0}, {0, 0.14}, 0.055)};
    const Shape sail = Box(0, -0.012, 0.55, 0.012) + Box(0.15, 0, 0.55, 0.12);
    // Stays clear of 0 and 90 degrees, so the sails never form an upright cross.
    const double turn = dice.Roll(20, 70);
    for (const double degrees : {0, 90, 180, 270}) {
        const Shape placed = sail.Turned(turn + degrees).Moved({0, 0.74});
        mill.Dark += placed;
        // Inset by 0.03 at the ends and 0.025 at the sides, so the dark sail shows as a frame.
        // Both need the same turn and move.
        mill.Light += Box(0.18, 0.025, 0.52, 0.095).Turned(turn + degrees).Moved({0, 0.74});
    }
    return mill;
}

Cutout Fence(Dice& dice) {
    Shape body = Box(-0.85, 0.14, 0.85, 0.2) + Box(-0.85, 0.34, 0.85, 0.4);
    for (int i = -3; i <= 3; ++i) {
        const Shape picket = Taper(ROOT, 0.07, 0.5, 0.07) + Taper(0.5, 0.07, 0.6, 0);
        // Turned about its own foot before it moves; the other way round it would swing about the
        // middle of the fence.
        body += picket.Turned(dice.Roll(-7, 7)).Moved({0.25 * i, 0});
    }
    return {body};
}

Cutout Skyscraper(Dice& dice) {
    const double reach = dice.Roll(0.1, 0.15);
    // One roll picks the roof: below 0.35 a setback with a spire, below 0.6 a dome with a mast,
    // below 0.8 a slant, and otherwise a flat top.
    const double style = dice.Roll();
    Cutout tower{Taper(ROOT, 0.9 * reach, 0.85, reach)};
    if (style < 0.35)
        tower.Body += Taper(0.8, 0.65 * reach, 0.94, 0.65 * reach) + Taper(0.9, 0.02, 1.14, 0);
    else if (style < 0.6)
        tower.Body += Circle({0, 0.85}, 0.8 * reach) + Rod({0, 0.9}, {0, 1.06}, 0.006);
    else if (style < 0.8)
        tower.Body += Polygon({{-reach, 0.845}, {reach, 0.845}, {reach, 1}});
    // Passes the wall's half-width at the foot, where it is narrowest, so the windows stay on the
    // wall all the way down. Twelve rows of 0.07 fit under 0.85.
    AddWindows(tower, dice, 0.9 * reach, 0.85, 3, 0.07);
    return tower;
}

Cutout Block(Dice& dice) {
    const double reach = dice.Roll(0.2, 0.3);
    Cutout block{Taper(ROOT, 0.94 * reach, 0.7, reach) + Box(-0.15, 0.7, -0.02, 0.8),
                 Box(-reach - 0.02, 0.68, reach + 0.02, 0.72)};
    AddWindows(block, dice, 0.94 * reach, 0.7, 4, 0.12);
    return block;
}

Cutout Chimney(Dice& dice) {
    Cutout works{Taper(ROOT, 0.08, 0.8, 0.04), Taper(0.78, 0.055, 0.82, 0.055), Taper(0.6, 0.046, 0.66, 0.044)};
    // Sheds are 0.18 wide and 0.17 apart, so they overlap by 0.01 and leave no crack.
    for (const double x : {0.0, 0.17, 0.34})
        works.Body += Polygon({{x, ROOT}, {x + 0.18, ROOT}, {x + 0.18, 0.32}, {x, 0.22}});
    // Smoke grows in step with its age but drifts with the square of it: 0.03, 0.12 and then 0.27
    // to the right.
    for (const double age : {1, 2, 3})
        works.Light += Lump(dice, Point(0.03, 0.022) * age).Moved({0.03 * age * age, 0.8 + 0.075 * age});
    return works;
}

Cutout Crane(Dice& dice) {
    const Point hook{dice.Roll(0.3, 0.55), dice.Roll(0.5, 0.68)};
    const Shape frame = Lattice({-0.025, ROOT}, {-0.025, 0.85}, {0.05, 0}, 20) +
                        Lattice({-0.24, 0.85}, {0.62, 0.85}, {0, 0.035}, 22) + Taper(0.85, 0.025, 1.02, 0.005) +
                        Rod({0, 1.01}, {0.45, 0.885}, 0.003) + Rod({0, 1.01}, {-0.22, 0.885}, 0.003) +
                        Rod({hook.x, 0.85}, hook, 0.003);
    const Shape load = RoundedBox(hook, {0.22, 0.03}, 0).Turned(dice.Roll(-12, 12), hook);
    // Scaling x by -1 mirrors the crane. Dark and Light need the same facing, or the light pane
    // would leave its cab.
    const Point facing(dice.Roll() < 0.5 ? -1 : 1, 1);
    return {{},
            (frame + load + Box(-0.24, 0.79, -0.14, 0.86) + Box(-0.03, 0.77, 0.09, 0.85)).Scaled(facing),
            Box(0.035, 0.795, 0.08, 0.835).Scaled(facing)};
}

Cutout Girders(Dice& dice) {
    constexpr double BAY = 0.15;
    Cutout site;
    for (int column = -2; column < 2; ++column) {
        // Truncates to 3, 4 or 5.
        const int storeys = int(dice.Roll(3, 6));
        for (int storey = -1; storey < storeys; ++storey) {
            const Point low = Point(column, storey) * BAY;
            const Point high = low + BAY;
            site.Dark += Rod(low, {low.x, high.y + 0.04}, 0.009) + Rod({high.x, low.y}, high, 0.009) +
                         Rod({low.x - 0.02, high.y}, {high.x + 0.02, high.y}, 0.009);
            // Higher storeys are less finished. A wall needs a roll above 0.3 at storey 0 but
            // above 0.9 at storey 4, where a roll between 0.5 and 0.9 gives a brace and a lower
            // one leaves the frame bare.
            const double progress = dice.Roll() - 0.15 * storey;
            if (progress > 0.3)
                site.Body += Box(low.x, low.y, high.x, high.y);
            else if (progress > -0.1)
                site.Dark += Rod(low, high, 0.005);
        }
    }
    return site;
}

} // namespace Brindax::Bake::Scenery
