#include "terrain/EdgeField.h"

#include "terrain/TerrainMask.h"

#include <array>
#include <cstring>

namespace Brindax::Gameplay {
namespace {

// The blur is a box filter run twice along each axis. Across a straight edge it gives a known ramp, so a blurred
// value tells the distance to the edge, with the pixel steps averaged away.
constexpr int BOX = 7;
constexpr int REACH = BOX - 1;
/// What a pixel deep inside an area of ones blurs to.
constexpr int FULL = BOX * BOX * BOX * BOX;

/// Four sums side by side, so that one blur serves four grids: the first may hold up to `DEPTH_RANGE`, the others 1.
using Lanes = std::uint64_t;
constexpr std::array<int, 4> LANE_SHIFTS{0, 17, 29, 41};
static_assert(EdgeField::DEPTH_RANGE * FULL < 1 << LANE_SHIFTS[1] && FULL < 1 << (LANE_SHIFTS[2] - LANE_SHIFTS[1]));

constexpr Lanes pack(Lanes first, Lanes second, Lanes third, Lanes fourth) {
    return first | second << LANE_SHIFTS[1] | third << LANE_SHIFTS[2] | fourth << LANE_SHIFTS[3];
}

constexpr std::array<int, 4> unpack(Lanes lanes) {
    constexpr Lanes FIRST = (Lanes{1} << LANE_SHIFTS[1]) - 1;
    constexpr Lanes OTHER = (Lanes{1} << (LANE_SHIFTS[2] - LANE_SHIFTS[1])) - 1;
    return {static_cast<int>(lanes & FIRST), static_cast<int>(lanes >> LANE_SHIFTS[1] & OTHER),
            static_cast<int>(lanes >> LANE_SHIFTS[2] & OTHER), static_cast<int>(lanes >> LANE_SHIFTS[3])};
}

/// Two box filters in a row are a triangle, whose second difference has only three terms: step by step, `slope`
/// gathers those terms and `sum` the slope. Lanes may borrow from each other in `slope`; they never do in `sum`.
Lanes stepTriangle(Lanes& slope, Lanes& sum, Lanes entering, Lanes middle, Lanes leaving) {
    slope += entering - 2 * middle + leaving;
    return sum += slope;
}

/// Calls `write(index, blurred)` for each pixel of `box`. `read(index)` gives a pixel; those outside the mask are zero.
template <typename Read, typename Write>
void blur(const TerrainMask& mask, const RectInt& box, std::vector<Lanes>& scratch, Read read, Write write) {
    constexpr int HISTORY = 2 * BOX;
    constexpr int RING_ROWS = HISTORY + 1;
    const int width = box.Width;
    const int readWidth = width + 2 * REACH;
    const int left = box.X - REACH;

    const int length = HISTORY + readWidth + (2 + RING_ROWS) * width;
    scratch.assign(static_cast<std::size_t>(length), 0);
    Lanes* const source = scratch.data() + HISTORY;
    Lanes* const slopes = source + readWidth;
    Lanes* const sums = slopes + width;
    const auto ringRow = [&](int row) { return sums + width * (1 + (row + RING_ROWS) % RING_ROWS); };

    for (int row = 0; row < box.Height + 2 * REACH; ++row) {
        const int y = box.Y - REACH + row;
        if (y >= 0 && y < mask.Height()) {
            // Only the columns beyond the mask's sides are zeroed; the rest is read over.
            const std::size_t rowStart = mask.IndexOf(0, y);
            const int first = std::max(0, left);
            const int end = std::max(first, std::min(mask.Width(), left + readWidth));
            std::fill(source, source + (first - left), 0);
            for (int x = first; x < end; ++x) source[x - left] = read(rowStart + static_cast<std::size_t>(x));
            std::fill(source + (end - left), source + readWidth, 0);
        } else {
            std::fill_n(source, readWidth, 0);
        }

        Lanes* const entering = ringRow(row);
        const Lanes* const middle = ringRow(row - BOX);
        const Lanes* const leaving = ringRow(row - HISTORY);
        Lanes slope = 0;
        Lanes sum = 0;
        const auto alongRow = [&](int i) {
            return stepTriangle(slope, sum, source[i], source[i - BOX], source[i - HISTORY]);
        };
        for (int i = 0; i < 2 * REACH; ++i) alongRow(i);
        for (int i = 0; i < width; ++i) {
            entering[i] = alongRow(i + 2 * REACH);
            stepTriangle(slopes[i], sums[i], entering[i], middle[i], leaving[i]);
        }

        if (row < 2 * REACH) continue;
        const std::size_t rowStart = mask.IndexOf(box.X, y - REACH);
        for (int i = 0; i < width; ++i) write(rowStart + static_cast<std::size_t>(i), sums[i]);
    }
}

/// Square, and no narrower than the blur's reach, so that a tile and its eight neighbours hold all that its pixels
/// reach.
constexpr int TILE = 8;
static_assert(TILE >= REACH);
/// Rows of tiles that are blurred together. A blur spends `2 * REACH` rows getting under way.
constexpr int BAND_TILES = 3;
/// Stands for a tile whose pixels read differently.
constexpr Lanes MIXED = ~Lanes{0};

/// The byte grids that a blur's pixels are read from. Where each of them is the same all over a tile, so is the read.
using Planes = std::span<const std::uint8_t* const>;

/// Whether the bytes of a tile are all alike in every plane, a row of a tile at a time.
bool isAlikeInside(const TerrainMask& mask, Vec2i tile, Planes planes) {
    static_assert(TILE == sizeof(std::uint64_t));
    constexpr std::uint64_t EACH_BYTE = 0x0101010101010101;
    for (const std::uint8_t* const plane : planes) {
        std::uint64_t any = 0;
        std::uint64_t all = ~std::uint64_t{0};
        for (int y = tile.y * TILE; y < tile.y * TILE + TILE; ++y) {
            std::uint64_t row = 0;
            std::memcpy(&row, plane + mask.IndexOf(tile.x * TILE, y), sizeof row);
            any |= row;
            all &= row;
        }
        if (any != all || any != (any & 0xFF) * EACH_BYTE) return false;
    }
    return true;
}

/// What all the pixels of each tile read, where they read alike, over the tiles of a box and one tile around them.
class TileValues {
public:
    template <typename Read>
    TileValues(const TerrainMask& mask, const RectInt& box, Planes planes, Read read)
        : mFirst(box.X / TILE - 1, box.Y / TILE - 1), mColumns((box.X + box.Width - 1) / TILE + 2 - mFirst.x) {
        const int rows = (box.Y + box.Height - 1) / TILE + 2 - mFirst.y;
        mValues.resize(static_cast<std::size_t>(mColumns * rows));
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < mColumns; ++column) {
                mValues[static_cast<std::size_t>(column + row * mColumns)] =
                    valueOf(mask, {mFirst.x + column, mFirst.y + row}, planes, read);
            }
        }
    }

