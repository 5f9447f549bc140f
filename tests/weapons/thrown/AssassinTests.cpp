/*
 * Sends the assassin against the second fighter and checks its deployment, its phases, its beam
 * and its removal. A place beside the target must exist first, so startWithRoom() tries maps until
 * TryGetDeployment() finds one. Choosing the weapon locks the rival and a tap on the fire button
 * launches the attack, which the tests follow through the family's CurrentAssassin() until that is
 * null. The last test needs no battle: it draws its own ground and asks only where the assassin
 * would stand.
 */
#include "ThrownBattle.h"
#include "support/FighterArena.h"

#include "battle/orchestration/AssassinFamily.h"
#include "engine/core/Errors.h"
#include "weapons/AlienAssassinAttack.h"

namespace Brindax::Gameplay {
namespace {

using Phase = AlienAssassinAttack::AssassinPhase;

class Assassin : public ThrownBattle {
protected:
    AssassinFamily& assassins() { return family<AssassinFamily>(); }
    /// The first map with room to stand beside the rival.
    void startWithRoom() {
        int seed = 0;
        // Tries seeds 1 to 40 at most. The loop can also end without a place, so the same question
        // is asserted afterwards.
        do {
            start(++seed);
        } while (!AlienAssassinAttack::TryGetDeployment(&fighter(0), &fighter(1)) && seed < 40);
        ASSERT_TRUE(AlienAssassinAttack::TryGetDeployment(&fighter(0), &fighter(1)));
    }
};

TEST_F(Assassin, StrikesTheLockedRivalAndVanishes) {
    startWithRoom();
    choose(PrototypeWeapon::AlienAssassin);
    EXPECT_EQ(battle().Rack().LockedTarget(), &fighter(1));
    RunFrames();
    ASSERT_TRUE(GetScene().FindObject("Assassin target lock"));
    Tap("touch-fire");
    const AlienAssassinAttack* assassin = assassins().CurrentAssassin();
    ASSERT_TRUE(assassin);
    EXPECT_EQ(assassins().Status(), "Alien Assassin on assignment");

    // Begins with the phase at launch; the loop below adds one only when it differs from the last,
    // however many steps a phase takes.
    std::vector<Phase> phases{assassin->Phase()};
    bool beamHitTheRival = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // This comes first because the assassin pointer must not be read once the family has
            // let go of it.
            if (!assassins().CurrentAssassin()) return true;
            if (phases.back() != assassin->Phase()) phases.push_back(assassin->Phase());
            // Gathered over the whole run, so it is enough that the beam names the rival at one
            // step.
            beamHitTheRival |= assassin->BeamHit() == &fighter(1);
            return false;
        },
        5.0));
    EXPECT_EQ(phases.size(), 10u);
    EXPECT_TRUE(beamHitTheRival);
    // Flung at 22 units a second up and away, the rival may well land in the sea.
    EXPECT_LE(fighter(1).Health(), 100.0f - AlienAssassinAttack::BEAM_DAMAGE);
    EXPECT_EQ(impactLines(), 1u);
    ASSERT_TRUE(awaitSettling());
    // If the rival died of the fling, no second turn comes and the game is over instead.
    ASSERT_TRUE(RunUntil([this] { return activeTeam() == 1 || turnState() == ETurnState::GameOver; }, 30.0));
}

TEST_F(Assassin, AVictimThatDiesFirstIsNotShot) {
    startWithRoom();
    choose(PrototypeWeapon::AlienAssassin);
    Tap("touch-fire");
    ASSERT_TRUE(RunUntil([this] { return assassins().CurrentAssassin()->Phase() == Phase::Checking; }, 2.0));
    // Killed during Checking, before the beam. That no impact line appears shows that the attack
    // ended without a hit.
    fighter(1).ReceiveHazardDamage(100.0f);
    RunSteps(2);
    EXPECT_FALSE(assassins().CurrentAssassin());
    EXPECT_EQ(impactLines(), 0u);
    ASSERT_TRUE(RunUntil([this] { return turnState() == ETurnState::GameOver; }, 10.0));
}

