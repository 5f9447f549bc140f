/*
 * Checks what casts, overlaps and distances report, and how rectangles merge into outlines. Two
 * tests scatter shapes from a fixed seed and compare each query with a plain search over all
 * pieces, using gapBetween for moving shapes and EnterShape for rays. They skip trials that have
 * nothing to compare, so each also demands a minimum number of hits. The other tests use
 * hand-worked positions for starts in contact, filters, order and changes between queries.
 */
#include "PhysicsFixture.h"

#include "engine/core/Errors.h"
#include "engine/physics/ColliderQueries.h"
#include "engine/physics/Geometry.h"

#include <array>
#include <random>

namespace Brindax::Gameplay {
namespace {

using QueryTest = PhysicsFixture;
using CompoundColliderTest = PhysicsFixture;

/// The gap between two shapes, from the gaps between their boxes on each axis.
float gapBetween(const PlacedShape& a, const PlacedShape& b) {
    // A shape is a core box grown by its radius, so the gap is that of the cores less both radii.
    // Cores apart on both axes are nearest at their corners: 0.3 and 0.4 apart makes 0.5.
    // Otherwise the larger axis decides, and it is negative only if the cores overlap on both.
    const Vec2 reach = a.Form.HalfCore + b.Form.HalfCore;
    const float x = std::abs(a.Center.x - b.Center.x) - reach.x;
    const float y = std::abs(a.Center.y - b.Center.y) - reach.y;
    return (x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y)) - a.Form.Radius - b.Form.Radius;
}

TEST_F(QueryTest, CastsAgreeWithWalkingInTinySteps) {
    std::mt19937 generator(7);
    const auto random = [&](float low, float high) { return std::uniform_real_distribution(low, high)(generator); };
    const auto randomShape = [&](int kind) {
        const Vec2 size{random(0.1f, 1.5f), random(0.1f, 1.5f)};
        // Each kind uses up the same two random numbers, so the choice does not shift the draws
        // that follow. The last kind is a point.
        return std::array{Shape::Box(size), Shape::Capsule(size), Shape::Circle(size.x / 2), Shape{}}[kind];
    };

    std::vector<PlacedShape> shapes;
    std::vector<Corners> rectangles;
    for (int i = 0; i < 16; ++i) {
        const int row = i / 4;
        const int column = i % 4;
        // Neighbouring centres stay at least 2.5 - 0.8 = 1.7 apart and no shape is wider than 1.5,
        // so none overlap.
        const Vec2 center{float(column) * 2.5f - 4 + random(-0.4f, 0.4f), float(row) * 2.5f - 4 + random(-0.4f, 0.4f)};
        const PlacedShape& shape = shapes.emplace_back(PlacedShape{randomShape(i < 6 ? 0 : i % 3), center});
        if (i < 6) rectangles.push_back({shape.Bounds().Min(), shape.Bounds().Max()});
        if (i >= 6) CreateObject("Shape", center).Add<ShapeCollider>(shape.Form);
    }
    AddGround(rectangles);
    const auto gapAt = [&](Shape form, Vec2 center) {
        float gap = UNLIMITED;
        for (const PlacedShape& shape : shapes) gap = std::min(gap, gapBetween({form, center}, shape));
        return gap;
    };

    constexpr float REACH = 5;
    constexpr float STRIDE = 0.002f;
    int hitCount = 0;
    for (int trial = 0; trial < 1000; ++trial) {
        SCOPED_TRACE(trial);
        const Shape probe = randomShape(trial % 4);
        const Vec2 origin{random(-6, 6), random(-6, 6)};
        const Vec2 direction = trial % 5 == 0 ? Vec2(0, -1) : DirectionOf(random(0, 360));
        EXPECT_EQ(GetPhysics().Overlaps(probe, origin, ALL), gapAt(probe, origin) <= 0);
        if (gapAt(probe, origin) <= 0) continue;

        // The direction is three times its unit length, yet distances must come back in world
        // units.
        const auto hit = GetPhysics().Cast(probe, origin, direction * 3.0f, REACH, ALL);
        for (float walked = 0; walked < (hit ? hit->Distance : REACH);) {
            const float gap = gapAt(probe, origin + direction * walked);
            ASSERT_GT(gap, -1e-4f) << "passed through something at " << walked;
            // The gap is the distance to the nearest shape, so a stride of that length cannot jump
            // over one. The minimum keeps the walk going where it grazes a surface and the gap
            // nears zero.
            walked += std::max(gap, STRIDE);
        }
        if (!hit) continue;
        ++hitCount;
        EXPECT_TRUE(IsNear(hit->Centroid, origin + direction * hit->Distance));
        EXPECT_NEAR(gapAt(probe, hit->Centroid), 0, 1e-4f);
        // Only a unit normal that points straight off the surface opens a gap as long as the move
        // along it.
        EXPECT_NEAR(gapAt(probe, hit->Centroid + hit->Normal * 0.001f), 0.001f, 1e-4f);
        EXPECT_NEAR(hit->Other->DistanceTo(hit->Point), 0, 1e-4f);
        EXPECT_NEAR(gapBetween({{}, hit->Point}, {probe, hit->Centroid}), 0, 1e-4f);
    }
    EXPECT_GT(hitCount, 200);
}

TEST_F(QueryTest, RaysFindTheNearestOfManyPieces) {
    // Rows of pixels with holes, like a cratered map. A ray stops searching at what it has found so far, so it must
    // still find every piece that is nearer, or as near and facing it more.
    std::mt19937 generator(11);
    const auto random = [&](float low, float high) { return std::uniform_real_distribution(low, high)(generator); };
    std::vector<Corners> rectangles;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0, run = 1; x < 48; x += run) {
            run = std::uniform_int_distribution(1, 6)(generator);
            if (random(0, 1) > 0.35f) rectangles.push_back({Vec2(x, y) * PIXEL, Vec2(x + run, y + 1) * PIXEL});
        }
    }
    std::vector<PlacedShape> pieces;
    // The pieces are read back from the collider because the results further down are compared for
    // exact equality.
    ForEachPiece(AddGround(rectangles), EVERYWHERE, [&](const PlacedShape& piece) { pieces.push_back(piece); });
    ASSERT_EQ(pieces.size(), rectangles.size());

    int hitCount = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        SCOPED_TRACE(trial);
        Vec2 origin{random(-0.5f, 3.5f), random(-0.5f, 3.5f)};
        Vec2 direction = Normalized(DirectionOf(random(0, 360)));
        // Along the seams between pixels, where pieces tie.
        if (trial % 3 == 1) origin.x = std::round(origin.x / PIXEL) * PIXEL, direction = {0, trial % 2 ? 1 : -1};
        // A pixel is 1/16, so whole pixels are exact in a float and the ray runs precisely on the
        // boundary: 1.03 becomes 1.0.
        if (trial % 3 == 2) origin.y = std::round(origin.y / PIXEL) * PIXEL, direction = {trial % 2 ? 1 : -1, 0};
        const float reach = trial % 7 == 0 ? UNLIMITED : random(0.1f, 4);
        // Starts inside or close to a piece follow rules of their own, tested in
        // StartsInsideTouchingAndOnSeams.
        const bool clear = std::ranges::all_of(
            pieces, [&](const PlacedShape& piece) { return SeparationOf(origin, piece).Distance > 0.02f; });
        if (!clear) continue;

        std::optional<RayEntry> nearest;
        for (const PlacedShape& piece : pieces) {
            const auto entry = EnterShape(origin, direction, piece);
            if (!entry || entry->Distance > reach) continue;
            // On an exact tie the normal that opposes the ray more wins: a dot product of -0.9
            // beats -0.4.
            const bool facesMore = nearest && entry->Distance == nearest->Distance &&
                                   Dot(entry->Normal, direction) < Dot(nearest->Normal, direction);
            if (!nearest || entry->Distance < nearest->Distance || facesMore) nearest = entry;
        }
        const auto hit = GetPhysics().CastRay(origin, direction, reach, ALL);
        ASSERT_EQ(hit.has_value(), nearest.has_value());
        if (!hit) continue;
        ++hitCount;
        EXPECT_EQ(hit->Distance, nearest->Distance);
        EXPECT_EQ(hit->Normal, nearest->Normal);
        EXPECT_TRUE(IsNear(hit->Point, origin + direction * nearest->Distance));
    }
    EXPECT_GT(hitCount, 500);
}

