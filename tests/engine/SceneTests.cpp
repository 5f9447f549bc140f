/*
 * Checks the object scene's rules on lifetime and order, along with events, seeded random numbers,
 * number formatting and the preference file. In the scene tests, Probe components run lambdas at
 * each stage of their life; these append to a string or change the scene from inside a callback,
 * while the TestEngine advances by frames or steps. Ref handles show what has died, since they
 * turn false once their target is gone. The expected strings fix the order of calls, not just
 * their number.
 */
#include "engine/core/Event.h"
#include "engine/core/NumberFormat.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeCollider.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Brindax::Gameplay {
namespace {

// The callbacks start as empty functions rather than null ones, so a test sets what it needs and
// the overrides can call them unchecked.
struct Probe final : Component {
    std::function<void()> Step = [] {};
    std::function<void()> Frame = [] {};
    std::function<void()> Disabled = [] {};
    std::function<void()> Destroyed = [] {};

    void OnFixedStep(float) override { Step(); }
    void OnFrame(float) override { Frame(); }
    void OnDisable() override { Disabled(); }
    void OnDestroy() override { Destroyed(); }
};

// The loop has no end of its own; the removal of its object has to stop it. A resume after the
// third pass would raise steps to 4, which the test would notice.
Routine countThenRemove(Object& object, int& steps) {
    while (true) {
        if (++steps == 3) object.Remove();
        co_await NextFrame{};
    }
}

TEST(SeededRandom, KeepsItsSequenceAlsoWhenSeedingOverflows) {
    // The numbers are pinned one by one, so a change to the generator that gives other values for
    // the same seed fails here.
    const std::pair<int, std::array<int, 3>> cases[] = {{0, {1559595546, 1755192844, 1649316166}},
                                                        {42, {1434747710, 302596119, 269548474}},
                                                        {-1999999999, {1250015411, 1511885116, 51968186}}};
    for (const auto& [seed, values] : cases) {
        SeededRandom random(seed);
        for (const int value : values) EXPECT_EQ(random.NextRaw(), value) << seed;
    }
}

TEST(NumberFormat, RoundsHalvesAwayFromZeroAndHasNoNegativeZero) {
    // Rounding halves to even would give 2 here. In the next line -0.04 rounds to zero and has to
    // lose its sign as well.
    EXPECT_EQ(FormatFixed(2.5, 0), "3");
    EXPECT_EQ(FormatFixed(-0.04, 1), "0.0");
    EXPECT_EQ(FormatShort(8.96), "9");
    EXPECT_EQ(FormatGrouped(-123456), "-123,456");
}

TEST(Event, HandlersMayEndSubscriptionsAndTheEventItself) {
    auto event = std::make_unique<Event<>>();
    auto owner = std::make_unique<Probe>();
    std::string calls;
    // The first handler destroys the owner of the second before its turn comes, so "orphan" must
    // not appear although the subscription existed when Raise began.
    event->Subscribe([&] { owner.reset(); });
    event->Subscribe(*owner, [&] { calls += "orphan "; });
    event->Subscribe([&] {
        // This destroys the event while one of its handlers is still running. The next line uses
        // the handler's captures, so the handler has to stay alive until it returns; the fourth
        // must not be called any more.
        event.reset();
        calls += "last";
    });
    event->Subscribe([&] { calls += " too late"; });
    event->Raise();
    EXPECT_EQ(calls, "last");
}

TEST(Scene, CallbacksAndRoutinesMayAddAndDestroyAnything) {
    int steps = 0;
    TestEngine engine;
    const Ref<Object> bystander = &engine.CreateObject();
    const Ref<Probe> probe = &engine.CreateObject("Busy").Add<Probe>();
    // Adds a child in each frame while the scene is going through its components. The children go
    // down with their parent, which is why the scene ends up empty.
    probe->Frame = [&] { probe->GetObject().CreateChild("Child").Add<Probe>(); };
    probe->Destroyed = [&] { bystander->Destroy(); };
    const RoutineHandle routine = probe->StartRoutine(countThenRemove(probe->GetObject(), steps));
    // A routine runs up to its first co_await inside StartRoutine, so the first step is counted
    // before any frame.
    EXPECT_EQ(steps, 1);
    engine.RunFrames(6);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(probe || bystander || routine.IsRunning());
    EXPECT_TRUE(engine.GetScene().Objects().empty());
}

Routine reactivate(Object& object) {
    co_await NextFrame{};
    object.SetActive(true);
}

TEST(Scene, DeactivatingInsideAStepOrAnEventActsAtOnce) {
    std::string calls;
    Event<> alarm;
    TestEngine engine;
    const Physics& physics = engine.GetRuntime().GetPhysics();
    // The ray runs along y = 0 from x = -3 to 3, through the wall at the origin. The Stranger, a
    // circle of radius 0.5 at (0, 2), stays clear of it and cannot be mistaken for the wall.
    const auto blocked = [&] { return physics.CastRay({-3, 0}, {1, 0}, 6, QueryFilter{~0u}).has_value(); };
    Object& wall = engine.CreateObject("Wall");
    wall.Add<ShapeCollider>(Shape::Box({1, 1}));
    wall.Add<Probe>().Disabled = [&] { calls += "disabled "; };

    Probe& stepper = engine.CreateObject("Stepper").Add<Probe>();
    const Ref<Probe> listener = &engine.CreateObject("Listener").Add<Probe>();
    alarm.Subscribe(*listener, [&] {
        wall.SetActive(false);
        // Asked within the same step: the wall must already be out of physics, not at the end of
        // the step. "disabled" comes before "gone" because SetActive calls OnDisable before it
        // returns.
        calls += blocked() ? "still there " : "gone ";
        listener->GetObject().Destroy();
        stepper.StartRoutine(reactivate(wall));
        engine.CreateObject("Stranger", {0, 2}).Add<ShapeCollider>(Shape::Circle(0.5f));
    });
    stepper.Step = [&] {
        alarm.Raise();
        calls += "raised ";
    };
    ASSERT_TRUE(blocked());
    engine.RunSteps();
    EXPECT_EQ(calls, "disabled gone raised ");
    // Falls from y = 5 to y = 1 and meets the Stranger's top at 2.5. The wall is still inactive
    // here, since its routine waits for a frame.
    EXPECT_TRUE(physics.CastRay({0, 5}, {0, -1}, 4, QueryFilter{~0u})) << "what a callback adds is in physics at once";

    EXPECT_TRUE(engine.RunUntil([&] { return wall.IsActive(); }, 0.1));
    EXPECT_TRUE(blocked());
    EXPECT_FALSE(listener);
    engine.RunSteps();
    EXPECT_EQ(calls, "disabled gone raised raised ") << "the subscription ended with its owner";
}

TEST(Scene, ChangesAtTheEndOfTheFrameAndDisablesAllBeforeDestroyingAny) {
    std::string calls;
    TestEngine engine;
    engine.GetRuntime().RegisterScene("Next", [&](Scene&) { calls += "!"; });
    for (int i = 0; i < 2; ++i) {
        auto& probe = engine.CreateObject().Add<Probe>();
        probe.Frame = [&] {
            engine.GetRuntime().LoadScene("Next");
            calls += "f";
        };
        probe.Disabled = [&] { calls += "d"; };
        probe.Destroyed = [&] { calls += "x"; };
    }
    engine.RunFrames(2);
    // Both probes finish the frame (ff) although the first has already asked for the change. Then
    // both are disabled (dd), both destroyed (xx), and the new scene is built once (!) despite two
    // requests. The second frame adds nothing.
    EXPECT_EQ(calls, "ffddxx!");
}

TEST(Scene, WhatIsTakenFromUnderADoomedObjectBeforeTheEndOfTheFrameLivesOn) {
    TestEngine engine;
    Object& keeper = engine.CreateObject("Keeper");
    const Ref<Object> doomed = &engine.CreateObject("Doomed");
    const Ref<Object> saved = &doomed->CreateChild("Saved");
    const Ref<Object> grandchild = &saved->CreateChild("Grandchild");
    int frames = 0;
    grandchild->Add<Probe>().Frame = [&] { ++frames; };
    const Ref<Probe> destroyedComponent = &saved->Add<Probe>();
    const Ref<Object> destroyedItself = &doomed->CreateChild("Destroyed itself");
    const Ref<Object> movedIn = &keeper.CreateChild("Moved in");
    const Ref<Object> tooLate = &doomed->CreateChild("Too late");
    // Runs when the destruction of the doomed object is under way; a move at that point no longer
    // saves the child.
    doomed->Add<Probe>().Destroyed = [&] { tooLate->SetParent(&keeper); };

    // Remove leaves the object in place until the end of the frame, so the moves below still
    // count. The saved child takes its grandchild along, but what was destroyed by its own call
    // stays doomed under a new parent, and what moves in under the doomed one dies with it.
    doomed->Remove();
    destroyedItself->Destroy();
    destroyedComponent->DestroyComponent();
    saved->SetParent(&keeper);
    destroyedItself->SetParent(&keeper);
    movedIn->SetParent(doomed.Get());
    EXPECT_TRUE(saved->IsActive());
    EXPECT_FALSE(grandchild->IsDoomed());
    engine.RunFrames(2);
    EXPECT_TRUE(saved && grandchild);
    // The grandchild misses no frame, not even the one in which its former ancestor goes.
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(doomed || destroyedComponent || destroyedItself || movedIn || tooLate);
}

TEST(PreferenceStore, SurvivesAnInterruptedSaveAndReadsADamagedFileAsEmpty) {
    const std::string file = FreshTemporaryFile("store-test.txt");
    HeadlessPlatform first(file);
    first.GetPreferences().SetInt("Key", 7);
    first.GetPreferences().Save();
    // Imitates a save that broke off while writing its side file. The finished file beside it must
    // still be the one that is read.
    std::ofstream(file + ".new") << "Ke";
    EXPECT_EQ(HeadlessPlatform(file).GetPreferences().GetInt("Key", 0), 7);
    // One value that is not a number spoils the whole file: the sound first line is not kept
    // either.
    std::ofstream(file) << "Key 7\nOther x\n";
    EXPECT_FALSE(HeadlessPlatform(file).GetPreferences().Has("Key"));
    std::filesystem::remove(file);
    std::filesystem::remove(file + ".new");
}

} // namespace
} // namespace Brindax::Gameplay