    /// What every pixel within reach of the tile reads, or `MIXED`.
    Lanes Around(Vec2i tile) const {
        const Lanes value = at(tile);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (at(tile + Vec2i(dx, dy)) != value) return MIXED;
            }
        }
        return value;
    }

private:
    template <typename Read>
    static Lanes valueOf(const TerrainMask& mask, Vec2i tile, Planes planes, Read read) {
        const int left = std::max(0, tile.x * TILE);
        const int right = std::min(mask.Width(), tile.x * TILE + TILE);
        const int bottom = std::max(0, tile.y * TILE);
        const int top = std::min(mask.Height(), tile.y * TILE + TILE);
        if (right - left == TILE && top - bottom == TILE) {
            return isAlikeInside(mask, tile, planes) ? read(mask.IndexOf(left, bottom)) : MIXED;
        }
        // What lies outside the mask reads zero.
        Lanes any = 0;
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) any |= read(mask.IndexOf(x, y));
        }
        return any == 0 ? 0 : MIXED;
    }

    Lanes at(Vec2i tile) const {
        const Vec2i offset = tile - mFirst;
        return mValues[static_cast<std::size_t>(offset.x + offset.y * mColumns)];
    }

    Vec2i mFirst;
    int mColumns;
    std::vector<Lanes> mValues;
};

