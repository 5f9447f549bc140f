/*
 * Scrolls a column of weather tiles downward by one shared offset. Each Update either counts down
 * a wait or eases toward a new speed, and the end of one starts the other. The random values come
 * from one seeded generator, so the order of the draws is part of the result.
 */
#include "battle/view/WeatherOverlay.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "worldgen/GeneratedWorld.h"

namespace Brindax::Gameplay {

namespace {

constexpr int SORTING_ORDER = 2;
constexpr int SEED_SALT = 0x57EA7E;
constexpr float OPACITY = 0.18f;
/// Beyond those that cover the map, to scroll through.
constexpr int SPARE_TILES = 3;

} // namespace

WeatherOverlay::WeatherOverlay(Object& parent, const WorldLayerArt& weather, int seed, const MaterialPtr& material)
    : mRoot(&parent.CreateChild("Weather overlay " + weather.Id, GeneratedWorld::SIZE / 2.0f)),
      mRandom(seed ^ SEED_SALT) {
    mSpeed = randomValue(SPEED);
    mWaitRemaining = randomValue(FIRST_WAIT);

    const Vec2 spriteSize = weather.Sprite->Size();
    // Scaling to the map's width keeps the picture's proportions: a 10 by 5 sprite on a map 100
    // wide would give tiles 50 high.
    mTileHeight = spriteSize.y * GeneratedWorld::SIZE.x / spriteSize.x;
    const int tileCount = CeilToInt(GeneratedWorld::SIZE.y / mTileHeight) + SPARE_TILES;
    for (int index = 0; index < tileCount; ++index) {
        Object& tile = mRoot->CreateChild("Weather tile " + std::to_string(index));
        tile.SetLocalScale(Vec2(GeneratedWorld::SIZE.x, mTileHeight) / spriteSize);
        auto& renderer = tile.Add<SpriteRenderer>(weather.Sprite, SORTING_ORDER);
        renderer.SetMaterial(material);
        renderer.SetAlpha(OPACITY);
        // Mirroring every other tile makes the edges that meet identical, which hides the seam.
        renderer.SetFlipY(index % 2 == 1);
    }
    positionTiles();
}

WeatherOverlay::~WeatherOverlay() {
    Discard(mRoot);
}

void WeatherOverlay::Update(float deltaTime) {
    if (mChange) {
        continueChange(deltaTime);
    } else {
        awaitChange(deltaTime);
    }
    // Every other tile is mirrored, so the picture repeats after two.
    mOffset = Repeat(mOffset + mSpeed * deltaTime, 2.0f * mTileHeight);
    positionTiles();
}

void WeatherOverlay::continueChange(float deltaTime) {
    mChange->Elapsed += deltaTime;
    const float progress = mChange->Elapsed / mChange->Duration;
    mSpeed = Lerp(mChange->From, mChange->To, SmoothStep(progress));
    if (progress < 1.0f) return;

    // Set exactly, because a lull is recognised by comparing the speed with zero.
    mSpeed = mChange->To;
    mChange.reset();
    mWaitRemaining = randomValue(mSpeed != 0.0f ? STEADY_WAIT : LULL_WAIT);
}

void WeatherOverlay::awaitChange(float deltaTime) {
    mWaitRemaining -= deltaTime;
    if (mWaitRemaining > 0.0f) return;

    // A lull can only follow movement, so a still overlay picks a moving speed next, without
    // drawing for the chance.
    const bool lull = mSpeed != 0.0f && mRandom.NextDouble() < LULL_CHANCE;
    const float target = lull ? 0.0f : randomValue(SPEED);
    mChange = SpeedChange{.From = mSpeed, .To = target, .Duration = randomValue(CHANGE_DURATION)};
}

void WeatherOverlay::positionTiles() {
    float row = -0.5f;
    for (Object* tile : mRoot->Children()) tile->SetLocalPosition({0.0f, mTileHeight * row++ - mOffset});
}

float WeatherOverlay::randomValue(Range range) {
    return Lerp(range.Minimum, range.Maximum, static_cast<float>(mRandom.NextDouble()));
}

} // namespace Brindax::Gameplay
