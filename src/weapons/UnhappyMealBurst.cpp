/*
 * Plays one run of pineapple frames on its object, tinted gold, then destroys that object.
 * Initialize must come first, because OnFrame draws through the renderer it stores; both go
 * through show, which picks frame and fade from the elapsed time alone.
 */
#include "weapons/UnhappyMealBurst.h"

#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"

namespace Brindax::Gameplay {
namespace {

constexpr int SORTING_ORDER = 10;
constexpr int FIRST_FRAME = 16;
constexpr int LAST_FRAME = 23;
constexpr float FRAMES_PER_SECOND = 14.0f;
/// The width of a frame in units, before scaling.
constexpr float FRAME_WIDTH = 0.75f;
constexpr float DURATION = 0.7f;
constexpr float FADE_SECONDS = 0.2f;
constexpr Color GOLD{1.0f, 0.8f, 0.35f};

} // namespace

void UnhappyMealBurst::Initialize(PrototypeVisuals& visuals, float radius) {
    mFrames = visuals.PineappleFrames();
    mRenderer = &visuals.AddSprite(GetObject(), nullptr, SORTING_ORDER);
    GetObject().SetLocalScale(Vec2(2.0f * radius / FRAME_WIDTH));
    show();
}

void UnhappyMealBurst::OnFrame(float deltaTime) {
    mElapsed += deltaTime;
    show();
    if (mElapsed >= DURATION) GetObject().Destroy();
}

void UnhappyMealBurst::show() {
    if (mFrames.empty()) return;
    // Frame 23 is due after 7 / 14 = 0.5 s; the minimum then holds it while the last 0.2 s fade
    // out.
    mRenderer->SetSprite(mFrames[std::min(FIRST_FRAME + static_cast<int>(FRAMES_PER_SECOND * mElapsed), LAST_FRAME)]);
    mRenderer->SetTint(GOLD.WithAlpha(Clamp01((DURATION - mElapsed) / FADE_SECONDS)));
}

} // namespace Brindax::Gameplay
