/*
 * Builds the two supply aircraft and moves them from left to right past a target x. Creation
 * places the aircraft short of the target; the owner then calls Approach on each step until it
 * returns true, and Depart from then on until the object destroys itself. The rotor is the one
 * part that animates without the owner, from the runtime's clock.
 */
#include "supply/SupplyAircraft.h"

#include "engine/Runtime.h"
#include "engine/core/Errors.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "supply/SupplyArtwork.h"

namespace Brindax::Gameplay {

namespace {

constexpr float FLIGHT_HEIGHT = 38.0f;
constexpr float SPEED = 7.0f;
constexpr float APPROACH_DISTANCE = 12.0f;
constexpr float DEPARTURE_DISTANCE = 15.0f;
constexpr float HELICOPTER_HOVER_TIME = 0.5f;

constexpr float WIDTH = 6.0f;
constexpr int BODY_ORDER = 30;

/// The helicopter's picture holds the rotor above this fraction of its height, and the mast at this one of its width.
constexpr float ROTOR_SPLIT = 0.8125f;
constexpr float MAST_X = 0.5735677f;
constexpr float ROTOR_RADIANS_PER_SECOND = 21.0f;
constexpr float NARROWEST_ROTOR = 0.28f;

} // namespace

SupplyAircraft& SupplyAircraft::CreateAirplane(Object& parent, float targetX) {
    // Loaded before the child is created, so a missing picture throws without leaving an empty
    // object in the scene.
    SpritePtr sprite = LoadSupplySprite(parent.GetRuntime().GetResources(), "HealthDrops/airplane", WIDTH);
    Object& object = parent.CreateChild("Health supply airplane");
    object.Add<SpriteRenderer>(std::move(sprite), BODY_ORDER);
    return object.Add<SupplyAircraft>(targetX, 0.0f);
}

SupplyAircraft& SupplyAircraft::CreateHelicopter(Object& parent, float targetX) {
    const TexturePtr texture = parent.GetRuntime().GetResources().LoadTexture("AmmoDrops/helicopter");
    if (!texture) throw InvalidOperationError("Missing ammo helicopter artwork.");

    const Vec2 size(texture->Size());
    // Rounded to a whole pixel so that the body and the rotor share an exact cut line.
    const auto split = static_cast<float>(RoundToInt(size.y * ROTOR_SPLIT));
    const float middle = 0.5f * size.y;
    const float pixelsPerUnit = size.x / WIDTH;
    // The pivot stays at the middle of the whole picture, not of the cut body: with a height of
    // 160 pixels the split is 130, and 80 / 130 puts the pivot at about 0.615.
    SpritePtr body = Sprite::Cut(texture, {0.0f, 0.0f, size.x, split}, {0.5f, middle / split}, pixelsPerUnit);
    SpritePtr rotor = Sprite::Cut(texture, {0.0f, split, size.x, size.y - split}, {MAST_X, 0.0f}, pixelsPerUnit);

    Object& object = parent.CreateChild("Ammo supply helicopter");
    object.Add<SpriteRenderer>(std::move(body), BODY_ORDER);
    auto& helicopter = object.Add<SupplyAircraft>(targetX, HELICOPTER_HOVER_TIME);
    // Puts the rotor's pivot back on the mast. In a picture 300 by 160 pixels there are 50 pixels
    // per unit, so the rotor sits 0.44 units right of the centre and (130 - 80) / 50 = 1 unit
    // above it.
    helicopter.mRotor = &object.CreateChild("Main rotor", {(MAST_X - 0.5f) * WIDTH, (split - middle) / pixelsPerUnit});
    helicopter.mRotor->Add<SpriteRenderer>(std::move(rotor), BODY_ORDER + 1);
    return helicopter;
}

bool SupplyAircraft::Approach(float deltaTime) {
    const float x = MoveTowards(GetObject().Position().x, mTargetX, SPEED * deltaTime);
    GetObject().SetPosition({x, FLIGHT_HEIGHT});
    // MoveTowards stops exactly on the target, so this comparison ends the flight without a
    // tolerance. The arriving step already counts towards the hover, and with a hover time of 0 it
    // returns true at once.
    if (x < mTargetX) return false;
    mHoverTime -= deltaTime;
    return mHoverTime <= 0.0f;
}

void SupplyAircraft::Depart(float deltaTime) {
    const float x = GetObject().Position().x + SPEED * deltaTime;
    GetObject().SetPosition({x, FLIGHT_HEIGHT});
    if (x > mTargetX + DEPARTURE_DISTANCE) GetObject().Destroy();
}

void SupplyAircraft::OnCreate() {
    GetObject().SetPosition({mTargetX - APPROACH_DISTANCE, FLIGHT_HEIGHT});
}

void SupplyAircraft::OnFrame(float /*deltaTime*/) {
    if (!mRotor) return;
    // The absolute cosine swings between 0 and 1 about every 0.15 s, which narrows the rotor to
    // 0.28 of its width and back, like a blade seen from the side.
    const float spread = std::abs(std::cos(ROTOR_RADIANS_PER_SECOND * GetRuntime().GetClock().Time()));
    mRotor->SetLocalScale({Lerp(NARROWEST_ROTOR, 1.0f, spread), 1.0f});
}

} // namespace Brindax::Gameplay
