/*
 * Drives bodies, ropes and triggers through counted fixed steps and checks where they end up, how
 * fast they move and what they touch. A test furnishes a world, places bodies in it, may hang an
 * EachStep on one to push, brake or record it, then runs the steps and compares. Tests that vary
 * the whole set-up build a fresh PhysicsWorld for each case. The expected numbers fit a step of
 * 0.02 seconds, gravity of 9.81 and a capsule of mass 1.
 */
#include "PhysicsFixture.h"

#include "engine/core/Errors.h"
#include "engine/core/Profiling.h"
#include "engine/physics/Rope.h"

#include <array>

namespace Brindax::Gameplay {
namespace {

using BodyTest = PhysicsFixture;
using RopeTest = PhysicsFixture;
using TriggerTest = PhysicsFixture;

// Lets a test act inside the step loop, between the steps that one call of RunSteps makes. The
// callables capture by reference, so what they name must outlive the stepping.
class EachStep final : public Component {
public:
    explicit EachStep(std::function<void()> action) : mAction(std::move(action)) {}

private:
    void OnFixedStep(float) override { mAction(); }

    std::function<void()> mAction;
};

class OverlapListener final : public Component {
public:
    explicit OverlapListener(std::function<void(Collider&)> action) : mAction(std::move(action)) {}

private:
    void OnTriggerOverlap(Collider& other) override { mAction(other); }

