/*
 * Gives the airdrop's four pictures by looking each up in the sprite library at every call, so
 * nothing is cached here. `Get` returns the one component on the library's object and adds it on
 * first use.
 */
#pragma once

#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/WeaponSheetCuts.h"

namespace Brindax::Gameplay {

/// The airstrike's pictures, kept on the sprite library's object. A missing one reads as none.
class FatChanceArtwork final : public Component {
public:
    static FatChanceArtwork& Get(PrototypeVisuals& visuals) {
        return visuals.GetObject().FindOrAdd<FatChanceArtwork>();
    }

    SpritePtr Bomb() const { return picture(Cuts::FAT_CHANCE_BOMB); }
    SpritePtr Plane() const { return picture(Cuts::FAT_CHANCE_PLANE); }
    SpritePtr Parachute() const { return picture(Cuts::FAT_CHANCE_PARACHUTE); }
    SpritePtr Cloud() const { return picture(Cuts::FAT_CHANCE_CLOUD); }
    bool IsComplete() const { return Bomb() && Plane() && Parachute() && Cloud(); }

private:
    // The lookup is dereferenced unchecked: this component must share its object with a
    // `PrototypeVisuals`, as `Get` ensures.
    SpritePtr picture(const Cuts::Sheet& sheet) const { return GetObject().Find<PrototypeVisuals>()->Picture(sheet); }
};

} // namespace Brindax::Gameplay
