/*
 * Builds the solid cells of several kinds of ground. CreateComplexGround draws one random
 * variation, lays a slab with shores, then either raises and carves shapes on it or, for the maze,
 * digs tunnels into a much higher slab, and measures the surface last. The shapes themselves stay
 * constants: each pixel is warped and then tested against them, so shift and wobble act on the
 * point asked about and the size factor on the shape. The returned air mask is filled only for the
 * maze.
 */
#include "worldgen/ComplexGround.h"

#include "worldgen/GeneratedWorld.h"
#include "worldgen/HeightProfile.h"

namespace Brindax::Gameplay {
namespace {

using Map = GeneratedWorld;

// Shapes stand on a slab, between its shores.
constexpr int SLAB_TOP = 135;
// High enough to hold the maze; only the two tunnels that rise to y 390 break through its top.
constexpr int MAZE_SLAB_TOP = 365;
constexpr int FIELD_LEFT = Map::GROUND_LEFT + SHORE_WIDTH;
constexpr int FIELD_RIGHT = Map::GROUND_RIGHT - SHORE_WIDTH;
// One row above the slab's bottom, so neither shapes nor tunnels can open that lowest row.
constexpr int FIELD_BOTTOM = Map::BottomVoidHeight + 1;
constexpr int FIELD_TOP = 470;
constexpr float MIDDLE = Map::Width / 2.0f;
/// Shapes may rise this far above the slab, though less within `CAP_SHOULDER` columns of a shore.
constexpr float CAP_HEIGHT = 320.0f;
constexpr float CAP_SHOULDER = 48.0f;

// Radii are multiplied by the map's size factor.
struct Ellipse {
    Vec2 Center;
    Vec2 Radii;
};

struct Tunnel {
    Vec2 From;
    Vec2 To;
    float Radius;
};

constexpr Ellipse CHASM_WALLS[] = {
    {{285, 245}, {165, 150}}, {{795, 245}, {165, 150}}, {{408, 235}, {85, 35}}, {{672, 300}, {85, 35}}};
constexpr Ellipse SHELF_AND_STEM[] = {{{540, 290}, {286, 50}}, {{480, 200}, {66, 95}}};
constexpr Ellipse PILLARS[] = {{{350, 245}, {115, 153}}, {{720, 250}, {135, 150}}};
constexpr Ellipse ARCHES[] = {{{438, 170}, {48, 35}}, {{625, 172}, {50, 36}}};
constexpr Ellipse STALK_AND_MOUNDS[] = {{{540, 195}, {68, 105}}, {{285, 142}, {85, 55}}, {{790, 142}, {85, 55}}};
constexpr Ellipse MAZE_CHAMBERS[] = {{{540, 174}, {32, 25}}};
// Tunnels that share an end point join there, as their ends are round. From and To must differ,
// because inTunnel divides by the squared length between them.
constexpr Tunnel MAZE_TUNNELS[] = {
    {{245, 248}, {500, 240}, 22}, {{580, 255}, {835, 260}, 22}, {{500, 240}, {540, 290}, 21},
    {{540, 290}, {580, 255}, 21}, {{340, 248}, {290, 180}, 18}, {{290, 180}, {355, 170}, 17},
    {{355, 170}, {395, 210}, 17}, {{395, 210}, {340, 248}, 17}, {{415, 242}, {460, 300}, 18},
    {{680, 258}, {625, 195}, 18}, {{625, 195}, {690, 170}, 17}, {{690, 170}, {755, 205}, 17},
    {{755, 205}, {750, 260}, 17}, {{750, 260}, {800, 310}, 18}, {{300, 248}, {275, 390}, 20},
    {{790, 260}, {810, 390}, 20}};

/// Rounded from double precision, so that the maths libraries of all devices agree on it.
float sine(float radians) {
    return static_cast<float>(std::sin(double{radians}));
}

/// Whether all values from `low` to `high` are so far outside `from`..`to` on one side that no rounding can bring them
/// within `radius`.
bool isAllClearOf(float low, float high, float from, float to, float radius) {
    // The extra pixel on either side lets rounding err only towards a closer look, never towards
    // dropping a point within reach.
    return high < std::min(from, to) - radius - 1.0f || low > std::max(from, to) + radius + 1.0f;
}

bool isClearOf(float value, float from, float to, float radius) {
    return isAllClearOf(value, value, from, to, radius);
}

/// How far the wobble moves a point that a shape is asked about, at most, along each axis.
constexpr float WOBBLE = 7.0f;

/// One map's variation of the shapes: shifted, resized, and wobbled by warping the points that they are asked about.
class ShapeField {
public:
    explicit ShapeField(SeededRandom& random) {
        // The order of these three draws is part of what a seed yields. They give a shift of -40
        // to 40, a size of 0.85 to 1.15 and a phase within one full turn.
        mShift = static_cast<float>(random.NextDouble() * 80.0 - 40.0);
        mSize = static_cast<float>(random.NextDouble() * 0.3 + 0.85);
        mPhase = static_cast<float>(random.NextDouble() * std::numbers::pi * 2.0);
    }

