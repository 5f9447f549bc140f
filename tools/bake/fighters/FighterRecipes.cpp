#include "bake/RecipeBook.h"

namespace Brindax::Bake {

void AddFighterRecipes(RecipeBook&) {}

} // namespace Brindax::Bake