    std::function<void(Collider&)> mAction;
};

// At 45 units a second a capsule covers 0.9 in a step, over fourteen times the thickness of a
// wall, so checking for overlap only at the end of a step would miss the wall.
TEST_F(BodyTest, AFastCapsuleStaysInARoomWithWallsOnePixelThick) {
    constexpr float INNER = 3;
    constexpr float OUTER = INNER + PIXEL;
    AddGround({{{-OUTER, -OUTER}, {OUTER, -INNER}},
               {{-OUTER, INNER}, {OUTER, OUTER}},
               {{-OUTER, -INNER}, {-INNER, INNER}},
               {{INNER, -INNER}, {OUTER, INNER}}});
    Body& body = AddCapsule({0, 0});
    for (float degrees = 0; degrees < 360; degrees += 5) {
        body.SetPosition({degrees / 400, 0.3f});
        body.SetVelocity(DirectionOf(degrees) * 45.0f);
        RunSteps(20);
        // Pressed against a wall, the centre is at 3 - 0.475 = 2.525 across or 3 - 0.25 = 2.75 up,
        // so the limits leave about 0.02 of tolerance.
        EXPECT_LT(std::abs(body.Position().x), INNER - 0.45f) << degrees;
        EXPECT_LT(std::abs(body.Position().y), INNER - 0.23f) << degrees;
    }
}

TEST_F(BodyTest, FastCapsulesDoNotPassEachOther) {
    // They start 4.4 apart and close in by 1.8 a step, nearly twice their width. Had they swapped
    // sides, the difference below would be negative.
    Body& left = AddCapsule({-2.2f, 0}, {45, 0});
    Body& right = AddCapsule({2.2f, 0}, {-45, 0});
    RunSteps(10);
    EXPECT_GT(right.Position().x - left.Position().x, 0.9f);
}

TEST(BodyOnStairs, ComesToRestAndSleepsWithoutCreeping) {
    for (const float slope : {0.0f, 0.1f, -0.34f, 0.6f, -0.9f, 1.0f, 1.2f}) {
        PhysicsWorld world;
        CompoundCollider& ground = world.AddStairs(slope);
        Body& body = world.AddCapsule({0.02f, 0.35f + 0.5f * std::abs(slope)});
        // Like a standing fighter, it brakes along the ground.
        body.GetObject().Add<EachStep>([&] {
            const Vec2 velocity = body.Velocity();
            body.SetVelocity({MoveTowards(velocity.x, 0.0f, 0.32f), velocity.y});
        });
        world.RunSteps(150);
        const Vec2 rest = body.Position();
        EXPECT_TRUE(body.IsSleeping()) << slope;
        EXPECT_LT(std::abs(rest.x), 0.3f) << slope;

        std::array<Contact, 8> buffer;
        const auto contacts = world.ColliderOf(body).Contacts(world.ALL, buffer);
        ASSERT_FALSE(contacts.empty());
        EXPECT_EQ(contacts[0].Other, &ground);
        EXPECT_GT(contacts[0].Normal.y, 0.3f);

        for (int step = 0; step < 500; ++step) {
            // Sleep would hide a slow creep, so the body is woken before each of the 500 steps.
            body.Wake();
            world.RunSteps();
        }
        EXPECT_TRUE(IsNear(body.Position(), rest, 0.01f)) << slope;
    }
}

TEST(BodyAgainstAWall, OneThatIsToSlipAtRestSlidesDownWhatOnlyFrictionHoldsItTo) {
    for (const auto& [friction, slides] : {std::pair{RestingFriction::Grip, false}, {RestingFriction::Slip, true}}) {
        PhysicsWorld world;
        world.AddGround({{{0.5f, -10}, {1, 10}}});
        Body& body = world.AddCapsule({0.02f, 0});
        body.SetRestingFriction(friction);
        // Pressed against the wall hard enough that plain friction holds it there too, once it has stopped.
        body.GetObject().Add<EachStep>([&] { body.AddForce({30, 0}); });
        // The force lasts one step, so it is added anew on each. At 30 against a weight of 9.81, a
        // friction coefficient of about 0.33 is enough to hold the capsule.
        world.RunSteps(150);
        EXPECT_EQ(body.Position().y < -0.1f, slides) << body.Position().y;
    }
}

TEST_F(BodyTest, CanWalkOffARestingBodyWithoutDraggingIt) {
    AddFloor();
    Body& lower = AddCapsule({0, 0.26f});
    Body& upper = AddCapsule({0, 0.77f});
    RunSteps(60);
    std::array<Contact, 8> buffer;
    for (const Contact& contact : ColliderOf(lower).Contacts(ALL, buffer)) {
        EXPECT_EQ(contact.Normal.y < 0, contact.Other == &ColliderOf(upper));
    }

    upper.GetObject().Add<EachStep>([&] { upper.AddImpulse({0.32f, 0}); });
    RunSteps(30);
    EXPECT_GT(upper.Position().x, 1.0f);
    EXPECT_LT(std::abs(lower.Position().x), 0.15f);
}

TEST_F(BodyTest, ASleeperFallsWhenItsGroundGoes) {
    CompoundCollider& ground = AddFloor();
    Body& body = AddCapsule({0, 0.3f});
    ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); }, 2));
    // Nothing here touches the sleeping body itself, so the change of path has to wake it. The new
    // top at -2 plus the half height of 0.25 gives -1.75.
    ground.SetPath(0, {{-50, -3}, {50, -2}});
    RunSteps(60);
    EXPECT_NEAR(body.Position().y, -1.75f, 0.02f);
}

TEST_F(BodyTest, AChangeOfMaterialReachesExistingContacts) {
    AddFloor();
    Body& body = AddCapsule({0, 0.26f});
    RunSteps(40);
    ColliderOf(body).SetMaterial({.Friction = 0, .Bounciness = 0.5f});
    body.SetVelocity({2, 0});
    RunSteps(25);
    EXPECT_NEAR(body.Velocity().x, 2, 1e-3f);
    // One step of gravity turns -4 into -4.196, and half of that comes back as about 2.1.
    body.SetVelocity({0, -4});
    RunSteps();
    EXPECT_NEAR(body.Velocity().y, 2.1f, 0.05f);
}

TEST_F(BodyTest, AMovedDynamicBodyCollidesAndKeepsItsVelocity) {
    AddGround({{{-5, 1}, {5, 1 + PIXEL}}});
    Body& body = AddCapsule({0, 0}, {0.5f, 0});
    // The next step carries out the move, adds no gravity and leaves the velocity exactly as it
    // was.
    body.MoveTo({0, 0.3f});
    RunSteps();
    EXPECT_TRUE(IsNear(body.Position(), {0, 0.3f}));
    EXPECT_EQ(body.Velocity(), Vec2(0.5f, 0));
    // The target lies beyond the ceiling, whose underside is at 1, so the move must stop at 1 -
    // 0.25 = 0.75.
    body.MoveTo({0, 1.8f});
    RunSteps();
    EXPECT_NEAR(body.Position().y, 0.75f, 0.02f);
}

