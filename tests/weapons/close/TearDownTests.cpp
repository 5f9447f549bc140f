/*
 * Brings a close-range weapon to the middle of its action, breaks in with one of four endings and
 * checks that no trace of the weapon stays. The test notes the number of scene objects, lets
 * reach() play up to the moment and requires exactly one object of the weapon's name. A restart or
 * a new map must then give back the same object count and an unchanged first fighter, a pause must
 * hold the weapon and let it finish, and leaving must load the home scene without it.
 */
#include "CloseRangeBattle.h"

#include "presentation/SceneNames.h"
#include "weapons/GrapplingHook.h"
#include "weapons/SilentButtDeadlyMine.h"

namespace Brindax::Gameplay {
namespace {

/// A close-range weapon caught in the middle of what it does.
struct Moment {
    // Becomes the first part of the test's name, so it must be unique and hold only letters,
    // digits or underscores.
    std::string_view Name;
    PrototypeWeapon Weapon;
    /// What the weapon is doing by then.
    std::string_view Object;
};

const Moment MOMENTS[] = {
    {"Strike", PrototypeWeapon::OddSock, "Odd Sock"},
    {"Bell", PrototypeWeapon::DinnerDinger, "Dinner Dinger"},
    {"Jack", PrototypeWeapon::KickbackJack, "Kickback Jack"},
    {"Lasso", PrototypeWeapon::LintLasso, "Lint Lasso"},
    {"Slap", PrototypeWeapon::PimpHand, "Pimp Hand slap"},
    {"HookOnItsRope", PrototypeWeapon::GrapplingHook, "Grappling Hook"},
    {"JetPack", PrototypeWeapon::JetPack, "Jet Pack"},
    {"MinePinching", PrototypeWeapon::SilentButtDeadly, "Silent Butt Deadly"},
};

// The values index ENDINGS in nameOf, so both must keep the same order.
enum class Ending { Restart, NewMap, Pause, Leave };

class Interrupted : public CloseRangeBattle, public testing::WithParamInterface<std::tuple<Moment, Ending>> {
protected:
    /// From the first fighter's first turn to the moment.
    void reach(const Moment& moment) {
        switch (moment.Weapon) {
        case PrototypeWeapon::GrapplingHook:
            place(owner(), floorBelow(carveHall({12.0f, 6.0f})));
            choose(moment.Weapon);
            RunSeconds(0.5);
            fire();
            ASSERT_TRUE(RunUntil([this] { return hook() && hook()->IsAttached(); }, 1.0));
            break;
        case PrototypeWeapon::JetPack:
            choose(moment.Weapon);
            fire();
            RunSeconds(1.0);
            break;
        case PrototypeWeapon::SilentButtDeadly: {
            place(owner(), floorBelow(carveHall({12.0f, 6.0f})));
            RunSeconds(1.0);
            choose(moment.Weapon);
            fire();
            // The mine lies where the planter stood when it fired, so that spot is kept before the
            // planter moves 3 units off and the rival takes its place.
            const Vec2 mine = owner().Position();
            place(owner(), mine + Vec2(3.0f, 0.0f));
            place(rival(), mine);
            ASSERT_TRUE(RunUntil(
                [this] {
                    const Object* object = GetScene().FindObject("Silent Butt Deadly");
                    return object && object->Find<SilentButtDeadlyMine>()->IsPinching();
                },
                2.0));
            break;
        }
        default:
            place(owner(), SKY);
            place(rival(), SKY + Vec2(1.5f, 0.0f), -1);
            choose(moment.Weapon);
            fire();
        }
    }
    // Null until the hook's object exists, which is why the wait in reach() tests it before asking
    // whether it is attached.
    GrapplingHook* hook() {
        Object* object = GetScene().FindObject("Grappling Hook");
        return object ? object->Find<GrapplingHook>() : nullptr;
    }
};

TEST_P(Interrupted, LeavesNothingBehind) {
    const auto& [moment, ending] = GetParam();
    const std::size_t objects = GetScene().Objects().size();
    reach(moment);
    // A failed ASSERT inside reach() leaves only reach(), so the test has to stop itself here.
    if (HasFatalFailure()) return;
    ASSERT_EQ(objectsNamed(moment.Object), 1);

    switch (ending) {
    case Ending::Restart: battle().RestartMatch(); break;
    // The same seed is used again, so that the object count can be held against the one taken
    // before.
    case Ending::NewMap: battle().Generate(battle().World().Seed); break;
    case Ending::Pause: {
        PressKey(Key::Escape);
        RunSeconds(3.0);
        EXPECT_EQ(objectsNamed(moment.Object), 1) << "a pause stops the weapon where it is";
        PressKey(Key::Escape);
        RunFrames();
        // Only the hook is fired a second time; the other weapons run out by themselves. The jet
        // pack has about 9 of its 10 seconds left here, which the 12 allowed below cover.
        if (moment.Weapon == PrototypeWeapon::GrapplingHook) fire();
        const auto ended = [this] { return battle().GetMatch().TurnState() != ETurnState::ProjectileFlight; };
        EXPECT_TRUE(RunUntil(ended, 12.0)) << "and the shot goes on to its end afterwards";
        return;
    }
    // Returns before the checks at the end, which need a running battle and its fighters.
    case Ending::Leave:
        GetRuntime().LoadScene(HOME_SCENE);
        RunFrames(2);
        EXPECT_EQ(GetRuntime().SceneName(), HOME_SCENE);
        EXPECT_EQ(objectsNamed(moment.Object), 0);
        return;
    }
    ASSERT_TRUE(awaitInput());
    EXPECT_EQ(objectsNamed(moment.Object), 0);
    EXPECT_EQ(GetScene().Objects().size(), objects);
    // Object counts can't show a fighter left altered, so its collider material and its flight are
    // checked on their own.
    EXPECT_EQ(owner().HitCollider().Material(), PhysicsMaterial{});
    EXPECT_FALSE(owner().IsJetPacking());
    EXPECT_EQ(battle().GetMatch().ActiveCombatant(), &owner());
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Moment;
// failures then print the name instead of raw bytes.
void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.Name;
}

// The moment "Bell" with Ending::Pause, which is index 2, gives "BellThenPause".
std::string nameOf(const testing::TestParamInfo<std::tuple<Moment, Ending>>& info) {
    constexpr std::array<std::string_view, 4> ENDINGS{"Restart", "NewMap", "Pause", "Leave"};
    return std::string(std::get<0>(info.param).Name) + "Then" +
           std::string(ENDINGS[static_cast<std::size_t>(std::get<1>(info.param))]);
}

INSTANTIATE_TEST_SUITE_P(Moments, Interrupted,
                         testing::Combine(testing::ValuesIn(MOMENTS), testing::Values(Ending::Restart, Ending::NewMap,
                                                                                      Ending::Pause, Ending::Leave)),
                         nameOf);

} // namespace
} // namespace Brindax::Gameplay
