#pragma once

#include "weapons/Weapon.h"

#include <optional>

namespace Brindax::Gameplay {

class DestructibleTerrain;
class SlugController;

/// An alien that materialises on the ground beside a rival, checks it against its wanted poster, uppercuts it, shoots
/// it with a laser, recoils, gloats and vanishes, on a clock of ten phases.
class AlienAssassinAttack final : public Weapon {
public:
    enum class AssassinPhase {
        Marking,
        Decloaking,
        Checking,
        Uppercut,
        Charging,
        Firing,
        Recoiling,
        Smug,
        Cloaking,
        Eyes,
        Finished
    };

    /// Where the alien stands, and the way it faces: toward its target.
    struct Deployment {
        Vec2 Feet;
        int Facing;
    };

    static constexpr float UPPERCUT_DAMAGE = 10.0f;
    static constexpr float BEAM_DAMAGE = 25.0f;
    static constexpr float UPPERCUT_SPEED = 8.0f;
    static constexpr float LAUNCH_SPEED = 22.0f;
    static constexpr float BLADE_REACH = 3.2f;
    static constexpr float BEAM_RANGE = 18.0f;
    static constexpr float BEAM_RADIUS = 0.24f;
    static constexpr float CRATER_RADIUS = 0.6f;

    /// Seconds; none for `Finished`.
    static float Duration(AssassinPhase phase);
    /// A grounded spot with room to stand, beside a living rival that no winch holds, from which the blade reaches it.
    static std::optional<Deployment> TryGetDeployment(const SlugController* owner, const SlugController* target);

    /// Throws `ArgumentError` unless a fresh search finds the same deployment. `terrain` may be none. `finished` runs
    /// once, unless the strike is cancelled.
    void Begin(SlugController& owner, SlugController& target, const Deployment& deployment,
               DestructibleTerrain* terrain, Callback finished);

    AssassinPhase Phase() const { return mPhase; }
    float PhaseElapsed() const { return mPhaseElapsed; }
    float PhaseDuration() const { return Duration(mPhase); }
    float Elapsed() const { return mElapsed; }
    SlugController* Target() const { return mTarget.Get(); }
    int Facing() const { return mFacing; }
    /// The feet, moved back by the recoil.
    Vec2 Position() const { return mPosition; }
    Vec2 BeamOrigin() const { return mBeamOrigin; }
    Vec2 BeamEnd() const { return mBeamEnd; }
    SlugController* BeamHit() const { return mBeamHit.Get(); }
    bool UppercutHit() const { return mbUppercutHit; }
    bool BeamFired() const { return mbBeamFired; }

private:
    void Advance(float deltaTime) override;
    void OnStop() override { mPhase = AssassinPhase::Finished; }

    void endPhase(AssassinPhase ended);
    void uppercut();
    void fireBeam();
    void updateRecoil();

    Ref<SlugController> mOwner;
    Ref<SlugController> mTarget;
    Ref<DestructibleTerrain> mTerrain;
    Vec2 mDeployment{0.0f};
    AssassinPhase mPhase = AssassinPhase::Marking;
    float mPhaseElapsed = 0.0f;
    float mElapsed = 0.0f;
    int mFacing = 1;
    Vec2 mPosition{0.0f};
    Vec2 mBeamOrigin{0.0f};
    Vec2 mBeamEnd{0.0f};
    Ref<SlugController> mBeamHit;
    bool mbUppercutHit = false;
    bool mbBeamFired = false;
};

} // namespace Brindax::Gameplay