TEST_F(QueryTest, StartsInsideTouchingAndOnSeams) {
    AddGround({{{-5, -1}, {0, 0}}, {{0, -1}, {5, 0}}});
    const Shape box = Shape::Box({1, 1});
    // An empty Distance means that no hit is expected. A box at height 0.495 reaches 0.005 into
    // the ground and still counts as touching: it hits at 0 when moving in, but not when moving
    // away or along. Starts deeper inside hit at 0 in whatever direction they move, with the
    // normal opposite to it, or upward when they do not move.
    const struct {
        const char* Name;
        Shape Probe;
        Vec2 Origin;
        Vec2 Direction;
        float Reach;
        std::optional<float> Distance;
        Vec2 Normal{0, 1};
    } CASES[] = {
        {"down a seam", {}, {0, 2}, {0, -1}, UNLIMITED, 2},
        {"up into the open", box, {0, 2}, {0, 1}, UNLIMITED, {}},
        {"too short", box, {0, 2}, {0, -1}, 1.49f, {}},
        {"inside", box, {2, 0.4f}, {1, 0}, 1, 0, {-1, 0}},
        {"inside, along a seam", {}, {0, -0.5f}, {0, 1}, 2, 0, {0, -1}},
        {"inside, beside a seam", {}, {-0.004f, -0.5f}, {1, 0}, 2, 0, {-1, 0}},
        {"inside, not moving", Shape::Circle(0.3f), {2, 0.1f}, {0, 0}, 0, 0},
        {"outside, not moving", Shape::Circle(0.3f), {2, 1}, {0, 0}, 0, {}},
        {"touching, moving in", box, {2, 0.495f}, {1, -1}, 1, 0},
        {"touching, moving away", box, {2, 0.495f}, {1, 1}, 1, {}},
        {"sliding over a seam", box, {-2, 0.495f}, {1, 0}, 4, {}},
        {"rolling over a seam", Shape::Circle(0.25f), {2, 0.25f}, {-1, 0}, 4, {}},
    };
    for (const auto& test : CASES) {
        SCOPED_TRACE(test.Name);
        const auto hit = GetPhysics().Cast(test.Probe, test.Origin, test.Direction, test.Reach, ALL);
        EXPECT_EQ(hit.has_value(), test.Distance.has_value());
        if (!hit || !test.Distance) continue;
        EXPECT_FLOAT_EQ(hit->Distance, *test.Distance);
        EXPECT_TRUE(IsNear(hit->Normal, test.Normal));
    }
}