/// As `blur`, but where all that a tile's pixels reach reads alike, the blur is known: the tile's part of the box goes
/// to `fill(area, blurred)` instead.
template <typename Read, typename Write, typename Fill>
void blurByTiles(const TerrainMask& mask, const RectInt& box, std::vector<Lanes>& scratch, Planes planes, Read read,
                 Write write, Fill fill) {
    if (box.IsEmpty()) return;
    const TileValues tiles(mask, box, planes, read);
    const Vec2i first(box.X / TILE, box.Y / TILE);
    const Vec2i last((box.X + box.Width - 1) / TILE, (box.Y + box.Height - 1) / TILE);
    const auto clipped = [&](int left, int bottom, int right, int top) {
        const int x = std::max(box.X, left);
        const int y = std::max(box.Y, bottom);
        return RectInt{x, y, std::min(box.X + box.Width, right) - x, std::min(box.Y + box.Height, top) - y};
    };

    std::vector<Lanes> around(static_cast<std::size_t>((last.x - first.x + 1) * BAND_TILES));
    for (int band = first.y; band <= last.y; band += BAND_TILES) {
        const int bandRows = std::min(BAND_TILES, last.y + 1 - band);
        const auto aroundAt = [&](int column, int row) -> Lanes& {
            return around[static_cast<std::size_t>((column - first.x) * BAND_TILES + row)];
        };
        const auto isMixed = [&](int column) {
            return std::ranges::any_of(&aroundAt(column, 0), &aroundAt(column, 0) + bandRows,
                                       [](Lanes value) { return value == MIXED; });
        };
        for (int column = first.x; column <= last.x; ++column) {
            for (int row = 0; row < bandRows; ++row) aroundAt(column, row) = tiles.Around({column, band + row});
        }

        // A column of tiles with any mixed one is blurred all down the band, together with its mixed neighbours.
        for (int column = first.x; column <= last.x;) {
            int end = column;
            while (end <= last.x && isMixed(end)) ++end;
            if (end > column) {
                blur(mask, clipped(column * TILE, band * TILE, end * TILE, (band + bandRows) * TILE), scratch, read,
                     write);
                column = end;
                continue;
            }
            for (int row = 0; row < bandRows; ++row) {
                const int y = (band + row) * TILE;
                fill(clipped(column * TILE, y, column * TILE + TILE, y + TILE), aroundAt(column, row) * FULL);
            }
            ++column;
        }
    }
}

constexpr int ON_EDGE = 128;
constexpr int HALF_PIXEL = static_cast<int>(0.5f * 255.0f / EdgeField::DISTANCE_RANGE);

/// The stored distance for each blurred value: the inverse of the ramp.
const auto DISTANCES = [] {
    std::array<std::uint8_t, FULL + 1> distances{};
    for (int blurred = 0; blurred <= FULL; ++blurred) {
        const float share = static_cast<float>(blurred) / FULL;
        const float fromEdge = BOX * (1.0f - std::sqrt(2.0f * std::min(share, 1.0f - share)));
        const float stored = 0.5f + std::copysign(fromEdge, share - 0.5f) / EdgeField::DISTANCE_RANGE;
        distances[static_cast<std::size_t>(blurred)] = static_cast<std::uint8_t>(RoundToInt(255.0f * Clamp01(stored)));
    }
    return distances;
}();

std::uint8_t distanceOf(int blurred) {
    return DISTANCES[static_cast<std::size_t>(blurred)];
}

/// The blur swallows slivers and closes cracks. This mirrors such a pixel back to its side of the edge.
std::uint8_t keptOnSide(std::uint8_t distance, bool inside) {
    if (inside == (distance >= ON_EDGE)) return distance;
    const int error = std::clamp(std::abs(distance - ON_EDGE), 1, HALF_PIXEL);
    return static_cast<std::uint8_t>(inside ? ON_EDGE + error : ON_EDGE - error);
}

/// A stored distance no greater than `inside` mask pixels.
constexpr std::uint8_t storedBelow(float inside) {
    return static_cast<std::uint8_t>(255.0f * (0.5f + inside / EdgeField::DISTANCE_RANGE));
}

/// How far around a pixel of ground the nearest pixel outside it is looked for.
constexpr int NEAR = 3;

/// A pixel near another, and the least that the other may read when this is its nearest pixel on the other side of
/// the edge. Measured from its centre, a pixel of ground lies `distance` - 0.5 inside the edge, and a pixel outside
/// lies `distance` - 0.5 outside it; neither may read more than half a pixel farther out than that.
struct Neighbour {
    Vec2i Offset;
    std::uint8_t LeastInside;
    std::uint8_t LeastOutside;
};

constexpr std::size_t NEIGHBOUR_COUNT = [] {
    std::size_t count = 0;
    for (int dy = -NEAR; dy <= NEAR; ++dy) {
        for (int dx = -NEAR; dx <= NEAR; ++dx) count += dx * dx + dy * dy > 0 && dx * dx + dy * dy <= NEAR * NEAR;
    }
    return count;
}();

