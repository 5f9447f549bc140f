/*
 * Draws the expected path of a shot by running the weapons' own sweep steps ahead of time. Refresh
 * builds the starting flight, Predict steps it to its end and fills the points, contact and
 * impact, and show passes these to the two line renderers. ShowStraightLine fills the same state
 * by hand and skips the prediction. Initialize has to come before anything that draws or clears,
 * since the line pointers are null until then.
 */
#include "battle/hud/MissileTrajectoryPreview.h"

#include "battle/match/TeamAim.h"
#include "engine/Runtime.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Object.h"
#include "fighters/SlugController.h"
#include "presentation/WaterSurfaceView.h"
#include "weapons/PineappleGrenade.h"
#include "weapons/RocketProjectile.h"
#include "weapons/SplodeToad.h"

namespace Brindax::Gameplay {
namespace {

constexpr float REFRESH_SECONDS = 0.1f;
constexpr Vec2 MUZZLE{0.0f, 0.32f};
constexpr float LIFETIME = 12.0f;
// Only a reservation to avoid repeated growth. A longer path still fits.
constexpr std::size_t EXPECTED_POINTS = 640;
constexpr Color LINE_COLOR{1.0f, 0.93f, 0.35f, 0.85f};
constexpr int LINE_ORDER = 20;
constexpr float WIDTH_PER_CAMERA_SIZE = 0.005f;
constexpr float THINNEST = 0.035f;
constexpr float THICKEST = 0.25f;
constexpr int RING_POINTS = 24;
constexpr float RING_RADIUS_PER_WIDTH = 4.0f;

} // namespace

void MissileTrajectoryPreview::Initialize(const MaterialPtr& material) {
    mPoints.reserve(EXPECTED_POINTS);
    mLine = &createLine("Full missile trajectory", material);
    mEndpoint = &createLine("Predicted impact", material);
    mEndpoint->SetLoop(true);
    Clear();
}

void MissileTrajectoryPreview::Refresh(SlugController* owner, float angle, float power, WaterSurfaceView* water,
                                       float killHeight, float cameraSize, PreviewShot shot) {
    if (!owner || !owner->IsAlive()) return Clear();
    const float now = GetRuntime().GetClock().UnscaledTime();
    // Between refreshes the last drawn path simply stays. Unscaled time keeps the rate independent
    // of the game's time scale.
    if (now < mNextRefresh) return;
    mNextRefresh = now + REFRESH_SECONDS;

    std::optional<Flight> flight;
    if (shot == PreviewShot::Toad) {
        flight = SplodeToad::ReleaseFlight(*owner, killHeight, water);
        // Clear also resets the refresh time, so the next call tries again at once and does not
        // wait out the interval.
        if (!flight) return Clear();
    } else {
        // The power is held between the slowest and fastest launch speeds before it scales the
        // direction.
        flight =
            Flight{.Position = owner->Position() + MUZZLE,
                   .Velocity = DirectionOf(angle) * std::clamp(power, TeamAim::SLOWEST_LAUNCH, TeamAim::FASTEST_LAUNCH),
                   .Owner = owner,
                   .Lifetime = LIFETIME,
                   .KillHeight = killHeight,
                   .Water = water};
    }
    Predict(*flight, shot);
    show(cameraSize);
}

void MissileTrajectoryPreview::ShowStraightLine(Vec2 origin, Vec2 tip, float cameraSize) {
    mPoints.assign({origin, tip});
    mImpact = tip;
    // No contact means that show leaves the ring off.
    mContact = FlightContact::None;
    show(cameraSize);
}

void MissileTrajectoryPreview::Clear() {
    mLine->SetEnabled(false);
    mEndpoint->SetEnabled(false);
    mNextRefresh = 0.0f;
    mContact = FlightContact::None;
    mPoints.clear();
}

// Takes the flight by value, so stepping it leaves the caller's copy alone. The line renderers are
// not touched.
void MissileTrajectoryPreview::Predict(Flight flight, PreviewShot shot) {
    const Physics& physics = GetRuntime().GetPhysics();
    const float step = Clock::FIXED_STEP;
    mPoints.assign({flight.Position});
    mContact = FlightContact::None;
    mImpact = flight.Position;
    // Both counters live outside the loop so that bounces and hops carry over from one step to the
    // next.
    int bounceCount = 0;
    int hopCount = 0;
    while (true) {
        SweepResult result;
        if (shot == PreviewShot::Toad) {
            result = SplodeToad::SweepStep(physics, flight, hopCount, step);
        } else {
            // When the lifetime runs out, the contact is still None from the step before, so the
            // path ends without a ring. The toad is not aged here.
            if (!flight.Age(step)) return;
            result = shot == PreviewShot::Pineapple ? PineappleGrenade::SweepStep(physics, flight, bounceCount, step)
                                                    : RocketProjectile::SweepStep(physics, flight, step);
        }
        // Stored before the contact is tested, so the step that hits something is part of the
        // path.
        mPoints.push_back(flight.Position);
        mImpact = result.Impact;
        mContact = result.Contact;
        if (mContact != FlightContact::None) return;
        // A toad's fuse always ends its flight; only the water or the kill height end it sooner.
        if (shot == PreviewShot::Toad && flight.IsLost()) return;
    }
}

LineRenderer& MissileTrajectoryPreview::createLine(std::string name, const MaterialPtr& material) {
    constexpr float START_WIDTH = 0.06f;
    auto& line = GetObject().CreateChild(std::move(name)).Add<LineRenderer>(LINE_COLOR, START_WIDTH, LINE_ORDER);
    line.SetMaterial(material);
    return line;
}

void MissileTrajectoryPreview::show(float cameraSize) {
    // A camera size of 20 gives a width of 0.1 and a ring radius of 0.4. Sizes below 7 stay at
    // 0.035 and sizes above 50 at 0.25.
    const float width = std::clamp(cameraSize * WIDTH_PER_CAMERA_SIZE, THINNEST, THICKEST);
    // A path of a single point has no length to draw.
    mLine->SetEnabled(mPoints.size() > 1);
    mLine->SetPoints(mPoints);
    mLine->SetWidth(width);
    mEndpoint->SetEnabled(mContact != FlightContact::None);
    mEndpoint->SetRing(mImpact, RING_RADIUS_PER_WIDTH * width, RING_POINTS);
    mEndpoint->SetWidth(width);
}

} // namespace Brindax::Gameplay
