/*
 * Looks up the assassin's two sprite sheets through the sprite library and hands them out together
 * or not at all. Get attaches the component to the library's object and loads the sheets before
 * returning it.
 */
#include "weapons/AssassinArtwork.h"

#include "engine/scene/Object.h"
#include "presentation/MaggotArtwork.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/WeaponSheetCuts.h"
#include "presentation/ZlarpArtwork.h"

namespace Brindax::Gameplay {

AssassinArtwork& AssassinArtwork::Get(PrototypeVisuals& visuals) {
    auto& art = visuals.GetObject().FindOrAdd<AssassinArtwork>();
    // Runs on every Get, so the sheet pointers are fetched anew each time.
    art.load();
    return art;
}

SpritePtr AssassinArtwork::Portrait(PrototypeVisuals& visuals, CharacterType type) {
    const SpriteSheet& frames = type == CharacterType::Maggot  ? MaggotArtwork::Get(visuals).Animation()
                                : type == CharacterType::Zlarp ? ZlarpArtwork::Get(visuals).Animation()
                                : type == CharacterType::Grub  ? visuals.GrubFrames()
                                                               : visuals.SlugFrames();
    return frames.empty() ? nullptr : frames.front();
}

const SpriteSheet& AssassinArtwork::pick(const SpriteSheet* sheet) const {
    // Static, because callers receive a reference that must outlive this call.
    static const SpriteSheet NONE;
    return mPoses && mEffects && !mPoses->empty() && !mEffects->empty() ? *sheet : NONE;
}

void AssassinArtwork::load() {
    // Relies on sharing an object with the library, which Get ensures.
    auto& visuals = *GetObject().Find<PrototypeVisuals>();
    mPoses = &visuals.Frames(Cuts::ASSASSIN);
    mEffects = &visuals.Frames(Cuts::ASSASSIN_EFFECTS);
}

} // namespace Brindax::Gameplay
