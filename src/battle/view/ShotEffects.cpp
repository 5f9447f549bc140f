/*
 * The explosion is posed anew from its age on each Update, and discarded once its pose reports the
 * end. The missile's look grows three tinted shapes, while the other two looks step through sprite
 * frames on a single renderer. The smoke trail runs apart from that clock: it starts as the
 * missile's child and can be moved to the root before the missile goes.
 */
#include "battle/view/ShotEffects.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "presentation/PrototypeVisuals.h"

namespace Brindax::Gameplay {

namespace {

struct FireballLayer {
    float Size;
    Color Tint;
};

// The missile's fireball, outer layer first.
constexpr std::array<FireballLayer, 3> FIREBALL{{
    {1.3f, {0.9f, 0.12f, 0.035f, 0.9f}},
    {0.86f, {1.0f, 0.48f, 0.06f, 0.95f}},
    {0.42f, {1.0f, 1.0f, 1.0f, 1.0f}},
}};
constexpr int FIREBALL_ORDER = 8;
constexpr float FIREBALL_SECONDS = 0.65f;
constexpr float EXPLOSION_INITIAL_GROWTH = 0.22f;
constexpr float EXPLOSION_FINAL_GROWTH = 1.8f;

// The pineapple's and the toad's burst, from the last row of the pineapple's sheet.
constexpr int BURST_ORDER = 10;
constexpr int BURST_FIRST_FRAME = 16;
constexpr int BURST_LAST_FRAME = 23;
constexpr float BURST_FRAME_RATE = 8.0f;
constexpr float BURST_SECONDS = 1.3f;
constexpr float BURST_FADE_SECONDS = 0.3f;
constexpr float PINEAPPLE_BURST_SCALE = 9.066667f;
constexpr float TOAD_BURST_SCALE = 5.866667f;
constexpr Color TOAD_BURST_TINT{0.42f, 1.0f, 0.12f};

constexpr int SMOKE_ORDER = 7;

// The middle stop mixes the two colours but sets its own alpha: 0.38, where the mix would give
// about 0.40.
TrailStyle smokeStyle() {
    constexpr Color FRESH{0.42f, 0.39f, 0.36f, 0.62f};
    constexpr Color STALE{0.3f, 0.29f, 0.28f, 0.0f};
    constexpr float THINNING = 0.35f;
    return {.Seconds = 0.8f,
            .StartWidth = 0.22f,
            .EndWidth = 0.015f,
            .PointSpacing = 0.04f,
            .Colors = {{0.0f, FRESH}, {THINNING, Lerp(FRESH, STALE, THINNING).WithAlpha(0.38f)}, {1.0f, STALE}}};
}

} // namespace

void ShotEffects::CreateExplosionAnimation(Vec2 position, ExplosionLook look) {
    Discard(mExplosionRoot);
    mExplosionLook = look;
    mExplosionElapsed = 0.0f;
    if (look == ExplosionLook::Missile) {
        mExplosionRoot = &mRoot.CreateChild("Missile explosion", position);
        for (int i = 0; i < std::ssize(FIREBALL); ++i) {
            mVisuals.Shape(*mExplosionRoot, "Explosion layer " + std::to_string(i), Vec2(0.0f), Vec2(0.0f),
                           FIREBALL[i].Tint, FIREBALL_ORDER + i);
        }
    } else {
        const bool toad = look == ExplosionLook::Toad;
        mExplosionRoot = &mRoot.CreateChild(toad ? "Splode Toad explosion" : "Angry Pineapple explosion", position);
        mExplosionRoot->SetLocalScale(Vec2(toad ? TOAD_BURST_SCALE : PINEAPPLE_BURST_SCALE));
        mVisuals.AddSprite(*mExplosionRoot, nullptr, BURST_ORDER).SetTint(toad ? TOAD_BURST_TINT : Color{});
    }
    // A zero step gives the new explosion its first pose at once; until then the fireball's layers
    // have no size and the burst has no sprite.
    Update(0.0f);
}

void ShotEffects::AttachSmokeTrail(Object& missile) {
    mSmokeTrail = &missile.CreateChild("Missile smoke trail").Add<TrailRenderer>(smokeStyle(), SMOKE_ORDER);
}

// Call this before the missile is destroyed, since the trail is its child until then. The
// reference is kept, so Clear can still remove a fading trail.
void ShotEffects::PreserveSmokeTrail() {
    if (!mSmokeTrail) return;
    mSmokeTrail->GetObject().SetParent(&mRoot);
    mSmokeTrail->FadeOutAndDestroy();
}

void ShotEffects::Update(float deltaTime) {
    if (!mExplosionRoot) return;
    mExplosionElapsed += deltaTime;
    if (!(mExplosionLook == ExplosionLook::Missile ? poseFireball() : poseBurst())) Discard(mExplosionRoot);
}

void ShotEffects::Clear() {
    Discard(mSmokeTrail);
    Discard(mExplosionRoot);
}

// Growth is fast at first and then slows: halfway through the 0.65 seconds, remaining is 0.5 and
// growth has already reached 1.6 of its final 1.8.
bool ShotEffects::poseFireball() {
    const float remaining = 1.0f - Clamp01(mExplosionElapsed / FIREBALL_SECONDS);
    const float growth =
        Lerp(EXPLOSION_INITIAL_GROWTH, EXPLOSION_FINAL_GROWTH, 1.0f - remaining * remaining * remaining);
    for (std::size_t i = 0; i < FIREBALL.size(); ++i) {
        // Relies on the root's children being the layers in FIREBALL order, as they were created.
        Object& layer = *mExplosionRoot->Children()[i];
        layer.SetLocalScale(Vec2(FIREBALL[i].Size * growth));
        layer.Find<SpriteRenderer>()->SetAlpha(FIREBALL[i].Tint.A * remaining);
    }
    return remaining > 0.0f;
}

bool ShotEffects::poseBurst() {
    auto& renderer = *mExplosionRoot->Find<SpriteRenderer>();
    const SpriteSheet& frames = mVisuals.PineappleFrames();
    // At 0.5 seconds this is frame 16 + 4 = 20. Frame 23 is reached at 0.875 seconds and then
    // held, and the fade takes up the last 0.3 of the 1.3 seconds.
    const int frame = std::min(BURST_FIRST_FRAME + FloorToInt(mExplosionElapsed * BURST_FRAME_RATE), BURST_LAST_FRAME);
    if (!frames.empty()) renderer.SetSprite(frames[frame]);
    renderer.SetAlpha(Clamp01((BURST_SECONDS - mExplosionElapsed) / BURST_FADE_SECONDS));
    return mExplosionElapsed < BURST_SECONDS;
}

} // namespace Brindax::Gameplay
