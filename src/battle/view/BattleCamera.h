#pragma once

#include "Gameplay.h"
#include "engine/render/Camera.h"

#include <optional>

namespace Brindax::Gameplay {

class Match;
class PresentationPreferences;
class SlugController;

/// What a running weapon wants on the screen.
struct Framing {
    Vec2 Center{0.0f};
    /// None keeps the zoom.
    std::optional<float> HalfHeight;
};

/// Points the camera: at a delivery, a shot, a flung fighter, a recent impact or the active fighter, in that order.
class BattleCamera {
public:
    static constexpr float DEFAULT_CAMERA_SIZE = 14.0f;
    /// The least half-height that a player may zoom to.
    static constexpr float CLOSEST_ZOOM = 6.0f;

    /// The camera of a battle, under `root`.
    static Camera& CreateCamera(Object& root);

    BattleCamera(Camera& camera, const Match& match);

    Camera& GetCamera() const { return mCamera; }

    /// After each frame, with what the running weapon asks for, if anything.
    void Update(float deltaTime, const std::optional<Framing>& shot);

    /// Follows the active fighter from now on, at the default zoom.
    void FocusActiveSlug();
    /// The same at the present zoom.
    void TrackActiveSlug();
    void SetFollowActiveSlug(bool follow) { mbFollowActiveSlug = follow; }
    /// Lets the camera follow the active fighter past the edges of the map, as in a jet-pack flight.
    void SetRoaming(bool roaming) { mbRoaming = roaming; }
    /// A fighter to follow until it settles, or none.
    void SetMeleeTarget(SlugController* fighter);

    void Zoom(float factor);
    /// Moves the view, and stops following.
    void Pan(Vec2 offset);
    /// Shows the whole map, and stops following.
    void Fit();
    /// Shows the whole map for now.
    void ShowWholeMap();

    /// A delivery takes the zoom over, and gives it back at its end.
    void RememberZoom() { mBeforeDropZoom = mCamera.HalfHeight(); }
    void ReturnFromDelivery();

    /// Holds the camera on a blast for a while.
    void FocusImpactCamera(Vec2 position, bool kick);
    /// The jolt of a close-range hit, without the hold.
    void PulseContactImpact(Vec2 position);
    void ClearImpactCameraFeedback();

    Vec2 LastImpactPosition() const { return mLastImpactPosition; }
    void SetLastImpactPosition(Vec2 position) { mLastImpactPosition = position; }
    float ImpactCameraHoldRemaining() const { return mImpactCameraHoldRemaining; }

private:
    void followAftermath(float deltaTime);
    void trackLivingActiveSlug();
    void clampCamera();
    void startKick(Vec2 away);
    void applyImpactCameraKick(float deltaTime);

    Camera& mCamera;
    const Match& mMatch;
    PresentationPreferences& mPreferences;
    Ref<SlugController> mMeleeCameraTarget;
    Vec2 mLastImpactPosition{0.0f};
    Vec2 mImpactCameraPosition{0.0f};
    Vec2 mImpactCameraKickDirection{0.0f};
    Vec2 mImpactCameraKickOffset{0.0f};
    float mImpactCameraHoldRemaining = 0.0f;
    float mImpactCameraKickRemaining = 0.0f;
    float mBeforeDropZoom = DEFAULT_CAMERA_SIZE;
    bool mbFollowActiveSlug = true;
    bool mbRoaming = false;
};

} // namespace Brindax::Gameplay
