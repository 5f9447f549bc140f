/*
 * Looks for a place and a size at which a piece of art can rest on the ground. The three public
 * searches differ in the pivots they offer, the columns they allow and whether the object is a
 * giant; all of them end in `search`. That goes from large to small, and has `tryAt` land the art
 * at each pivot and test the result. Nothing here changes the world: the caller must add an
 * accepted placement to `Objects` before the next search, or the two may overlap.
 */
#include "worldgen/PlacementSearch.h"

#include "worldgen/ObjectLanding.h"

namespace Brindax::Gameplay {
namespace {

// The middle of the slot comes first, then places ever closer to its edges. In a slot that starts
// at 200 and is 50 wide, the first three pivots are 225, 215 and 235.
constexpr std::array SLOT_OFFSETS{0.5f, 0.3f, 0.7f, 0.16f, 0.84f, 0.06f, 0.94f};
constexpr int GIANT_STRIDE = 8;

constexpr int SCALE_STEPS = 32;
constexpr float SHRINK = 0.85f;
constexpr float MAZE_SHRINK = 0.7f;
constexpr float GIANT_SHRINK = 0.9f;

constexpr int MIN_GIANT_HEIGHT = 52;
constexpr int MAX_GIANT_HEIGHT = 180;
/// A giant shows at least this many pixels above the surface, and at least one in this many of all that it has.
constexpr int MIN_GIANT_SHOWN_PIXELS = 160;
constexpr int GIANT_SHOWN_ONE_IN = 10;
/// The share of an object's height that counts as its base.
constexpr float BASE_SHARE = 0.15f;

/// Every `stride`-th column of `range`, from `startOffset` columns into it and round again.
std::vector<float> sweep(ColumnRange range, int startOffset, int stride) {
    std::vector<float> columns;
    // For a range from 100 that is 20 wide, a start of 12 and a stride of 8 give 112, 100 and 108.
    // An empty range gives no columns, and never reaches the remainder.
    for (int offset = 0; offset < range.Width; offset += stride) {
        columns.push_back(static_cast<float>(range.Left + (startOffset + offset) % range.Width));
    }
    return columns;
}

bool overlap(const RectInt& a, const RectInt& b) {
    // Boxes exclude their far edges, so neighbours may touch: one at 10 that is 5 wide does not
    // overlap one at 15.
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

template <typename Predicate>
bool anyPixel(const RectInt& box, Predicate predicate) {
    for (int y = box.Y; y < box.Y + box.Height; ++y) {
        for (int x = box.X; x < box.X + box.Width; ++x) {
            if (predicate(x, y)) return true;
        }
    }
    return false;
}

} // namespace

PlacementSearch::Result PlacementSearch::InSlot(const LandingProfile& object, float scale, ColumnRange slot) const {
    auto pivots = SLOT_OFFSETS;
    for (float& pivot : pivots) pivot = pivot * static_cast<float>(slot.Width) + static_cast<float>(slot.Left);
    return search({object, slot, false}, scale, pivots);
}

PlacementSearch::Result PlacementSearch::OnFreeGround(const LandingProfile& object, float scale,
                                                      int firstColumn) const {
    // `firstColumn` must not lie left of the ground, because the remainder in `sweep` would then
    // be negative and give columns outside the range.
    return search({object, ALL_GROUND, false}, scale, sweep(ALL_GROUND, firstColumn - ALL_GROUND.Left, 1));
}

PlacementSearch::Result PlacementSearch::AsGiant(const LandingProfile& object, float scale, ColumnRange half,
                                                 int startOffset) const {
    return search({object, half, true}, scale, sweep(half, startOffset, GIANT_STRIDE));
}

PlacementSearch::Result PlacementSearch::search(const Request& request, float scale,
                                                std::span<const float> pivots) const {
    const WorldObjectArt& art = request.Object.Art();
    const float ordinaryShrink = mTunnelAir.empty() ? SHRINK : MAZE_SHRINK;
    // Every pivot is tried at one size before the next smaller one, so a larger object in a less
    // central place wins over a smaller one in the middle.
    for (int step = 0; step < SCALE_STEPS; ++step, scale *= request.IsGiant ? GIANT_SHRINK : ordinaryShrink) {
        const Vec2i size(std::max(1, RoundToInt(scale * static_cast<float>(art.Width))),
                         std::max(1, RoundToInt(scale * static_cast<float>(art.Height))));
        // A giant that is too small can only get smaller, so the search ends. One that is too tall
        // may still come into range, so it just goes on shrinking: a height of 240 passes 216 and
        // 194 before 175 is allowed.
        if (request.IsGiant && (size.x < MIN_GIANT_WIDTH || size.y < MIN_GIANT_HEIGHT)) break;
        if (request.IsGiant && size.y > MAX_GIANT_HEIGHT) continue;

        for (const float pivotX : pivots) {
            if (Result placement = tryAt(request, scale, size, pivotX)) return placement;
        }
        // Both sides are held to at least 1, so further steps would only repeat this size.
        if (size == Vec2i(1)) break;
    }
    return std::nullopt;
}

PlacementSearch::Result PlacementSearch::tryAt(const Request& request, float scale, Vec2i size, float pivotX) const {
    const WorldObjectArt& art = request.Object.Art();
    const Landing landing = request.Object.CalculateLanding(mWorld.SurfaceHeights, pivotX, size, request.IsGiant);
    // The tilt turns the object about its pivot, which would move the contact. Taking the turned
    // offset from the contact puts the pivot where the contact stays on its landing point.
    const Vec2 pivot = landing.Contact - Rotated(landing.ContactOffset, landing.TiltDegrees);
    const PosedObject posed(art, pivot, size, landing.TiltDegrees);
    const RectInt bounds = posed.Bounds();

    // The tunnels are looked at before the coverage, which counts every pixel.
    const bool accepted = hasRoom(bounds, request.Allowed) && hasBuriedBaseSupport(art, posed) &&
                          !overlapsTunnel(posed, bounds) &&
                          (request.IsGiant ? hasGiantCoverage(posed, bounds) : showsOutOfGround(posed, bounds));
    if (!accepted) return std::nullopt;
    return WorldObjectPlacement{.Id = art.Id,
                                .Bounds = bounds,
                                .Pivot = pivot,
                                .LandingContact = landing.Contact,
                                .ContactOffset = landing.ContactOffset,
                                .Size = size,
                                .RotationDegrees = landing.TiltDegrees,
                                .EmbedPixels = EmbeddingDepth(size, request.IsGiant),
                                .Scale = scale,
                                .IsGiant = request.IsGiant};
}

// This must be the first test, since the tunnel and coverage tests index the grids over the whole
// box without checking its range. Whole boxes are compared with those of the placed objects, so
// tilted objects are kept apart even where only their empty corners would meet.
bool PlacementSearch::hasRoom(const RectInt& bounds, ColumnRange allowed) const {
    return bounds.X >= allowed.Left && bounds.X + bounds.Width <= allowed.Right() &&
           bounds.Y >= GeneratedWorld::BottomVoidHeight && bounds.Y + bounds.Height <= GeneratedWorld::Height &&
           std::ranges::none_of(mWorld.Objects, [&](const auto& other) { return overlap(bounds, other.Bounds); });
}

bool PlacementSearch::hasBuriedBaseSupport(const WorldObjectArt& art, const PosedObject& posed) const {
    // Rounding up gives art 10 rows high a base of 2 rows. The pixels are counted in the art, so
    // the cost does not grow with the scale.
    const int baseRows = std::max(1, CeilToInt(static_cast<float>(art.Height) * BASE_SHARE));
    int base = 0;
    int supported = 0;
    for (int y = 0; y < baseRows; ++y) {
        for (int x = 0; x < art.Width; ++x) {
            if (!art.IsSolid(x, y)) continue;
            const Vec2i pixel = posed.MapPixelOf(x, y);
            ++base;
            if (mWorld.IsGround(pixel.x, pixel.y)) ++supported;
        }
    }
    // Half is enough: 9 of 18 base pixels in the ground pass, but 8 of 17 do not. A base without
    // solid pixels is refused.
    return base > 0 && 2 * supported >= base;
}

bool PlacementSearch::showsOutOfGround(const PosedObject& posed, const RectInt& bounds) const {
    // One visible pixel is enough for an ordinary object; this only refuses those that the ground
    // would hide completely.
    return anyPixel(bounds, [&](int x, int y) { return !mWorld.IsGround(x, y) && posed.SolidPixelAt(x, y); });
}

bool PlacementSearch::hasGiantCoverage(const PosedObject& posed, const RectInt& bounds) const {
    int buried = 0;
    int inAir = 0;
    int aboveSurface = 0;
    for (int y = bounds.Y; y < bounds.Y + bounds.Height; ++y) {
        for (int x = bounds.X; x < bounds.X + bounds.Width; ++x) {
            if (!posed.SolidPixelAt(x, y)) continue;
            ++(mWorld.IsGround(x, y) ? buried : inAir);
            // Air and surface are counted apart, because a pixel in a hollow under the surface is
            // in the air without showing above the ground.
            if (y >= mWorld.SurfaceAt(x)) ++aboveSurface;
        }
    }
    // A giant of 2000 solid pixels needs at least 1000 in the ground and 200 above the surface. Up
    // to 1600 pixels, the fixed minimum of 160 is the stricter of the two limits on what shows.
    return aboveSurface >= MIN_GIANT_SHOWN_PIXELS && buried >= inAir &&
           GIANT_SHOWN_ONE_IN * aboveSurface >= buried + inAir;
}

bool PlacementSearch::overlapsTunnel(const PosedObject& posed, const RectInt& bounds) const {
    // The grid is empty for families without a maze, so that must be checked before it is indexed.
    return !mTunnelAir.empty() && anyPixel(bounds, [&](int x, int y) {
        return mTunnelAir[GeneratedWorld::IndexOf(x, y)] != 0 && posed.SolidPixelAt(x, y);
    });
}

} // namespace Brindax::Gameplay