TEST_F(Assassin, ADeploymentMustBeFoundAgainToBegin) {
    startWithRoom();
    const auto deployment = AlienAssassinAttack::TryGetDeployment(&fighter(0), &fighter(1));
    // A fighter can't be its own target.
    EXPECT_FALSE(AlienAssassinAttack::TryGetDeployment(&fighter(0), &fighter(0)));
    // The place given to Begin() may differ a little from the one it finds again: 0.05 units still
    // pass, 0.06 don't.
    for (const float off : {0.05f, 0.06f}) {
        auto& attack = GetScene().CreateObject("Alien Assassin").Add<AlienAssassinAttack>();
        const AlienAssassinAttack::Deployment moved{deployment->Feet + Vec2(off, 0.0f), deployment->Facing};
        // The dividing value lies between the two offsets, so no float has to be compared for
        // equality.
        if (off > 0.055f) {
            EXPECT_THROW(attack.Begin(fighter(0), fighter(1), moved, nullptr, nullptr), ArgumentError);
        } else {
            EXPECT_NO_THROW(attack.Begin(fighter(0), fighter(1), moved, nullptr, nullptr));
        }
        attack.Cancel();
    }
}

TEST_F(Assassin, WithoutItsSheetsTheWeaponIsRefusedAndTheLockHasNoPicture) {
    startWithRoom();
    GetRuntime().GetResources().Hide("Weapons/alien-assassin");
    GetRuntime().GetResources().Hide("Weapons/alien-assassin-effects");
    battle().Generate(1);
    ASSERT_TRUE(awaitInput());
    // Room to stand is made sure of first, so that the refusal below can't come from the lack of a
    // place.
    ASSERT_TRUE(AlienAssassinAttack::TryGetDeployment(&fighter(0), &fighter(1)));
    choose(PrototypeWeapon::AlienAssassin);
    RunFrames();
    ASSERT_TRUE(GetScene().FindObject("Assassin target lock"));
    EXPECT_FALSE(battle().Rack().FireSelectedWeapon(0.0f, 20.0f));
    EXPECT_EQ(turnState(), ETurnState::Aiming);
}

TEST_F(Assassin, LeavesNothingBehindAtAnyPhase) {
    startWithRoom();
    expectRestartsLeaveNothing({0.1, 1.3, 2.0}, [this](double seconds) {
        choose(PrototypeWeapon::AlienAssassin);
        Tap("touch-fire");
        RunSeconds(seconds);
    });
}

class AssassinGround : public FighterArena, public testing::Test {};

TEST_F(AssassinGround, StandsUnderALowRoofWhenTheRoofHidesTheTarget) {
    // A slab over the near side of the target: the highest drops land on it, and from there the target can't be
    // seen, but the floor below it has room to stand.
    constexpr float ROOF_BOTTOM = FLOOR + 1.8f;
    constexpr float ROOF_TOP = FLOOR + 2.1f;
    SetGround({640, 160}, [](int x, int y) {
        const Vec2 point = Vec2(float(x), float(y)) * PIXEL;
        // A pixel is solid below the floor or inside the slab, which leaves 1.8 units of air
        // between the two.
        return point.y < FLOOR || (point.x > 16.0f && point.x < 19.3f && point.y > ROOF_BOTTOM && point.y < ROOF_TOP);
    });
    const SlugController& owner = Land({10.0f, FLOOR + 0.5f});
    const SlugController& target = Land({20.0f, FLOOR + 0.5f}, 1);

    const auto deployment = AlienAssassinAttack::TryGetDeployment(&owner, &target);
    ASSERT_TRUE(deployment);
    EXPECT_EQ(deployment->Facing, 1);
    // 20 - 1.45 = 18.55 lies between 16 and 19.3, so the place is under the slab. The height check
    // that follows tells the floor from the slab's top.
    EXPECT_NEAR(deployment->Feet.x, target.Position().x - 1.45f, 0.05f);
    EXPECT_LT(deployment->Feet.y, ROOF_BOTTOM);
}

} // namespace
} // namespace Brindax::Gameplay
