#pragma once

#include "engine/physics/PhysicsMaterial.h"
#include "weapons/Weapon.h"

#include <optional>

namespace Brindax::Engine {
class Collider;
class LineRenderer;
class Physics;
class Rope;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class DestructibleTerrain;
class PrototypeVisuals;
class SlugController;
class WaterSurfaceView;

/// A hook that flies straight until it meets the ground, and then hangs its fighter on a rope that only limits the
/// distance. The player reels in, pays out and pumps a swing. The rope drops when its ground goes, when the fighter
/// dies, or on `Release`; the fighter then gets its own footing back.
class GrapplingHook final : public Weapon {
public:
    static constexpr float MAX_REACH = 24.0f;
    static constexpr float MINIMUM_LENGTH = 0.75f;
    static constexpr float REEL_SPEED = 4.5f;
    /// The most that reeling or paying out accelerates the fighter.
    static constexpr float REEL_ACCELERATION = 30.0f;
    static constexpr float PAYOUT_SPEED = 8.0f;
    static constexpr float FLIGHT_SPEED = 42.0f;
    /// Pumping pushes only while the fighter is slower than this toward the pump's side.
    static constexpr float PUMP_TOP_SPEED = 8.0f;
    static constexpr float PUMP_ACCELERATION = 9.0f;
    /// The fighter's surface on the rope: slippery, so that it swings, and springy, so that it bounces off walls.
    static constexpr PhysicsMaterial SWING_MATERIAL{.Friction = 0.12f, .Bounciness = 0.55f};

    /// Where a flight of full reach from `origin` along the unit `direction` would end: on the ground, at the water
    /// line, or at full reach. The aiming line shows this.
    static Vec2 Trace(const Physics& physics, Vec2 origin, Vec2 direction, const WaterSurfaceView* water);

    /// `finished` runs once the hook has let go, or has flown without catching anything.
    void Launch(SlugController& actor, Vec2 origin, Vec2 direction, PrototypeVisuals& visuals, Callback finished,
                const WaterSurfaceView* water);
    /// Each axis from -1 to 1: `horizontalPump` swings toward its side, a positive `reel` reels in, a negative one
    /// pays out.
    void SetInput(float horizontalPump, float reel);
    /// Lets go, and reports.
    void Release() { Finish(); }

    bool IsAttached() const;
    /// The hook head; once attached, the rope's fixed end.
    Vec2 Anchor() const { return mTip; }
    /// 0 until attached.
    float RopeLength() const;

private:
    struct Segment {
        Vec2 End;
        Collider* Surface;
        /// Met the ground or the water line.
        bool Stopped;
    };

    static Segment traceSegment(const Physics& physics, Vec2 start, Vec2 direction, float distance,
                                const WaterSurfaceView* water);

    void Advance(float deltaTime) override;
    void OnAfterFrame(float deltaTime) override;
    void OnStop() override;

    void fly(float deltaTime);
    void attach(Collider& surface);
    bool hasSupport();
    void reelIn(float deltaTime);
    void payOut(float deltaTime);
    void pump();
    void driveAlongRope(Vec2 direction, float speed, float deltaTime);
    void drawRope();

    Ref<SlugController> mActor;
    Ref<const WaterSurfaceView> mWater;
    Vec2 mDirection{1.0f, 0.0f};
    Vec2 mTip{0.0f};
    float mRemaining = MAX_REACH;
    float mPump = 0.0f;
    float mReel = 0.0f;
    Ref<Collider> mSurface;
    Ref<DestructibleTerrain> mTerrain;
    int mTerrainSync = 0;
    Ref<Rope> mRope;
    std::optional<PhysicsMaterial> mPreviousMaterial;
    LineRenderer* mRopeLine = nullptr;
    Ref<Object> mHead;
};

} // namespace Brindax::Gameplay
