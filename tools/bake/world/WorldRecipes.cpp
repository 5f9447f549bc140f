#include "bake/RecipeBook.h"

namespace Brindax::Bake {

void AddWorldRecipes(RecipeBook&) {}

} // namespace Brindax::Bake
