#pragma once

#include "weapons/Blast.h"
#include "weapons/Projectile.h"

#include <optional>

namespace Brindax::Gameplay {

/// A bomb that hops along the ground, up low steps and back from walls. It explodes on any living fighter, its own
/// included, or when its fuse runs out.
class SplodeToad final : public Projectile {
public:
    static constexpr float RADIUS = 0.3f;
    static constexpr float FUSE_SECONDS = 10.0f;
    static constexpr Blast BLAST{.Radius = 2.2f, .Damage = 55.0f, .Impulse = 9.0f, .LiftFromBelow = true};

    /// A free spot just in front of the fighter, or none when ground fills them all.
    static std::optional<Vec2> TryGetReleasePosition(const SlugController& owner);
    static Vec2 ReleaseVelocity(int facing);
    /// The flight of a toad that the fighter would release now. Its lifetime is the fuse.
    static std::optional<Flight> ReleaseFlight(const SlugController& owner, float killHeight, WaterSurfaceView* water);

    /// Advances `flight` by one step and burns the fuse, in place of `Flight::Age`. `Solid` means that the toad
    /// explodes: on a fighter, or where it is as the fuse ends. Check `Flight::IsLost` afterwards. The aiming aid
    /// replays this.
    static SweepResult SweepStep(const Physics& physics, Flight& flight, int& hopCount, float deltaTime);

    /// Takes a `ReleaseFlight`. Exactly one of the callbacks runs: `expired` when the toad sinks or is lost.
    void Release(const Flight& flight, ImpactCallback impact, Callback expired);

    /// Hops begun from a surface.
    int HopCount() const { return mHopCount; }
    float Elapsed() const { return FUSE_SECONDS - GetFlight().Lifetime; }
    /// Rounded up, as a countdown shows it.
    int RemainingSeconds() const { return CeilToInt(GetFlight().Lifetime); }
    bool FacingRight() const { return Velocity().x >= 0.0f; }
    /// From 0 at take-off to 1 where the hop would end on level ground.
    float HopPhase() const { return Clamp01(mHopElapsed / mHopDuration); }

private:
    void Advance(float deltaTime) override;

    void beginHop();

    int mHopCount = 0;
    float mHopElapsed = 0.0f;
    float mHopDuration = 1.0f;
};

} // namespace Brindax::Gameplay
