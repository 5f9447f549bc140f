/*
 * Fills the sheets of one fighter type in the struct's member order: the Slug and the default case
 * read them straight from the visuals, while the Zlarp and the Maggot go through an artwork object
 * obtained from those visuals.
 */
#include "fighters/CharacterFrames.h"

#include "presentation/MaggotArtwork.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/ZlarpArtwork.h"

namespace Brindax::Gameplay {

CharacterFrames CharacterFrames::Load(CharacterType type, PrototypeVisuals& visuals) {
    switch (type) {
    case CharacterType::Slug:
        return {
            type, visuals.SlugFrames(), visuals.SlugBackflipFrames(), visuals.DeathFrames(), visuals.SlugWaterFrames(),
            {}};
    case CharacterType::Zlarp: {
        const ZlarpArtwork& artwork = ZlarpArtwork::Get(visuals);
        return {type, artwork.Animation(), artwork.Backflip(), artwork.Death(), artwork.Water(), {}};
    }
    case CharacterType::Maggot: {
        const MaggotArtwork& artwork = MaggotArtwork::Get(visuals);
        // The empty pair is the backflip and the death, whose frames this type has in its
        // animation sheet.
        return {type, artwork.Animation(), {}, {}, artwork.Water(), artwork.Idles()};
    }
    default:
        return {type,
                visuals.GrubFrames(),
                visuals.GrubBackflipFrames(),
                visuals.GrubDeathFrames(),
                visuals.GrubWaterFrames(),
                {}};
    }
}

} // namespace Brindax::Gameplay
