#pragma once

#include "Gameplay.h"
#include "engine/core/Event.h"
#include "engine/physics/Body.h"
#include "engine/physics/ShapeCollider.h"
#include "engine/render/Sprite.h"
#include "fighters/CharacterType.h"
#include "fighters/FighterList.h"

namespace Brindax::Engine {
class Camera;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class FighterJetPack;
class FighterLocomotion;
class FighterLook;
class FighterWinchHold;
class FlightVoice;
class PrototypeVisuals;
class WaterSurfaceView;

/// A fighter of any kind. It gives its object a body and two capsules; place the object first, and `Initialize` at
/// once. Death is final but for `ResetSlug`: a dead fighter refuses every order, and no query finds its colliders.
class SlugController final : public Component {
public:
    static constexpr float MAX_HEALTH = 100.0f;
    /// Of the body capsule, which lies on its side.
    static constexpr Vec2 BODY_SIZE{0.95f, 0.5f};

    SlugController();
    ~SlugController() override;

    /// The fighter that a collider belongs to, or none.
    static SlugController* ActorForCollider(const Collider& collider);

    /// Team 1 starts facing left, and is a Grub unless told otherwise; any other team is a Slug. Without its sheet the
    /// fighter is drawn as a silhouette. Without `water` it dies at the kill height in plain view; without a
    /// `battleCamera` it has no voice.
    void Initialize(int team, float speed, float killHeight, PrototypeVisuals& visuals, WaterSurfaceView* water,
                    std::optional<CharacterType> characterType = {}, const Camera* battleCamera = nullptr);
    /// Revives the fighter, whole and at rest, without raising `HealthChanged`.
    void ResetSlug(Vec2 position);

    int Team() const { return mTeam; }
    CharacterType Type() const { return mType; }
    /// -1 for left, 1 for right.
    int FacingDirection() const;

    // ---- Body

    Body& GetBody() const { return *mBody; }
    /// The body's simulated position and velocity.
    Vec2 Position() const { return mBody->Position(); }
    Vec2 Velocity() const { return mBody->Velocity(); }
    /// The solid capsule that lies on the ground.
    ShapeCollider& HitCollider() const { return *mCollider; }
    /// The upright trigger capsule, about as large as the picture, that shots and markers test.
    ShapeCollider& ProjectileHitCollider() const { return *mProjectileCollider; }
    /// To the nearer capsule; 0 inside either.
    float DistanceToHitArea(Vec2 point) const;

    // ---- Health

    /// The fighter and the change, raised inside the call that changed its health.
    Event<SlugController&, float> HealthChanged;

    float Health() const { return mHealth; }
    bool IsAlive() const { return mHealth > 0.0f; }
    /// Damage, then a push for a fighter that survives it.
    void ReceiveExplosion(float damage, Vec2 impulse);
    /// An explosion whose push leaves the fighter with `velocity`, however it was moving.
    void ReceiveKnockback(float damage, Vec2 velocity);
    /// Damage that does not disturb the fighter's motion.
    void ReceiveHazardDamage(float damage);
    void RecoverHealth(float amount);
    void RestoreHealth() { RecoverHealth(MAX_HEALTH); }

    // ---- Moving

    bool IsGrounded() const;
    bool IsBackflipping() const;
    /// Dead, or at rest on something and not in the hands of a rope, a winch or a jet pack.
    bool IsSettled() const;

    /// The stick, from -1 to 1, held until the next call. Mostly vertical input climbs whichever slope goes that way.
    void SetMoveInput(float horizontal, float vertical);
    /// The jump button: jumps from the ground, and turns a jump that has only just begun into a backflip.
    bool RequestJump();
    bool Jump();
    /// The present jump can no longer become a backflip.
    void CancelJumpCombo();
    /// Wakes the fighter and makes it look for the ground afresh, as after a change of the terrain.
    void InvalidateGrounding();
    /// While attached, the fighter leaves its body to the rope.
    void SetGrappleControl(bool attached);

    // ---- Look

    /// Holds the sprite or the silhouette, and carries their tilt.
    Object& VisualRoot() const;
    bool HasAnimatedVisual() const;
    /// Where a close-range weapon puts its prop, in the world.
    Vec2 MeleeAnchor() const;
    /// Only for a living, grounded, animated fighter, and a kind whose frames exist. A refusal changes nothing, and
    /// neither does the `InvalidOperationError` of a broken Maggot or Zlarp sheet.
    bool SetCharacterType(CharacterType characterType, PrototypeVisuals& visuals);
    /// Faces the shot and strikes the launch pose.
    void PlayLaunch(float directionX);
    /// A close-range swing from 0 to 1. A negative `progress` ends it.
    void SetMeleePose(float progress);

    // ---- Jet pack

    bool IsJetPacking() const;
    float JetPackSecondsRemaining() const;
    /// Ten seconds of free flight under `SetMoveInput`. The pack is drawn only when both arguments are given.
    void BeginJetPack(SpritePtr packSprite, const PrototypeVisuals* visuals);
    void EndJetPack();

    // ---- Winch

    bool IsWinchControlled() const;
    /// Hands the body over to a winch, which may also change its gravity. Refused while held or jet-packing.
    bool BeginWinchControl();
    /// Shown in place of the animation while the fighter is held. The rotation is in degrees.
    void SetWinchPose(SpritePtr pose, float rotation);
    /// Gives back the gravity that the body had before.
    void EndWinchControl();
    /// Whether the body touches anything from above.
    bool HasWinchGroundContact() const;

    // ---- Voice

    /// From here, the fighter yelps once if it flies far or out of view before it lands.
    void TrackForcedFlight();
    void SetFlightVoicePaused(bool paused);

private:
    void OnCreate() override;
    void OnFixedStep(float deltaTime) override;
    void OnAfterFrame(float deltaTime) override;

    void changeHealth(float delta);
    void takeDamage(float damage);
    void dieAtKillHeight();
    void die();
    void setPresent(bool present);
    void stopBackflip();
    void interruptJump();
    void giveUpControl();
    void hangFromWinch();
    void moveFreely(float deltaTime);

    int mTeam = 0;
    CharacterType mType = CharacterType::Slug;
    float mHealth = MAX_HEALTH;
    float mKillHeight = 0.0f;
    bool mbGrappling = false;
    Ref<WaterSurfaceView> mWater;
    Body* mBody = nullptr;
    ShapeCollider* mCollider = nullptr;
    ShapeCollider* mProjectileCollider = nullptr;
    std::unique_ptr<FighterLocomotion> mLocomotion;
    std::unique_ptr<FighterLook> mLook;
    std::unique_ptr<FighterJetPack> mJetPack;
    std::unique_ptr<FighterWinchHold> mWinchHold;
    std::unique_ptr<FlightVoice> mVoice;
};

} // namespace Brindax::Gameplay
