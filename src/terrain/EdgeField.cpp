#include "terrain/EdgeField.h"

#include "terrain/TerrainMask.h"

#include <array>

namespace Brindax::Gameplay {
namespace {

// The blur is a box filter run twice along each axis. Across a straight edge it gives a known ramp, so a blurred
// value tells the distance to the edge, with the pixel steps averaged away.
constexpr int BOX = 7;
constexpr int REACH = BOX - 1;
/// What a pixel deep inside an area of ones blurs to.
constexpr int FULL = BOX * BOX * BOX * BOX;

/// Three sums side by side, so that one blur serves three grids.
using Lanes = std::uint64_t;
constexpr int LANE_BITS = 21;

constexpr Lanes pack(Lanes first, Lanes second, Lanes third) {
    return first | second << LANE_BITS | third << 2 * LANE_BITS;
}

constexpr std::array<int, 3> unpack(Lanes lanes) {
    constexpr Lanes LANE = (1u << LANE_BITS) - 1;
    return {static_cast<int>(lanes & LANE), static_cast<int>(lanes >> LANE_BITS & LANE),
            static_cast<int>(lanes >> 2 * LANE_BITS)};
}

/// Two box filters in a row are a triangle, whose second difference has only three terms: step by step, `slope`
/// gathers those terms and `sum` the slope. Lanes may borrow from each other in `slope`; they never do in `sum`.
Lanes stepTriangle(Lanes& slope, Lanes& sum, Lanes entering, Lanes middle, Lanes leaving) {
    slope += entering - 2 * middle + leaving;
    return sum += slope;
}

/// Calls `write(x, y, blurred)` for each pixel of `box`. `read(index)` gives a pixel; those outside the mask are zero.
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
        for (int i = 0; i < width; ++i) write(box.X + i, y - REACH, sums[i]);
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

RectInt withinReach(const RectInt& box, const TerrainMask& mask) {
    const int left = std::max(0, box.X - REACH);
    const int bottom = std::max(0, box.Y - REACH);
    return {left, bottom, std::min(mask.Width(), box.X + box.Width + REACH) - left,
            std::min(mask.Height(), box.Y + box.Height + REACH) - bottom};
}

RectInt wholeOf(const TerrainMask& mask) {
    return {0, 0, mask.Width(), mask.Height()};
}

} // namespace

EdgeField::EdgeField(const TerrainMask& mask, std::span<const std::uint8_t> groundCoverage)
    : mCoverage(groundCoverage.size()),
      mTexture(Texture::FromImage("Terrain edge field", Image::Filled({mask.Width(), mask.Height()}, {0, 0, 0, 255}))) {
    std::ranges::transform(groundCoverage, mCoverage.begin(), [](std::uint8_t pixel) { return pixel != 0; });
    writeDepths(mask);
    Refresh(mask, wholeOf(mask));
}

void EdgeField::Refresh(const TerrainMask& mask, const RectInt& dirty) {
    const RectInt box = withinReach(dirty, mask);
    Color32* const texels = mTexture->Edit(box).Pixels.data();
    const std::uint8_t* const solid = mask.Pixels().data();
    const std::uint8_t* const wasSolid = mask.InitialPixels().data();
    const std::uint8_t* const covered = mCoverage.data();
    const int stride = mask.Width();

    const auto read = [=](std::size_t i) { return pack(solid[i] & covered[i], solid[i], wasSolid[i]); };
    blur(mask, box, mScratch, read, [=](int x, int y, Lanes blurred) {
        const int i = x + y * stride;
        const auto [ground, left, initial] = unpack(blurred);
        // Taken as a share of what there was, the silhouette cancels out and a crater's edge runs on beyond it.
        const int spared = initial == FULL || left == 0 ? left : left * FULL / initial;
        const std::uint8_t toGroundEdge = keptOnSide(distanceOf(ground), solid[i] & covered[i]);
        const std::uint8_t toCrater = wasSolid[i] ? keptOnSide(distanceOf(spared), solid[i]) : distanceOf(spared);
        texels[i].R = toGroundEdge;
        texels[i].G = toCrater;
    });
}

void EdgeField::writeDepths(const TerrainMask& mask) {
    std::vector<std::uint8_t> depths = mCoverage;
    const auto stride = static_cast<std::size_t>(mask.Width());
    for (std::size_t i = depths.size() - stride; i-- > 0;) {
        if (depths[i]) depths[i] = static_cast<std::uint8_t>(std::min(depths[i + stride] + 1, DEPTH_RANGE));
    }

    Image& image = mTexture->Edit(wholeOf(mask));
    const auto read = [&](std::size_t i) { return pack(depths[i], mCoverage[i], 0); };
    blur(mask, wholeOf(mask), mScratch, read, [&](int x, int y, Lanes blurred) {
        // The mean over the ground alone: air must not make an underside look like a surface.
        const auto [depth, ground, unused] = unpack(blurred);
        if (ground > 0) image.At(x, y).B = static_cast<std::uint8_t>(255 * depth / (DEPTH_RANGE * ground));
    });
}

} // namespace Brindax::Gameplay
