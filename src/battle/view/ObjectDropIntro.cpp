/*
 * Start hides each placed object's real renderer and sets a copy of it high above the spot, then a
 * routine poses the copies frame by frame until the last has dropped and tipped into its final
 * rotation. Landing swaps the copy for the real renderer. Finish cuts the show short through the
 * same landing step.
 */
#include "battle/view/ObjectDropIntro.h"

#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"
#include "terrain/TerrainArtwork.h"
#include "worldgen/GeneratedWorld.h"

namespace Brindax::Gameplay {

namespace {

constexpr float DROP_ALTITUDE = 43.0f;
constexpr float SHORTEST_DROP = 6.0f;
constexpr float LAST_DELAY = 0.72f;
constexpr std::array FALL_SECONDS{0.72f, 0.8f, 0.88f};
/// Tipping over takes this share of the fall's time.
constexpr float TIPPING_SHARE = 0.4f;
/// The frame that built the map is a slow one, and must not skip part of the show.
constexpr float LONGEST_STEP = 0.05f;

} // namespace

void ObjectDropIntro::Start(const TerrainArtwork& artwork, const GeneratedWorld& world,
                            std::function<void()> finished) {
    const int count = static_cast<int>(world.Objects.size());
    for (int i = 0; i < count; ++i) {
        const WorldObjectPlacement& placement = world.Objects[i];
        SpriteRenderer& landed = artwork.GetArtworkRenderer(i);
        landed.SetEnabled(false);
        const Vec2 place = landed.GetObject().Position();
        const float height = std::max(DROP_ALTITUDE - place.y, SHORTEST_DROP);
        Object& copy = mHost.GetObject().CreateChild("Falling object " + placement.Id, place + Vec2(0.0f, height));
        copy.SetLocalScale(landed.GetObject().Scale());
        mVisuals.AddSprite(copy, landed.GetSprite(), landed.Order());
        // Delays are spread evenly up to the last object: four objects start at 0, 0.24, 0.48 and
        // 0.72 seconds. The max keeps a lone object from dividing by zero.
        mFallingObjects.push_back({
            .Visual = &copy,
            .LandedRenderer = &landed,
            .RotationDegrees = placement.RotationDegrees,
            .Contact = placement.LandingContact / GeneratedWorld::PixelsPerUnit,
            .ContactOffset = placement.ContactOffset / GeneratedWorld::PixelsPerUnit,
            .StartHeight = height,
            .Delay = LAST_DELAY * static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1)),
            .Duration = FALL_SECONDS[i % FALL_SECONDS.size()],
        });
    }
    mObjectDropRoutine = mHost.StartRoutine(animateObjectFalls(std::move(finished)));
}

void ObjectDropIntro::Finish() {
    mObjectDropRoutine.Stop();
    for (FallingObjectVisual& object : mFallingObjects) object.Land();
    mFallingObjects.clear();
}

// The callback is taken by value so that it lives on in the coroutine across frames.
Routine ObjectDropIntro::animateObjectFalls(std::function<void()> finished) {
    const Clock& clock = mHost.GetRuntime().GetClock();
    float elapsed = 0.0f;
    while (true) {
        bool allLanded = true;
        // The &= does not short-circuit, so each object is posed even after another has reported
        // that it is still moving.
        for (FallingObjectVisual& object : mFallingObjects) allLanded &= object.Pose(elapsed);
        if (allLanded) break;
        elapsed += std::min(clock.DeltaTime(), LONGEST_STEP);
        co_await NextFrame{};
    }
    mFallingObjects.clear();
    finished();
}

// The fall is quadratic in time, and tipping begins on contact. With no delay and a duration of
// 0.8, contact comes at 0.8 seconds and tipping ends at 1.12.
bool ObjectDropIntro::FallingObjectVisual::Pose(float elapsed) {
    if (!Visual) return true;
    const float progress = (elapsed - Delay) / Duration;
    if (progress < 0.0f) return false;
    const float fall = std::min(progress, 1.0f);
    const float tip = (progress - 1.0f) / TIPPING_SHARE;
    const float angle = RotationDegrees * SmoothStep(tip);
    // Subtracting the rotated offset keeps the contact point fixed while the object turns about
    // it.
    Visual->SetPosition(Contact - Rotated(ContactOffset, angle) + Vec2(0.0f, StartHeight * (1.0f - fall * fall)));
    Visual->SetLocalRotation(angle);
    if (tip >= 1.0f) Land();
    return !Visual;
}

void ObjectDropIntro::FallingObjectVisual::Land() {
    if (LandedRenderer) LandedRenderer->SetEnabled(true);
    Discard(Visual);
}

} // namespace Brindax::Gameplay
