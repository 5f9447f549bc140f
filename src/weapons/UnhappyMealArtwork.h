#pragma once

#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/WeaponSheetCuts.h"

namespace Brindax::Gameplay {

/// The lunch box's pictures, kept on the sprite library's object. A missing one reads as none.
class UnhappyMealArtwork final : public Component {
public:
    static UnhappyMealArtwork& Get(PrototypeVisuals& visuals) {
        return visuals.GetObject().FindOrAdd<UnhappyMealArtwork>();
    }

    SpritePtr Box() const { return picture(Cuts::MEAL_BOX); }
    SpritePtr Fries() const { return picture(Cuts::MEAL_FRIES); }
    SpritePtr Nugget() const { return picture(Cuts::MEAL_NUGGET); }

private:
    SpritePtr picture(const Cuts::Sheet& sheet) const { return GetObject().Find<PrototypeVisuals>()->Picture(sheet); }
};

} // namespace Brindax::Gameplay