TEST_F(BodyTest, ForcesLastOneStepAndGravityScales) {
    Body& body = AddCapsule({0, 0});
    body.SetGravityScale(0.5f);
    body.AddForce({10, 0});
    RunSteps(2);
    // The force gives 10 * 0.02 = 0.2 in the first step; lasting for both, it would give 0.4. Half
    // gravity over both steps gives 2 * 0.02 * 4.905 = 0.1962.
    EXPECT_TRUE(IsNear(body.Velocity(), {0.2f, -0.1962f}));
}

TEST_F(BodyTest, TheObjectIsInterpolatedWhateverItsParentDoes) {
    Object& parent = CreateObject("Parent", {5, 5});
    Object& object = parent.CreateChild("Shot", {1, 0});
    Body& body = object.Add<Body>(BodyType::Kinematic);
    Physics& physics = GetRuntime().GetPhysics();
    parent.SetPosition({-20, 0});

    body.TurnTo(170);
    physics.Step(0.02f);
    body.MoveTo({16, 5});
    body.TurnTo(-170);
    physics.Step(0.02f);
    // A quarter of the way from (6, 5) to (16, 5) is 8.5. The turn takes the short way of 20
    // degrees, so a quarter of it ends at 175, not at 85.
    physics.Interpolate(0.25f);
    EXPECT_EQ(body.Position(), Vec2(16, 5));
    EXPECT_TRUE(IsNear(object.Position(), {8.5f, 5}));
    EXPECT_NEAR(object.Rotation(), 175, 1e-3f);

    // This jumps without blending; halfway from the old place would be (8, 3).
    body.SetPosition({0, 1});
    physics.Interpolate(0.5f);
    EXPECT_EQ(object.Position(), Vec2(0, 1));
}

TEST_F(BodyTest, LeavesAndRejoinsTheSimulation) {
    Body& body = AddCapsule({0, 5});
    const std::array<std::function<void(bool)>, 2> switches{[&](bool on) { body.SetSimulated(on); },
                                                            [&](bool on) { body.GetObject().SetActive(on); }};
    for (const auto& turn : switches) {
        const Vec2 position = body.Position();
        turn(false);
        RunSteps(3);
        EXPECT_EQ(body.Position(), position);
        EXPECT_FALSE(GetPhysics().Overlaps({}, position, ALL));
        turn(true);
        // No step has run since the switch, so queries must see it at once.
        EXPECT_TRUE(GetPhysics().Overlaps({}, position, ALL));
        RunSteps(3);
        EXPECT_LT(body.Position().y, position.y);
    }
}

TEST(BodyPath, IsTheSameAtAnyFrameRate) {
    const auto pathAt = [](double framesPerSecond) {
        PhysicsWorld world;
        world.GetPlatform().SetFrameTime(1.0 / framesPerSecond);
        world.AddStairs(0.4f);
        Body& body = world.AddCapsule({-3, 2}, {9, 1});
        std::vector<Vec2> path;
        body.GetObject().Add<EachStep>([&] { path.push_back(body.Position()); });
        world.RunSeconds(2.1);
        // Frames of different lengths can end on slightly different step counts. Of the roughly
        // 105 steps in 2.1 seconds, the first 100 are compared, and for exact equality.
        path.resize(100);
        return path;
    };
    const std::vector<Vec2> reference = pathAt(60);
    EXPECT_GT(reference.back().x, -1.0f);
    EXPECT_EQ(pathAt(30), reference);
    EXPECT_EQ(pathAt(144), reference);
}

