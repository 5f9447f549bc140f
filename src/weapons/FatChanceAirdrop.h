#pragma once

#include "weapons/Blast.h"
#include "weapons/Projectile.h"

namespace Brindax::Gameplay {

class DestructibleTerrain;

/// The Fat Chance airstrike: a bomber flies in from the left and lets go of its bomb above the drop point; the bomb
/// sinks on a tiny parachute, which soon tears away, and then falls until it meets anything at all.
class FatChanceAirdrop final : public Projectile {
public:
    enum class DropPhase { Approach, Parachute, Freefall, Finished };

    static constexpr float CHUTE_SECONDS = 2.0f;
    static constexpr float CHUTE_SPEED = 3.0f;
    static constexpr float RADIUS = 0.3f;
    static constexpr float APPROACH_SECONDS = 1.2f;
    static constexpr float LIFETIME = 20.0f;
    static constexpr float APPROACH_DISTANCE = 18.0f;
    /// The bomber flies this far above the height at which it lets go.
    static constexpr float PLANE_ABOVE_DROP = 1.5f;
    static constexpr Blast BLAST{.Radius = 7.0f, .Damage = 200.0f, .Impulse = 24.0f, .LiftFromBelow = true};

    /// Only the x of `dropPoint` counts. Throws `ArgumentError` for coordinates that are not finite. An explosion
    /// reports to `impact` and then to `finished`; any other end to `finished` alone.
    void Launch(Vec2 dropPoint, float dropHeight, float killHeight, WaterSurfaceView* water, ImpactCallback impact,
                const Callback& finished);

    DropPhase Phase() const { return mPhase; }
    float ChuteElapsed() const { return mChuteElapsed; }
    bool HasReleased() const { return mPhase == DropPhase::Parachute || mPhase == DropPhase::Freefall; }
    /// The bomber flies right for as long as the airdrop lasts.
    Vec2 PlanePosition() const;
    float DropHeight() const { return mDropPosition.y; }

private:
    void Advance(float deltaTime) override;
    void OnStop() override { mPhase = DropPhase::Finished; }

    /// Flies part of a step; false when that ended the airdrop.
    bool sweep(float deltaTime, float gravityScale);

    Vec2 mDropPosition{0.0f};
    float mElapsed = 0.0f;
    float mApproachElapsed = 0.0f;
    float mChuteElapsed = 0.0f;
    DropPhase mPhase = DropPhase::Finished;
};

} // namespace Brindax::Gameplay
