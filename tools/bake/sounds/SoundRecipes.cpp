/*
 * Ties each asset path to a function that synthesises its clip and then levels it, so that a raw
 * clip never enters the book.
 */
#include "bake/RecipeBook.h"
#include "bake/sounds/Clips.h"
#include "bake/sounds/Synthesis.h"

namespace Brindax::Bake {

void AddSoundRecipes(RecipeBook& book) {
    const auto add = [&](std::string_view path, Samples (*synthesise)()) {
        // The function pointer is captured by value, so the stored recipe does not depend on `add`
        // or its arguments still existing.
        book.AddSound(path, [synthesise] { return ReadyToPlay(synthesise()); });
    };
    add("Characters/knockback-flight", RecedingYelp);
    add("Weapons/angry-pineapple-launch", AngryGibber);
    add("Weapons/dinner-chime", DinnerBell);
    add("Weapons/silent-mine-pinch-fart", PinchFart);
    add("Weapons/wedgie-winch-descent", WinchRatchet);
    add("Weapons/wedgie-winch-grab", WinchSnap);
    add("Weapons/wedgie-winch-hoist", WinchCreak);
    add("Weapons/wedgie-winch-thud", WinchThud);
}

} // namespace Brindax::Bake