TEST_F(QueryTest, FiltersAndKeepsTheNearestHitsInOrder) {
    CompoundCollider& ground = AddGround({{{-5, -1}, {5, 0}}, {{-5, -3}, {5, -2}}});
    // Layer 6 is bit 6 of a filter, the 64 used below.
    ground.GetObject().SetLayer(6);
    Body& body = AddCapsule({0, 2});
    ShapeCollider& solid = ColliderOf(body);
    auto& trigger = body.GetObject()
                        .CreateChild("Area", {0, 0.5f})
                        .Add<ShapeCollider>(Shape::Circle(1), ColliderRole::Trigger, Vec2(0, 0.25f));
    EXPECT_EQ(trigger.GetBody(), &body);
    EXPECT_EQ(trigger.Bounds(), (Rect{-1, 1.75f, 2, 2}));

    std::array<CastHit, 4> buffer;
    using Found = std::vector<Collider*>;
    const auto found = [&](QueryFilter filter, std::size_t room = 4) {
        Found colliders;
        for (const CastHit& hit :
             GetPhysics().CastAll({}, {0, 9}, {0, -1}, 20, filter, std::span(buffer).first(room))) {
            colliders.push_back(hit.Other);
        }
        return colliders;
    };
    // From 9 down, the tops lie at 3.75, 2.25 and 0, so the distances are 5.25, 6.75 and 9. The
    // ground is listed once although the ray crosses both its slabs.
    EXPECT_EQ(found(ALL), (Found{&trigger, &solid, &ground}));
    EXPECT_EQ(found(ALL, 2), (Found{&trigger, &solid}));
    EXPECT_EQ(found(ALL, 0), Found{});
    EXPECT_EQ(found(64), Found{&ground});
    EXPECT_EQ(found(QueryFilter::WithoutTriggers(1)), Found{&solid});

    // The trigger is on the same body, so it is left out although the filter admits it. The ground
    // is 2 - 0.25 = 1.75 below.
    const auto own = solid.Cast({0, -1}, 20, ALL, buffer);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_FLOAT_EQ(own[0].Distance, 1.75f);

    solid.SetEnabled(false);
    EXPECT_EQ(found(ALL), (Found{&trigger, &ground}));
}