    /// Calls `visit(x, y, warped)` for every pixel that a shape may change.
    template <typename Visit>
    void ForEachPixel(Visit visit) const {
        const auto columnWaves = waves();
        for (int y = FIELD_BOTTOM; y < FIELD_TOP; ++y) {
            const float rowWobble = wobbleOf(y);
            for (int x = FIELD_LEFT; x < FIELD_RIGHT; ++x) visit(x, y, warped(x, y, rowWobble, columnWaves));
        }
    }

    /// Calls `visit(x, y)` for every pixel that a tunnel or chamber of the maze takes, some of them more than once.
    /// Each row and each shape is looked at only in the columns that the wobble could bring within its reach.
    template <typename Visit>
    void ForEachTunnelPixel(Visit visit) const {
        const auto columnWaves = waves();
        for (int y = FIELD_BOTTOM; y < FIELD_TOP; ++y) {
            const float row = static_cast<float>(y);
            const float rowWobble = wobbleOf(y);
            const auto visitNear = [&](Vec2 from, Vec2 to, Vec2 reach, auto holds) {
                // The column's wave is not looked at yet, so the row is dropped only if no
                // vertical shift up to WOBBLE could reach the shape.
                if (isAllClearOf(row - WOBBLE, row + WOBBLE, from.y, to.y, reach.y)) return;
                // Wide of the mark by some pixels, so that `holds` alone decides.
                constexpr int SPARE = 3;
                // Undoes the horizontal warp: with a shift of 30 and a row wobble of 5, a shape
                // centred on 540 appears around column 565, since 565 - 30 + 5 = 540.
                const float offset = mShift - rowWobble;
                const int first = FloorToInt(std::min(from.x, to.x) - reach.x + offset) - SPARE;
                const int end = CeilToInt(std::max(from.x, to.x) + reach.x + offset) + SPARE;
                for (int x = std::max(FIELD_LEFT, first); x < std::min(FIELD_RIGHT, end); ++x) {
                    if (holds(warped(x, y, rowWobble, columnWaves))) visit(x, y);
                }
            };
            for (const Ellipse& chamber : MAZE_CHAMBERS) {
                const Vec2 radii = chamber.Radii * mSize;
                visitNear(chamber.Center, chamber.Center, radii, [&](Vec2 point) { return inEllipse(chamber, point); });
            }
            for (const Tunnel& tunnel : MAZE_TUNNELS) {
                const float radius = tunnel.Radius * mSize;
                visitNear(tunnel.From, tunnel.To, Vec2(radius), [&](Vec2 point) { return inTunnel(tunnel, point); });
            }
        }
    }

    bool IsSolid(ComplexFamily family, Vec2 point, bool inSlab) const {
        switch (family) {
        case ComplexFamily::WindingChasm: return (inSlab || inAny(CHASM_WALLS, point)) && !inChasm(point);
        case ComplexFamily::OverhangingShelf: return inSlab || inAny(SHELF_AND_STEM, point);
        case ComplexFamily::TwinPillars:
            // Arches cut the pillars only above the slab, which stays whole beneath them.
            return (inSlab || inAny(PILLARS, point)) && !(point.y > SLAB_TOP && inAny(ARCHES, point));
        case ComplexFamily::MushroomPeak: return inSlab || inMushroomCap(point) || inAny(STALK_AND_MOUNDS, point);
        case ComplexFamily::BranchingMaze: break;
        }
        return inSlab;
    }

private:
    std::array<float, FIELD_RIGHT> waves() const {
        // Indexed by the column itself, so entries before FIELD_LEFT stay zero and unused.
        std::array<float, FIELD_RIGHT> columnWaves{};
        for (std::size_t x = FIELD_LEFT; x < FIELD_RIGHT; ++x) {
            columnWaves[x] = WOBBLE * sine(mPhase * 0.7f + static_cast<float>(x) * 0.03f);
        }
        return columnWaves;
    }

    float wobbleOf(int y) const { return sine(static_cast<float>(y) * 0.035f + mPhase) * WOBBLE; }

    Vec2 warped(int x, int y, float rowWobble, const std::array<float, FIELD_RIGHT>& columnWaves) const {
        const Vec2 pixel(x, y);
        // x moves by a wave along y, and y by a wave along x, so straight edges bend on both axes.
        return {(pixel.x - mShift) + rowWobble, columnWaves[static_cast<std::size_t>(x)] + pixel.y};
    }

    bool inEllipse(const Ellipse& ellipse, Vec2 point) const {
        return LengthSquared((point - ellipse.Center) / (ellipse.Radii * mSize)) <= 1.0f;
    }

    bool inAny(std::span<const Ellipse> ellipses, Vec2 point) const {
        return std::ranges::any_of(ellipses, [&](const Ellipse& ellipse) { return inEllipse(ellipse, point); });
    }

