/*
 * Lays a trail of red puffs behind a moving airplane and ages them until they vanish. Laying and
 * ageing are separate calls: the first is paced by a timer and needs the airplane's position,
 * while the second must go on after the airplane has left, or the last puffs would hang in the
 * air. One soft disc sprite is made on first use and shared by the puffs.
 */
#include "supply/RedSmoke.h"

#include "engine/core/SeededRandom.h"
#include "engine/scene/Object.h"
#include "supply/SupplyArtwork.h"

namespace Brindax::Gameplay {

namespace {

constexpr float PUFF_INTERVAL = 0.035f;
constexpr float PUFF_LIFETIME = 1.7f;
constexpr int PUFF_PIXELS = 32;
constexpr int PUFF_ORDER = 29;

constexpr Vec2 EXHAUST_OFFSET{-2.6f, -0.08f};
constexpr float LARGEST_SCATTER = 0.2f;
constexpr float SMALLEST_SIZE = 0.8f;
constexpr float LARGEST_SIZE = 1.3f;
constexpr float LARGEST_DRIFT = 0.25f;
constexpr float WIND = -0.35f;

constexpr float FRESH_SCALE = 0.55f;
constexpr float SPENT_SCALE = 1.35f;
constexpr Color FRESH_COLOR{0.86f, 0.055f, 0.075f, 0.72f};
constexpr Color SPENT_COLOR{0.86f, 0.105f, 0.075f, 0.0f};

float PuffAlpha(float distance) {
    // The fade starts at distance 0.45, where the argument is 0, and ends at the rim, where it is
    // 1.
    constexpr float SOLID_CORE = 0.45f;
    return 1.0f - SmoothStep((distance - SOLID_CORE) / (1.0f - SOLID_CORE));
}

float Between(float least, float most, SeededRandom& random) {
    return Lerp(least, most, static_cast<float>(random.NextDouble()));
}

} // namespace

void RedSmoke::Trail(Object& parent, Vec2 airplane, float deltaTime, SeededRandom& random) {
    mTimer -= deltaTime;
    if (mTimer > 0.0f) return;
    // The timer restarts in full, so a long frame lays one puff and not several. With frames of
    // 1/60 s it runs out on the third frame, which spaces the puffs 0.05 s apart.
    mTimer = PUFF_INTERVAL;
    if (!mSprite) mSprite = MakeSoftDisc("Smoke puff", PUFF_PIXELS, PuffAlpha);

    // Separate statements fix the order of the three draws, so the same seed gives the same puffs.
    const float scatter = Between(-LARGEST_SCATTER, LARGEST_SCATTER, random);
    const float size = Between(SMALLEST_SIZE, LARGEST_SIZE, random);
    const float drift = Between(-LARGEST_DRIFT, LARGEST_DRIFT, random);
    Object& object = parent.CreateChild("Red smoke puff");
    object.SetPosition(airplane + EXHAUST_OFFSET + Vec2(0.0f, scatter));
    mPuffs.push_back({&object.Add<SpriteRenderer>(mSprite, PUFF_ORDER), 0.0f, drift, size});
    show(mPuffs.back());
}

void RedSmoke::Update(float deltaTime) {
    for (SmokePuff& puff : mPuffs) {
        puff.Age += deltaTime;
        Object& object = puff.Renderer->GetObject();
        object.SetPosition(object.Position() + Vec2(WIND, puff.Drift) * deltaTime);
        show(puff);
        if (puff.Age >= PUFF_LIFETIME) Discard(puff.Renderer);
    }
    // Spent puffs are erased after the loop, as erasing inside it would invalidate its iterators.
    std::erase_if(mPuffs, [](const SmokePuff& puff) { return !puff.Renderer; });
}

void RedSmoke::show(const SmokePuff& puff) {
    // At age 0.85 this is 0.5: a puff of size 1 is then drawn at scale 0.95 with alpha 0.36.
    const float spent = puff.Age / PUFF_LIFETIME;
    puff.Renderer->GetObject().SetLocalScale(Vec2(puff.Size * Lerp(FRESH_SCALE, SPENT_SCALE, spent)));
    puff.Renderer->SetTint(Lerp(FRESH_COLOR, SPENT_COLOR, spent));
}

} // namespace Brindax::Gameplay
