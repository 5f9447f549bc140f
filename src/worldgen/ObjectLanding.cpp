/*
 * Works out how a piece of art rests on a line of surface heights, and converts between its pixels
 * and the map's. `LandingProfile` scans the art once, so that `CalculateLanding` can be repeated
 * cheaply for many places and sizes. The resulting contact and tilt lead to a pivot, from which
 * `PosedObject` gives the enclosing box and the pixel positions.
 */
#include "worldgen/ObjectLanding.h"

#include "engine/core/Errors.h"

#include <glm/common.hpp>

#include <limits>

namespace Brindax::Gameplay {
namespace {

constexpr int BURIED_PERCENT = 15;
constexpr int GIANT_BURIED_PERCENT = 70;
/// The maps' own figure, one bit off `RADIANS_TO_DEGREES`: a tilt decides pixels, so it must be this one.
constexpr float TILT_DEGREES_PER_RADIAN = 57.29578f;

bool approximately(float a, float b) {
    // The floor keeps the tolerance above zero when both values are zero, because the strict
    // comparison would otherwise call them different.
    constexpr float SMALLEST_TOLERANCE = 8.0f * std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), SMALLEST_TOLERANCE);
}

/// The slope at which a plank that rests on column `from` meets the ground on its way to column `to`.
float restingSlope(std::span<const int> heights, int from, int to) {
    const int direction = to > from ? 1 : -1;
    const auto column = heights.begin() + from;
    // It starts empty rather than at zero, so that ground which falls away gives a downward lean.
    // Heights of 98, 99 and 97 to the left of a 100 rise by -2, -0.5 and -1 per column. The
    // steepest is -0.5, and the direction turns it into a slope of 0.5 as read from left to right.
    std::optional<float> steepestRise;
    for (int distance = 1; distance <= std::abs(to - from); ++distance) {
        const float rise = static_cast<float>(column[distance * direction] - *column) / static_cast<float>(distance);
        steepestRise = std::max(steepestRise.value_or(rise), rise);
    }
    return steepestRise.value_or(0.0f) * static_cast<float>(direction);
}

} // namespace

int EmbeddingDepth(Vec2i size, bool giant) {
    // Adding 99 rounds the percentage up: an ordinary object 41 high is buried by 7 pixels, not 6.
    return std::max(1, (size.y * (giant ? GIANT_BURIED_PERCENT : BURIED_PERCENT) + 99) / 100);
}

LandingProfile::LandingProfile(const WorldObjectArt& art)
    : mArt(&art), mUnderside(static_cast<std::size_t>(art.Width)) {
    // Each solid pixel weighs the same. Rows are read from the bottom up, so the first solid one
    // in a column is its lowest. Art without solid pixels keeps an empty underside, which makes
    // every landing throw. The art is held by pointer and must outlive the profile.
    double offsetSum = 0.0;
    int solidCount = 0;
    for (int y = 0; y < art.Height; ++y) {
        for (int x = 0; x < art.Width; ++x) {
            if (!art.IsSolid(x, y)) continue;
            if (auto& lowest = mUnderside[static_cast<std::size_t>(x)]; !lowest) lowest = y;
            offsetSum += (static_cast<float>(x) + 0.5f) / static_cast<float>(art.Width) - 0.5f;
            ++solidCount;
        }
    }
    if (solidCount > 0) mMassOffset = static_cast<float>(offsetSum / solidCount);
}

Landing LandingProfile::CalculateLanding(std::span<const int> surfaceHeights, float pivotX, Vec2i size,
                                         bool giant) const {
    struct Touch {
        int Column;
        /// How far the art's underside is above its bottom edge in this column.
        float Lift;
        /// The height of that bottom edge when this column touches.
        float Level;
        float FromMass;
    };

    const float width = static_cast<float>(size.x);
    const int left = std::max(0, CeilToInt(pivotX - width * 0.5f));
    const int right = std::min(static_cast<int>(surfaceHeights.size()) - 1, FloorToInt(pivotX + width * 0.5f));
    const float massX = pivotX + width * mMassOffset;
    const auto heightAt = [&](int column) { return surfaceHeights[static_cast<std::size_t>(column)]; };

    std::optional<Touch> first;
    for (int column = left; column <= right; ++column) {
        const float x = static_cast<float>(column);
        // A column exactly half a width to the right of the pivot maps to one past the art's last
        // column, hence the clamp below.
        const int artX = FloorToInt(((x - pivotX) / width + 0.5f) * static_cast<float>(mArt->Width));
        const auto& lowest = mUnderside[static_cast<std::size_t>(std::clamp(artX, 0, mArt->Width - 1))];
        if (!lowest) continue;
        const float lift = static_cast<float>(size.y * *lowest) / static_cast<float>(mArt->Height);
        const Touch touch{column, lift, static_cast<float>(heightAt(column)) - lift, std::abs(x - massX)};
        // The highest level is the one that a falling object meets first, which need not be over
        // the highest ground: surface 197 under a lift of 0 beats surface 200 under a lift of 5.
        // Near ties, as on flat ground, go to the column closest to the centre of mass.
        if (!first || touch.Level > first->Level ||
            (touch.FromMass < first->FromMass && approximately(touch.Level, first->Level))) {
            first = touch;
        }
    }
    if (!first) throw InvalidOperationError("Object " + mArt->Id + " has no opaque landing pixels.");

    const Vec2 contact(first->Column, heightAt(first->Column) - EmbeddingDepth(size, giant));
    // Only the ground on the heavier side of the contact, as far as the object reaches, decides
    // the tilt. If the contact is at the edge on that side, there is nothing to meet and the
    // object stays upright.
    const float slope = restingSlope(surfaceHeights, first->Column, massX > contact.x ? right : left);
    return {contact,
            {contact.x - pivotX, first->Lift},
            static_cast<float>(std::atan(double{slope})) * TILT_DEGREES_PER_RADIAN};
}

PosedObject::PosedObject(const WorldObjectArt& art, Vec2 pivot, Vec2i size, float tiltDegrees)
    : mArt(art), mPivot(pivot), mSize(size), mAxis(DirectionOf(tiltDegrees)) {}

RectInt PosedObject::Bounds() const {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    // The pivot is the bottom centre, so the corners lie half a width to each side and from zero
    // to the full height. Rounding outward keeps partly covered pixels: corners from 10.2 to 14.5
    // give X 10 and a width of 5.
    for (const float x : {-mSize.x * 0.5f, mSize.x * 0.5f}) {
        for (const float y : {0.0f, mSize.y}) {
            const Vec2 corner(mPivot.x + mAxis.x * x - mAxis.y * y, mPivot.y + mAxis.y * x + mAxis.x * y);
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    const Vec2i first(glm::floor(low));
    const Vec2i end(glm::ceil(high));
    return {first.x, first.y, end.x - first.x, end.y - first.y};
}

Vec2i PosedObject::MapPixelOf(int artX, int artY) const {
    const Vec2 uv = (Vec2(artX, artY) + 0.5f) / Vec2(mArt.Width, mArt.Height);
    // Flooring, unlike truncation, keeps a point just left of or below the map at -1 instead of
    // moving it into row or column 0.
    return glm::floor(mPivot + turned(Vec2(uv.x - 0.5f, uv.y) * mSize, mAxis));
}

} // namespace Brindax::Gameplay
