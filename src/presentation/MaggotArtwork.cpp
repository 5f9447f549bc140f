/*
 * Cuts the two sheets on first use and builds the water frames from the first of them.
 */
#include "presentation/MaggotArtwork.h"

#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "presentation/HandLaidSheet.h"
#include "presentation/PrototypeVisuals.h"

namespace Brindax::Gameplay {
namespace {

constexpr HandLaidSheet::Wording WORDING{"Maggot", "-"};
constexpr int SPLASH_FRAME = 56;
constexpr int SINKING_FRAME = 57;
constexpr int WATER_FRAME_COUNT = 8;

} // namespace

MaggotArtwork& MaggotArtwork::Get(PrototypeVisuals& visuals) {
    auto& artwork = visuals.GetObject().FindOrAdd<MaggotArtwork>();
    if (artwork.mAnimation.empty()) artwork.slice();
    return artwork;
}

void MaggotArtwork::slice() {
    Resources& resources = GetRuntime().GetResources();
    SpriteSheet animation =
        HandLaidSheet(resources, Cuts::MAGGOT_ANIMATION, WORDING, Cuts::MAGGOT_ANIMATION_SIZE).Cut();
    mIdles =
        HandLaidSheet(resources, Cuts::MAGGOT_IDLES, WORDING, Cuts::MAGGOT_IDLES_SIZE).Cut(Cuts::MAGGOT_SNEEZE_CUTOUTS);
    // Stored only after both sheets are cut: `Get` takes an empty `mAnimation` as not yet cut, so
    // an error in the second sheet leaves it empty.
    mAnimation = std::move(animation);
    // One splash frame, then the sinking frame seven times.
    mWater.assign(WATER_FRAME_COUNT, mAnimation[SINKING_FRAME]);
    mWater.front() = mAnimation[SPLASH_FRAME];
}

} // namespace Brindax::Gameplay