    bool inTunnel(const Tunnel& tunnel, Vec2 point) const {
        const float radius = tunnel.Radius * mSize;
        if (isClearOf(point.y, tunnel.From.y, tunnel.To.y, radius)) return false;
        if (isClearOf(point.x, tunnel.From.x, tunnel.To.x, radius)) return false;
        const Vec2 course = tunnel.To - tunnel.From;
        // The fraction of the way to the nearest point of the centre line, clamped so that beyond
        // an end the distance is taken to the end itself.
        const float along = Clamp01(Dot(point - tunnel.From, course) / LengthSquared(course));
        return LengthSquared(point - (tunnel.From + along * course)) <= radius * radius;
    }

    bool inChasm(Vec2 point) const {
        constexpr float FLOOR = 120.0f;
        constexpr float SWAY = 36.0f;
        constexpr float HALF_WIDTH = 72.0f;
        // The floor lies 15 below the slab top of 135, so the chasm cuts a little way into the
        // slab instead of through it.
        if (point.y <= FLOOR || isClearOf(point.x, MIDDLE - SWAY, MIDDLE + SWAY, HALF_WIDTH)) return false;
        return std::abs(point.x - (MIDDLE + SWAY * sine(point.y * 0.025f + mPhase))) < HALF_WIDTH;
    }

    bool inMushroomCap(Vec2 point) const {
        // Widest at y 280 with a half width of 320, narrowing to 320 - 125 * 1.9 = 82.5 at y 405,
        // before scaling; the height limits are not scaled.
        return point.y >= 260.0f && point.y <= 405.0f &&
               std::abs(point.x - MIDDLE) <= (std::abs(point.y - 280.0f) * -1.9f + 320.0f) * mSize;
    }

    float mShift;
    float mSize;
    float mPhase;
};

void laySlab(GeneratedWorld& world, int slabTop) {
    for (int x = Map::GROUND_LEFT; x < Map::GROUND_RIGHT; ++x) {
        const int top = ShoreHeight(std::min(x - Map::GROUND_LEFT, Map::GROUND_RIGHT - 1 - x), slabTop);
        for (int y = Map::BottomVoidHeight; y < top; ++y) world.GroundSolidity[Map::IndexOf(x, y)] = 1;
    }
}

float heightCapAt(int x) {
    const int fromShore = std::min(x - FIELD_LEFT, FIELD_RIGHT - 1 - x);
    // At the field's edge the cap equals the slab top, 135; 24 columns in, half the rise gives
    // 295, and from 48 on it is 455, which stays under FIELD_TOP.
    return CAP_HEIGHT * SmoothStep(static_cast<float>(fromShore) / CAP_SHOULDER) + SLAB_TOP;
}

void raiseShapes(GeneratedWorld& world, const ShapeField& field, ComplexFamily family) {
    std::array<float, FIELD_RIGHT> caps{};
    for (int x = FIELD_LEFT; x < FIELD_RIGHT; ++x) caps[static_cast<std::size_t>(x)] = heightCapAt(x);
    field.ForEachPixel([&](int x, int y, Vec2 warped) {
        std::uint8_t& cell = world.GroundSolidity[Map::IndexOf(x, y)];
        // Reads the slab's cell before overwriting it, so laySlab must have run; a cell at or
        // above the cap is emptied whatever the shape says.
        cell = static_cast<float>(y) < caps[static_cast<std::size_t>(x)] && field.IsSolid(family, warped, cell != 0);
    });
}

TunnelAir digTunnels(GeneratedWorld& world, const ShapeField& field) {
    TunnelAir air(Map::CELL_COUNT);
    field.ForEachTunnelPixel([&](int x, int y) {
        world.GroundSolidity[Map::IndexOf(x, y)] = 0;
        // Marked even where there was no ground, as above the slab's top; a repeated visit changes
        // nothing.
        air[Map::IndexOf(x, y)] = 1;
    });
    return air;
}

void measureSurface(GeneratedWorld& world) {
    for (int x = Map::GROUND_LEFT; x < Map::GROUND_RIGHT; ++x) {
        // Searches from above, so an overhang or a tunnel's roof counts as the surface. A topmost
        // solid cell in row 364 gives 365, and an empty column gives BottomVoidHeight.
        int height = FIELD_TOP;
        while (height > Map::BottomVoidHeight && !world.IsGround(x, height - 1)) --height;
        world.SurfaceHeights[static_cast<std::size_t>(x)] = height;
    }
}

} // namespace

TunnelAir CreateComplexGround(GeneratedWorld& world, SeededRandom& random, ComplexFamily family) {
    const ShapeField field(random);
    TunnelAir tunnelAir;
    if (family == ComplexFamily::BranchingMaze) {
        laySlab(world, MAZE_SLAB_TOP);
        tunnelAir = digTunnels(world, field);
    } else {
        laySlab(world, SLAB_TOP);
        raiseShapes(world, field, family);
    }
    // Comes last, because shapes and tunnels both change the surface.
    measureSurface(world);
    return tunnelAir;
}

} // namespace Brindax::Gameplay