/// Those within `NEAR`, nearest first.
const auto NEIGHBOURS = [] {
    std::array<Neighbour, NEIGHBOUR_COUNT> neighbours{};
    std::size_t count = 0;
    for (int dy = -NEAR; dy <= NEAR; ++dy) {
        for (int dx = -NEAR; dx <= NEAR; ++dx) {
            const int squared = dx * dx + dy * dy;
            if (squared == 0 || squared > NEAR * NEAR) continue;
            const float distance = std::sqrt(static_cast<float>(squared));
            neighbours[count++] = {{dx, dy}, storedBelow(distance - 1.0f), storedBelow(-distance)};
        }
    }
    std::ranges::stable_sort(neighbours, {}, [](const Neighbour& near) {
        return near.Offset.x * near.Offset.x + near.Offset.y * near.Offset.y;
    });
    return neighbours;
}();
/// A pixel outside the ground is held only by the ground beside it, where its edge runs.
const std::span<const Neighbour> BESIDE = std::span(NEIGHBOURS).first(8);
/// What a pixel of ground with nothing outside it within `NEAR` may read at the least.
constexpr std::uint8_t LEAST_DEEP = storedBelow(NEAR - 1.0f);

/// The blur sees ground thinner than itself as shallower than it is and the air beside it as farther out, so that
/// such ground would show thinner than it is, or not at all. This holds the texels of one edge to what the nearest
/// pixel on the other side of it allows. `IsIn` tells the pixels inside the edge by their index.
template <typename IsIn>
class HeldToPixels {
public:
    HeldToPixels(const TerrainMask& mask, IsIn isIn, std::vector<Vec2i>& rims) : mMask(mask), mIsIn(isIn), mRims(rims) {
        mRims.clear();
        std::ranges::transform(NEIGHBOURS, mSteps.begin(), [&](const Neighbour& near) {
            return static_cast<std::ptrdiff_t>(near.Offset.x) + std::ptrdiff_t{near.Offset.y} * mask.Width();
        });
    }

    /// For the pixel at `index`, which is inside and reads less than `LEAST_DEEP`; one on the rim is noted for
    /// `HoldOutside`.
    std::uint8_t Inside(std::uint8_t distance, std::size_t index) {
        const auto width = static_cast<std::size_t>(mMask.Width());
        const Vec2i pixel(static_cast<int>(index % width), static_cast<int>(index / width));
        const bool isWithin =
            pixel.x >= NEAR && pixel.y >= NEAR && pixel.x < mMask.Width() - NEAR && pixel.y < mMask.Height() - NEAR;
        for (std::size_t n = 0; n < NEIGHBOURS.size(); ++n) {
            const Neighbour& near = NEIGHBOURS[n];
            if (isWithin ? mIsIn(index + static_cast<std::size_t>(mSteps[n])) : isIn(pixel + near.Offset)) continue;
            if (n < BESIDE.size()) mRims.push_back(pixel);
            return std::max(distance, near.LeastInside);
        }
        return LEAST_DEEP;
    }

    /// Once every texel of `box` is written, holds those outside beside the rim of what is inside, in `channel`.
    void HoldOutside(const RectInt& box, Color32* texels, std::uint8_t Color32::*channel) const {
        const auto holdAround = [&](Vec2i pixel) {
            for (const Neighbour& near : BESIDE) {
                const Vec2i at = pixel + near.Offset;
                if (at.x < box.X || at.y < box.Y || at.x >= box.X + box.Width || at.y >= box.Y + box.Height) continue;
                std::uint8_t& distance = texels[mMask.IndexOf(at.x, at.y)].*channel;
                if (distance < near.LeastOutside && !isIn(at)) distance = near.LeastOutside;
            }
        };
        for (const Vec2i pixel : mRims) holdAround(pixel);
        // The ground just around the box holds what lies beside it in the box, where it is shallow enough to.
        const auto holdAroundIfIn = [&](int x, int y) {
            if (isIn({x, y}) && texels[mMask.IndexOf(x, y)].*channel < LEAST_DEEP) holdAround({x, y});
        };
        for (int x = box.X - 1; x <= box.X + box.Width; ++x) {
            holdAroundIfIn(x, box.Y - 1);
            holdAroundIfIn(x, box.Y + box.Height);
        }
        for (int y = box.Y; y < box.Y + box.Height; ++y) {
            holdAroundIfIn(box.X - 1, y);
            holdAroundIfIn(box.X + box.Width, y);
        }
    }

private:
    /// Outside the mask nothing is inside.
    bool isIn(Vec2i pixel) const {
        return pixel.x >= 0 && pixel.y >= 0 && pixel.x < mMask.Width() && pixel.y < mMask.Height() &&
               mIsIn(mMask.IndexOf(pixel.x, pixel.y));
    }

