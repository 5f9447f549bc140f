/*
 * Poses three sprites from the airdrop's phase and positions, without affecting its flight.
 * `Initialize` must run before the first frame, as it links the airdrop and creates the sprites.
 * The parachute alone has state of its own: once detached, it drifts and fades by frame time.
 */
#include "weapons/FatChanceVisual.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "weapons/FatChanceAirdrop.h"
#include "weapons/FatChanceArtwork.h"

namespace Brindax::Gameplay {
namespace {

constexpr int ORDER = 9;
constexpr float CHUTE_ABOVE_BOMB = 2.15f;
constexpr float CHUTE_FADE_SECONDS = 0.85f;
/// Units per second, as the torn parachute flutters away.
constexpr Vec2 CHUTE_DRIFT{-0.7f, 2.0f};
/// The bomb's picture lies along x with its tail at the pivot; it falls nose down.
constexpr float FALLING = -90.0f;

SpriteRenderer& sprite(Object& parent, const char* name, SpritePtr picture, const MaterialPtr& material) {
    auto& renderer = parent.CreateChild(name).Add<SpriteRenderer>(std::move(picture), ORDER);
    renderer.SetMaterial(material);
    return renderer;
}

} // namespace

void FatChanceVisual::Initialize(FatChanceAirdrop& attack, const FatChanceArtwork& art, const MaterialPtr& material) {
    mAttack = &attack;
    mPlane = &sprite(GetObject(), "Fat Chance bomber", art.Plane(), material);
    // The bomb's picture hangs under the airdrop's object, the other two under this one. Removing
    // this object therefore does not take the bomb along, which is why `Cancel` hides it
    // separately.
    mBomb = &sprite(attack.GetObject(), "Fat Chance torpedo", art.Bomb(), material);
    mChute = &sprite(GetObject(), "Ridiculously small parachute", art.Parachute(), material);
    mChute->SetEnabled(false);
}

void FatChanceVisual::Cancel() {
    if (SpriteRenderer* bomb = mBomb.Get()) bomb->GetObject().SetActive(false);
    GetObject().Remove();
}

void FatChanceVisual::OnAfterFrame(float deltaTime) {
    const FatChanceAirdrop* attack = mAttack.Get();
    if (!attack) return;
    mPlane->GetObject().SetPosition(attack->PlanePosition());
    if (SpriteRenderer* bomb = mBomb.Get()) {
        Object& object = bomb->GetObject();
        // While carried, the bomb lies level at the bomber's x and the drop height. In every other
        // phase it follows the airdrop's object, nose down.
        const bool carried = attack->Phase() == FatChanceAirdrop::DropPhase::Approach;
        object.SetPosition(carried ? Vec2(attack->PlanePosition().x, attack->DropHeight())
                                   : attack->GetObject().Position());
        object.SetLocalRotation(carried ? 0.0f : FALLING);
    }
    if (attack->Phase() == FatChanceAirdrop::DropPhase::Parachute) {
        mChute->SetEnabled(true);
        mChute->GetObject().SetPosition(attack->GetObject().Position() + Vec2(0.0f, CHUTE_ABOVE_BOMB));
        return;
    }
    // Any phase after the parachute's detaches it, so an impact while still sinking does so too.
    // The exchange lets the fade start just once.
    if (attack->Phase() != FatChanceAirdrop::DropPhase::Approach && !std::exchange(mbDetached, true))
        mChuteFade = CHUTE_FADE_SECONDS;
    if (!mbDetached) return;
    mChuteFade = std::max(0.0f, mChuteFade - deltaTime);
    Object& chute = mChute->GetObject();
    chute.SetPosition(chute.Position() + CHUTE_DRIFT * deltaTime);
    // Half transparent after 0.425 seconds. Over the whole fade it drifts about 0.6 units left and
    // 1.7 up.
    mChute->SetAlpha(mChuteFade / CHUTE_FADE_SECONDS);
    mChute->SetEnabled(mChuteFade > 0.0f);
}

} // namespace Brindax::Gameplay
