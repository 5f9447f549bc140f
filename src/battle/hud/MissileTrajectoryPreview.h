#pragma once

#include "Gameplay.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "weapons/Flight.h"

#include <span>
#include <vector>

namespace Brindax::Engine {
class LineRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class SlugController;

/// What the aiming aid predicts. The lunch box flies as the missile does.
enum class PreviewShot { Missile, Pineapple, Toad };

/// The aiming aid: flies the coming shot ahead of time, step for step as the real one will, and draws its path with a
/// ring where it ends.
class MissileTrajectoryPreview final : public Component {
public:
    /// Creates the two lines, hidden.
    void Initialize(const MaterialPtr& material);

    /// Predicts and draws the shot that `owner` would fire now, at most ten times a second of real time. `power` is the
    /// launch speed; `cameraSize` the camera's half-height, which the line's width follows.
    void Refresh(SlugController* owner, float angle, float power, WaterSurfaceView* water, float killHeight,
                 float cameraSize, PreviewShot shot);
    /// A line from `origin` to `tip`, without a ring, drawn at once.
    void ShowStraightLine(Vec2 origin, Vec2 tip, float cameraSize);
    /// Hides everything; the next `Refresh` draws at once.
    void Clear();

    /// Flies `flight` to its end and keeps the path, without drawing it.
    void Predict(Flight flight, PreviewShot shot);

    /// The start, then the position after each fixed step.
    std::span<const Vec2> Points() const { return mPoints; }
    /// How the predicted flight ends: `Solid` for a blast, `None` when it just runs out.
    FlightContact Contact() const { return mContact; }
    Vec2 Impact() const { return mImpact; }

private:
    LineRenderer& createLine(std::string name, const MaterialPtr& material);
    void show(float cameraSize);

    std::vector<Vec2> mPoints;
    LineRenderer* mLine = nullptr;
    LineRenderer* mEndpoint = nullptr;
    float mNextRefresh = 0.0f;
    FlightContact mContact = FlightContact::None;
    Vec2 mImpact{0.0f};
};

} // namespace Brindax::Gameplay