    const TerrainMask& mMask;
    IsIn mIsIn;
    std::vector<Vec2i>& mRims;
    /// From a pixel to each of `NEIGHBOURS`, in the mask's pixels.
    std::array<std::ptrdiff_t, NEIGHBOUR_COUNT> mSteps;
};

RectInt withinReach(const RectInt& box, const TerrainMask& mask) {
    const int left = std::max(0, box.X - REACH);
    const int bottom = std::max(0, box.Y - REACH);
    return {left, bottom, std::min(mask.Width(), box.X + box.Width + REACH) - left,
            std::min(mask.Height(), box.Y + box.Height + REACH) - bottom};
}

RectInt wholeOf(const TerrainMask& mask) {
    return {0, 0, mask.Width(), mask.Height()};
}

template <typename Visit>
void forEachIndex(const TerrainMask& mask, const RectInt& area, Visit visit) {
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        const std::size_t rowStart = mask.IndexOf(area.X, y);
        for (std::size_t i = rowStart; i < rowStart + static_cast<std::size_t>(area.Width); ++i) visit(i);
    }
}

/// The red and green of a texel, from the blurred landmass, the ground that is left and the ground that there was.
std::pair<std::uint8_t, std::uint8_t> edgesOf(int ground, int left, int initial, bool isGround, bool isSolid,
                                              bool wasSolid) {
    // Taken as a share of what there was, the silhouette cancels out and a crater's edge runs on beyond it.
    const int spared = initial == FULL || left == 0 ? left : left * FULL / initial;
    const std::uint8_t toCrater = wasSolid ? keptOnSide(distanceOf(spared), isSolid) : distanceOf(spared);
    return {keptOnSide(distanceOf(ground), isGround), toCrater};
}

/// The red and green of the texels of a box, held to the pixels: the landmass that is left is inside the red edge,
/// and all the ground that is left inside the green one.
class EdgeTexels {
public:
    EdgeTexels(const TerrainMask& mask, const std::uint8_t* solid, const std::uint8_t* wasSolid,
               const std::uint8_t* covered, std::array<std::vector<Vec2i>, 2>& rims)
        : mSolid(solid), mWasSolid(wasSolid), mCovered(covered), mGround(mask, GroundAt{solid, covered}, rims[0]),
          mLeft(mask, SolidAt{solid}, rims[1]) {}

    std::pair<std::uint8_t, std::uint8_t> At(std::size_t i, int ground, int left, int initial) {
        const bool isSolid = mSolid[i] != 0;
        const bool isGround = isSolid && mCovered[i];
        const auto edges = edgesOf(ground, left, initial, isGround, isSolid, mWasSolid[i]);
        // Where the blur reads two pixels deep or more, it is near enough to the truth.
        if ((isGround && edges.first < LEAST_DEEP) || (isSolid && edges.second < LEAST_DEEP)) [[unlikely]] {
            return held(i, isGround, edges);
        }
        return edges;
    }

    /// Once every texel of `box` is written.
    void HoldOutside(const RectInt& box, Color32* texels) const {
        mGround.HoldOutside(box, texels, &Color32::R);
        mLeft.HoldOutside(box, texels, &Color32::G);
    }

private:
    /// For a solid pixel. Out of line, so that the blur's loop stays as small as it was for the many pixels that need
    /// no holding.
    [[gnu::noinline]] std::pair<std::uint8_t, std::uint8_t> held(std::size_t i, bool isGround,
                                                                 std::pair<std::uint8_t, std::uint8_t> edges) {
        if (isGround && edges.first < LEAST_DEEP) edges.first = mGround.Inside(edges.first, i);
        if (edges.second < LEAST_DEEP) edges.second = mLeft.Inside(edges.second, i);
        return edges;
    }

    struct GroundAt {
        const std::uint8_t* Solid;
        const std::uint8_t* Covered;
        bool operator()(std::size_t i) const { return Solid[i] & Covered[i]; }
    };
    struct SolidAt {
        const std::uint8_t* Solid;
        bool operator()(std::size_t i) const { return Solid[i] != 0; }
    };

