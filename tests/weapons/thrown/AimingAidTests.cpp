/*
 * Compares the path that the aiming aid draws with the path the fired shot really takes.
 * predictAndFly() sets the aim, waits for a redraw, copies the drawn points, fires and hangs a
 * FlightRecorder in the scene to note the shot's position after each fixed step. The remaining
 * tests read the aid alone: where the path ends, that it clears after the shot, and how soon it
 * follows a changed aim.
 */
#include "ThrownBattle.h"

#include "battle/hud/MissileTrajectoryPreview.h"
#include "battle/orchestration/GrenadeFamily.h"
#include "battle/orchestration/LunchBoxFamily.h"
#include "battle/orchestration/ToadFamily.h"
#include "battle/orchestration/WeaponTraits.h"
#include "presentation/WaterSurfaceView.h"
#include "weapons/PineappleGrenade.h"
#include "weapons/RocketProjectile.h"
#include "weapons/SplodeToad.h"
#include "weapons/UnhappyMealProjectile.h"

namespace Brindax::Gameplay {
namespace {

/// Writes down where a shot is after each fixed step, up to its last. Made after the shot, so it steps after it.
class FlightRecorder final : public Component {
public:
    // The launch position goes in first, because the aid's points begin there too.
    FlightRecorder(const Projectile& shot, std::vector<Vec2>& positions) : mShot(&shot), mPositions(positions) {
        mPositions.push_back(shot.Position());
    }

private:
    void OnFixedStep(float /*deltaTime*/) override {
        const Projectile* shot = mShot.Get();
        if (!shot || mbEnded) return;
        // The position is written before the end is tested, so the step in which the shot lands or
        // the box opens is still recorded, and no later one is.
        mPositions.push_back(shot->Position());
        mbEnded = !shot->IsActive() || isOpenedBox(*shot);
    }
    // The cast gives null for other kinds of shot, so for them this is false and only IsActive()
    // ends the record.
    static bool isOpenedBox(const Projectile& shot) {
        const auto* meal = dynamic_cast<const UnhappyMealProjectile*>(&shot);
        return meal && meal->HasReleased();
    }

    // The shot may be gone before the recorder is, so the reference is tested for null at each
    // step.
    Ref<const Projectile> mShot;
    std::vector<Vec2>& mPositions;
    bool mbEnded = false;
};

class AimingAid : public ThrownBattle {
protected:
    const MissileTrajectoryPreview& aid() { return battle().Trajectory(); }

    /// The shot in flight of the selected weapon, while it flies on its own.
    const Projectile* flying(PrototypeWeapon weapon) {
        switch (weapon) {
        case PrototypeWeapon::AngryPineapple: return family<GrenadeFamily>().CurrentGrenade();
        case PrototypeWeapon::SplodeToad: return family<ToadFamily>().CurrentToad();
        case PrototypeWeapon::UnhappyMeal: return family<LunchBoxFamily>().CurrentMeal();
        default: {
            const Object* missile = GetScene().FindObject("Preview missile");
            return missile ? missile->Find<RocketProjectile>() : nullptr;
        }
        }
    }

    /// Aims, lets the aid draw, fires, and follows the real flight step by step.
    std::pair<std::vector<Vec2>, std::vector<Vec2>> predictAndFly(PrototypeWeapon weapon, float angle, float power) {
        choose(weapon);
        battle().Aim().SetAimAngle(angle);
        battle().Aim().SetPowerPercent(power);
        // Longer than the tenth of a second between two redraws, so the points belong to the new
        // angle and power.
        RunSeconds(0.15);
        // This has to be a copy, since the aid drops its points once the shot is fired.
        const std::vector<Vec2> predicted(aid().Points().begin(), aid().Points().end());
        PressKey(Key::Space);
        std::vector<Vec2> flown;
        // Looked up before any further step runs, so that the record starts at the launch.
        const Projectile* shot = flying(weapon);
        EXPECT_TRUE(shot);
        if (!shot) return {predicted, flown};
        GetScene().CreateObject("Flight recorder").Add<FlightRecorder>(*shot, flown);
        RunUntil([&] { return flown.size() >= predicted.size() || !flying(weapon); }, 15.0);
        return {predicted, flown};
    }
};

TEST_F(AimingAid, PredictsTheRealFlightStepForStep) {
    const PrototypeWeapon weapons[] = {PrototypeWeapon::Rocket, PrototypeWeapon::AngryPineapple,
                                       PrototypeWeapon::SplodeToad, PrototypeWeapon::UnhappyMeal};
    int seed = 40;
    for (const PrototypeWeapon weapon : weapons) {
        for (const float angle : {-60.0f, 20.0f, 70.0f, 160.0f}) {
            // The 16 flights each get a map of their own, 41 to 56.
            start(++seed);
            // Power varies with the angle: -60 degrees gives 35 - 7.5 = 27.5 percent, and 160
            // gives 35 + 20 = 55.
            const auto [predicted, flown] = predictAndFly(weapon, angle, 35.0f + angle / 8.0f);
            ASSERT_GT(predicted.size(), 1u);
            // No tolerance is given, so the aid must step through the same arithmetic as the
            // flight and stop at the same step.
            EXPECT_EQ(flown, predicted) << WeaponName(weapon) << " at " << angle << " on map " << seed;
        }
    }
}

TEST_F(AimingAid, EndsWhereTheShotDoes) {
    start();
    choose(PrototypeWeapon::Rocket);
    battle().Aim().SetAimAngle(-90.0f);
    RunSeconds(0.15);
    EXPECT_EQ(aid().Contact(), FlightContact::Solid);
    // Fired straight down from a standing fighter, the path has room for hardly more than the
    // launch point and the contact.
    EXPECT_LE(aid().Points().size(), 3u);

    battle().Aim().SetAimAngle(awayFromRival());
    battle().Aim().SetPowerPercent(100.0f);
    RunSeconds(0.15);
    EXPECT_EQ(aid().Contact(), FlightContact::Water);
    // The impact is the rocket's centre, which is one radius above the water when its edge
    // touches.
    EXPECT_NEAR(aid().Impact().y, battle().GetBattlefield().Water().SurfaceHeight() + RocketProjectile::RADIUS, 1e-4);

    PressKey(Key::Space);
    RunFrames();
    EXPECT_TRUE(aid().Points().empty());
}

TEST_F(AimingAid, RedrawsAtMostTenTimesASecond) {
    start();
    choose(PrototypeWeapon::Rocket);
    RunFrames();
    const std::size_t before = aid().Points().size();
    // Straight down makes a much shorter path, so a redraw shows in the number of points.
    battle().Aim().SetAimAngle(-90.0f);
    RunFrames();
    EXPECT_EQ(aid().Points().size(), before);
    RunSeconds(0.1);
    EXPECT_NE(aid().Points().size(), before);
}

} // namespace
} // namespace Brindax::Gameplay
