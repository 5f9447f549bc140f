#include "bake/RecipeBook.h"

namespace Brindax::Bake {

void AddWeaponRecipes(RecipeBook&) {}

} // namespace Brindax::Bake