TEST_F(BodyTest, StepsAndQueriesAllocateNothing) {
    AddStairs(0.2f);
    Body& body = AddCapsule({0, 1}, {3, 0});
    body.GetObject().Add<Rope>(Vec2(0, 3), 4.0f);
    CreateObject("Zone", {1, 0.5f}).Add<ShapeCollider>(Shape::Box({2, 2}), ColliderRole::Trigger);
    std::array<CastHit, 4> hits;

    const auto tumble = [&] {
        body.SetPosition({0, 1});
        body.SetVelocity({3, 0});
        for (int step = 0; step < 100; ++step) {
            GetRuntime().GetPhysics().Step(0.02f);
            EXPECT_FALSE(ColliderOf(body).Cast({0, -1}, UNLIMITED, ALL, hits).empty());
        }
    };
    // The first contacts fill Box2D's pools.
    tumble();
    const std::int64_t before = AllocatedBytesOnThisThread();
    tumble();
    EXPECT_EQ(AllocatedBytesOnThisThread(), before);
}

TEST_F(RopeTest, GoesSlackHoldsItsLengthAndLetsGo) {
    const Vec2 anchor(0, 10);
    Body& body = AddCapsule({2, 10});
    Rope& rope = body.GetObject().Add<Rope>(anchor, 5.0f);
    RunSteps(10);
    EXPECT_TRUE(IsNear(body.Velocity(), {0, -1.962f})) << "a slack rope does nothing";

    float longest = 0;
    float leftmost = 0;
    for (int step = 0; step < 200; ++step) {
        RunSteps();
        // The rope tightens once the body is about 4.58 below the anchor, since 2 across and 4.58
        // down make 5.
        longest = std::max(longest, Distance(body.Position(), anchor));
        leftmost = std::min(leftmost, body.Position().x);
    }
    EXPECT_NEAR(longest, 5, 0.02f);
    EXPECT_LT(leftmost, -2.0f);

    rope.SetLength(3);
    RunSteps(10);
    EXPECT_LT(Distance(body.Position(), anchor), 3.02f);

    // On a rope of length 3 the body could get no lower than 7, so falling below 0 shows that it
    // was let go.
    rope.DestroyComponent();
    RunSteps(100);
    EXPECT_LT(body.Position().y, 0.0f);
}

TEST_F(RopeTest, NeedsABodyAndGoesWithIt) {
    EXPECT_THROW(CreateObject().Add<Rope>(Vec2(0), 1.0f), InvalidOperationError);
    Body& body = AddCapsule({0, 0});
    const Ref<Rope> rope = &body.GetObject().Add<Rope>(Vec2(0, 1), 1.0f);
    body.GetObject().Destroy();
    RunSteps(2);
    EXPECT_FALSE(rope);
}

TEST_F(TriggerTest, FindsSleepersAndStopsReportingOnceRemoved) {
    AddFloor();
    Body& first = AddCapsule({-0.6f, 0.26f});
    Body& second = AddCapsule({0.6f, 0.26f});
    ASSERT_TRUE(RunUntil([&] { return first.IsSleeping() && second.IsSleeping(); }, 2));

    Object& crate = CreateObject("Crate", {0, 3});
    Body& crateBody = crate.Add<Body>(BodyType::Kinematic);
    crate.Add<ShapeCollider>(Shape::Box({0.7f, 0.7f}), ColliderRole::Trigger);
    std::vector<Body*> touched;
    crate.Add<OverlapListener>([&](Collider& other) {
        touched.push_back(other.GetBody());
        // The third report comes in a later step than the first two, so the crate goes while the
        // second body is still due. The triggers added right away may take over what the removed
        // one gave up, and still no fourth report may follow.
        if (touched.size() < 3) return;
        crate.Remove();
        for (int i = 0; i < 8; ++i) CreateObject().Add<ShapeCollider>(CAPSULE, ColliderRole::Trigger);
    });
    RunSteps();
    EXPECT_TRUE(touched.empty());

    crateBody.MoveTo({0, 0.4f});
    RunSteps(4);
    EXPECT_EQ(touched, (std::vector{&first, &second, &first}));
    EXPECT_TRUE(first.IsSleeping());
}

} // namespace
} // namespace Brindax::Gameplay