TEST_F(CompoundColliderTest, ChangesShowAtOnce) {
    CompoundCollider& ground = AddGround({{{0, 0}, {1, 1}}, {{2, 0}, {3, 1}}});
    EXPECT_EQ(ground.MergedOutline().size(), 2u);
    // The wider path now shares an edge with the other one, so both merge into one outline without
    // corners at the seam.
    ground.SetPath(0, {{0, 0}, {2, 1}});
    EXPECT_EQ(ground.MergedOutline(), (Outline{{{0, 0}, {3, 0}, {3, 1}, {0, 1}}}));

    ground.GetObject().SetPosition({10, 5});
    ground.FollowObject();
    EXPECT_TRUE(IsNear(GetPhysics().CastLine({20, 5.5f}, {0, 5.5f}, ALL).value().Point, {13, 5.5f}));
    ground.SetPathCount(1);
    // The path that remains covers (10, 5) to (12, 6), so the point is 3 across and 4 up from its
    // corner, which makes 5.
    EXPECT_FLOAT_EQ(ground.DistanceTo({15, 10}), 5);
    EXPECT_EQ(ground.DistanceTo({11, 5.5f}), 0);
    EXPECT_THROW(ground.SetPath(1, {}), ArgumentOutOfRangeError);

    ground.SetPathCount(0);
    EXPECT_EQ(ground.DistanceTo({11, 5.5f}), UNLIMITED);
    EXPECT_TRUE(ground.MergedOutline().empty());
}

TEST(MergeOutline, TracesHolesAndKeepsCornerNeighboursApart) {
    const std::vector<Corners> ringAndNeighbour{
        {{0, 0}, {3, 1}}, {{0, 1}, {1, 2}}, {{2, 1}, {3, 2}}, {{0, 2}, {3, 3}}, {{3, 3}, {4, 4}}};
    // The first four rectangles close a ring around an empty cell. Outer outlines run
    // counterclockwise and the hole clockwise. The last square meets the ring only at (3, 3), so
    // it keeps an outline of its own.
    EXPECT_EQ(MergeOutline(ringAndNeighbour), (Outline{{{0, 0}, {3, 0}, {3, 3}, {0, 3}},
                                                       {{1, 1}, {1, 2}, {2, 2}, {2, 1}},
                                                       {{3, 3}, {4, 3}, {4, 4}, {3, 4}}}));
}

} // namespace
} // namespace Brindax::Gameplay