    const std::uint8_t* mSolid;
    const std::uint8_t* mWasSolid;
    const std::uint8_t* mCovered;
    HeldToPixels<GroundAt> mGround;
    HeldToPixels<SolidAt> mLeft;
};

} // namespace

EdgeField::EdgeField(const TerrainMask& mask, std::span<const std::uint8_t> groundCoverage)
    : mCoverage(groundCoverage.size()),
      mTexture(Texture::FromImage("Terrain edge field", Image::Filled({mask.Width(), mask.Height()}))) {
    std::ranges::transform(groundCoverage, mCoverage.begin(), [](std::uint8_t pixel) { return pixel != 0; });
    writeUntouched(mask);
    if (!std::ranges::equal(mask.Pixels(), mask.InitialPixels())) Refresh(mask, wholeOf(mask));
}

void EdgeField::Refresh(const TerrainMask& mask, const RectInt& dirty) {
    const RectInt box = withinReach(dirty, mask);
    Color32* const texels = mTexture->Edit(box).Pixels.data();
    const std::uint8_t* const solid = mask.Pixels().data();
    const std::uint8_t* const wasSolid = mask.InitialPixels().data();
    const std::uint8_t* const covered = mCoverage.data();

    EdgeTexels edges(mask, solid, wasSolid, covered, mRims);
    const auto read = [=](std::size_t i) { return pack(0, solid[i] & covered[i], solid[i], wasSolid[i]); };
    const auto texelOf = [&](std::size_t i, Lanes blurred) {
        const auto [unused, ground, left, initial] = unpack(blurred);
        return edges.At(i, ground, left, initial);
    };
    const auto write = [=](std::size_t i, Lanes blurred) { std::tie(texels[i].R, texels[i].G) = texelOf(i, blurred); };
    const auto fill = [=, &mask](const RectInt& area, Lanes blurred) {
        const auto [toGroundEdge, toCrater] = texelOf(mask.IndexOf(area.X, area.Y), blurred);
        forEachIndex(mask, area, [=](std::size_t i) {
            texels[i].R = toGroundEdge;
            texels[i].G = toCrater;
        });
    };
    blurByTiles(mask, box, mScratch, std::array{solid, covered, wasSolid}, read, write, fill);
    edges.HoldOutside(box, texels);
}

void EdgeField::writeUntouched(const TerrainMask& mask) {
    std::vector<std::uint8_t> depths = mCoverage;
    const auto stride = static_cast<std::size_t>(mask.Width());
    for (std::size_t i = depths.size() - stride; i-- > 0;) {
        if (depths[i]) depths[i] = static_cast<std::uint8_t>(std::min(depths[i + stride] + 1, DEPTH_RANGE));
    }

    Color32* const texels = mTexture->Edit(wholeOf(mask)).Pixels.data();
    const std::uint8_t* const solid = mask.Pixels().data();
    const std::uint8_t* const covered = mCoverage.data();
    EdgeTexels edges(mask, solid, solid, covered, mRims);
    const auto read = [&](std::size_t i) { return pack(depths[i], covered[i], solid[i] & covered[i], solid[i]); };
    const auto texelOf = [&](std::size_t i, Lanes blurred) {
        const auto [depth, coverage, ground, left] = unpack(blurred);
        // The mean over the ground alone: air must not make an underside look like a surface.
        const int meanDepth = coverage > 0 ? 255 * depth / (DEPTH_RANGE * coverage) : 0;
        const auto [toGroundEdge, toCrater] = edges.At(i, ground, left, left);
        return Color32{toGroundEdge, toCrater, static_cast<std::uint8_t>(meanDepth), 255};
    };
    const auto write = [=](std::size_t i, Lanes blurred) { texels[i] = texelOf(i, blurred); };
    const auto fill = [=, &mask](const RectInt& area, Lanes blurred) {
        const Color32 texel = texelOf(mask.IndexOf(area.X, area.Y), blurred);
        forEachIndex(mask, area, [=](std::size_t i) { texels[i] = texel; });
    };
    blurByTiles(mask, wholeOf(mask), mScratch, std::array<const std::uint8_t*, 3>{depths.data(), covered, solid}, read,
                write, fill);
    edges.HoldOutside(wholeOf(mask), texels);
}

} // namespace Brindax::Gameplay
