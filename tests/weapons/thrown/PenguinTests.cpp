/*
 * Launches the homing penguin at a locked rival and checks its lock, its way around terrain, its
 * blow and what is left afterwards. Choosing the weapon locks the second fighter, and a tap or
 * SelectTargetAt() can change or clear that lock, without which the weapon won't fire. The flight
 * is followed through CurrentPenguin(), and after the strike through CurrentPenguinBurst(). One
 * test calls the blast directly, so that damage and knock can be measured with no flight or
 * gravity in between.
 */
#include "ThrownBattle.h"

#include "battle/orchestration/PenguinFamily.h"
#include "engine/physics/Physics.h"
#include "terrain/PhysicsLayers.h"
#include "weapons/PettyPenguinBlast.h"
#include "weapons/PettyPenguinFlightVisual.h"
#include "weapons/PettyPenguinProjectile.h"

namespace Brindax::Gameplay {
namespace {

class Penguin : public ThrownBattle {
protected:
    PenguinFamily& penguins() { return family<PenguinFamily>(); }
    // True when the straight line from one fighter to the other meets terrain; the mask leaves
    // everything else out of the cast.
    bool groundBetweenFighters() {
        return GetRuntime()
            .GetPhysics()
            .CastLine(fighter(0).Position(), fighter(1).Position(), TERRAIN_MASK)
            .has_value();
    }
};

TEST_F(Penguin, ChasesTheLockedRivalAndStrikesIt) {
    start();
    choose(PrototypeWeapon::PettyPenguin);
    EXPECT_EQ(battle().Rack().LockedTarget(), &fighter(1));
    RunFrames();
    ASSERT_TRUE(GetScene().FindObject("Penguin target lock"));
    EXPECT_TRUE(GetScene().FindObject("Penguin target lock")->IsActive());
    Tap("touch-fire");
    ASSERT_TRUE(penguins().CurrentPenguin());
    EXPECT_EQ(penguins().Status(), "Petty Penguin chasing");

    ASSERT_TRUE(awaitSettling());
    EXPECT_LE(fighter(1).Health(), 100.0f - 40.0f);
    EXPECT_EQ(fighter(0).Health(), 100.0f);
    EXPECT_EQ(impactLines(), 1u);
    // The burst outlasts the penguin into the settling, but has to be gone by the time the next
    // turn takes input.
    EXPECT_TRUE(penguins().CurrentPenguinBurst());
    ASSERT_TRUE(awaitInput());
    EXPECT_EQ(activeTeam(), 1);
    EXPECT_FALSE(GetScene().FindObject("Petty Penguin foam burst"));
}

TEST_F(Penguin, FliesOverTheGroundBetween) {
    int seed = 0;
    // Tries seeds 1 to 60 at most, and the assertion after the loop catches the case where none
    // has a wall.
    do {
        start(++seed);
    } while (!groundBetweenFighters() && seed < 60);
    ASSERT_TRUE(groundBetweenFighters()) << "no map with a wall between the fighters";
    choose(PrototypeWeapon::PettyPenguin);
    Tap("touch-fire");
    bool detoured = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const PettyPenguinProjectile* penguin = penguins().CurrentPenguin();
            // Waypoints are used up on the way, so having seen one at any step is what counts. The
            // pointer is tested first, as the penguin may be gone.
            detoured |= penguin && penguin->RemainingWaypoints() > 0;
            return !penguin || penguin->IsImpacting();
        },
        12.0));
    EXPECT_TRUE(detoured);
    ASSERT_TRUE(awaitSettling());
    EXPECT_LE(fighter(1).Health(), 60.0f) << "map " << seed;
}

TEST_F(Penguin, StrikesItsVictimOnceAndSparesItTheSplash) {
    start();
    SlugController& victim = fighter(1);
    // The victim is listed twice on purpose: a blast that handled each entry would hurt and knock
    // it twice.
    const FighterList twice{&fighter(0), &victim, &victim};
    for (const float heading : {-5.0f, 5.0f}) {
        victim.RestoreHealth();
        // The knock adds to the velocity the victim already has, and the second pass starts with
        // that of the first, so only the difference is compared.
        const Vec2 was = victim.Velocity();
        PettyPenguinBlast::Apply(battle().GetBattlefield().Terrain(), twice, victim.Position(), &victim,
                                 {heading, -3.0f});
        EXPECT_FLOAT_EQ(victim.Health(), 100.0f - PettyPenguinBlast::DIRECT_DAMAGE);
        // The sideways knock follows the heading: -5 pushes to the left and 5 to the right, with
        // the same strength.
        EXPECT_NEAR(victim.Velocity().x - was.x, std::copysign(PettyPenguinBlast::DIRECT_KNOCK.x, heading), 1e-3f);
        EXPECT_NEAR(victim.Velocity().y - was.y, PettyPenguinBlast::DIRECT_KNOCK.y, 1e-3f);
    }
    EXPECT_EQ(fighter(0).Health(), 100.0f);
}

TEST_F(Penguin, ATapOnTheBattlefieldLocksOnlyARival) {
    start();
    choose(PrototypeWeapon::PettyPenguin);
    tapWorld(fighter(0).Position());
    // Choosing the weapon had locked the rival, so the tap on the own fighter really took a lock
    // away.
    EXPECT_FALSE(battle().Rack().LockedTarget());
    battle().View().Pan(fighter(1).Position() - battle().View().GetCamera().Position());
    RunFrames();
    tapWorld(fighter(1).Position());
    EXPECT_EQ(battle().Rack().LockedTarget(), &fighter(1));
    EXPECT_FALSE(battle().Rack().SelectTargetAt(fighter(0).Position()));
    // The refused choice also drops the earlier lock, which leaves nothing to fire at.
    EXPECT_FALSE(battle().Rack().CanFire());
    EXPECT_FALSE(battle().Rack().FireSelectedWeapon(0.0f, 20.0f));
    // A point 0.3 units beside the rival still counts as the rival.
    EXPECT_TRUE(battle().Rack().SelectTargetAt(fighter(1).Position() + Vec2(0.3f, 0.0f)));
    EXPECT_TRUE(battle().Rack().CanFire());
}

TEST_F(Penguin, EndsTheShotOnceWhenItsTargetDiesOnTheWay) {
    start();
    choose(PrototypeWeapon::PettyPenguin);
    Tap("touch-fire");
    RunSeconds(0.8);
    fighter(1).ReceiveHazardDamage(100.0f);
    EXPECT_TRUE(RunUntil([this] { return !penguins().CurrentPenguin(); }, 12.0));
    ASSERT_TRUE(RunUntil([this] { return turnState() == ETurnState::GameOver; }, 10.0));
    EXPECT_EQ(battle().GetMatch().WinningTeam(), 0);
}

TEST_F(Penguin, LeavesNothingBehindAtAnyPhase) {
    start();
    expectRestartsLeaveNothing({0.0, 0.3, 3.0}, [this](double seconds) {
        // Runs at the start of each round, so from the second on it looks for smoke left by the
        // round before; the check after the loop covers the last.
        EXPECT_FALSE(GetScene().FindObject("Penguin white smoke trail"));
        choose(PrototypeWeapon::PettyPenguin);
        Tap("touch-fire");
        // Waits for the burst but at most the given time, so 0.0 and 0.3 break in early, while 3.0
        // stops as soon as the penguin has struck. Either outcome will do, so the result is not
        // tested.
        RunUntil([this] { return penguins().CurrentPenguinBurst() != nullptr; }, seconds);
    });
    EXPECT_FALSE(GetScene().FindObject("Penguin white smoke trail"));
}

} // namespace
} // namespace Brindax::Gameplay
