/*
 * Keeps one set of cut frames as a component on the visuals' object, so later calls reuse them.
 */
#include "presentation/ZlarpArtwork.h"

#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "presentation/HandLaidSheet.h"
#include "presentation/PrototypeVisuals.h"

namespace Brindax::Gameplay {

ZlarpArtwork& ZlarpArtwork::Get(PrototypeVisuals& visuals) {
    const auto slice = [&](const Cuts::Sheet& sheet) {
        return HandLaidSheet(visuals.GetRuntime().GetResources(), sheet, {"Zlarp", ""}).Cut();
    };
    auto& artwork = visuals.GetObject().FindOrAdd<ZlarpArtwork>();
    // An empty Animation sheet means nothing is cut yet. All four cuts finish before the
    // assignment, so after an exception the next call tries again.
    if (artwork.Animation().empty()) {
        artwork.mSheets = {slice(Cuts::ZLARP_ANIMATION), slice(Cuts::ZLARP_BACKFLIP), slice(Cuts::ZLARP_DEATH),
                           slice(Cuts::ZLARP_WATER)};
    }
    return artwork;
}

} // namespace Brindax::Gameplay
