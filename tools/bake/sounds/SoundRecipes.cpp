#include "bake/RecipeBook.h"

namespace Brindax::Bake {

void AddSoundRecipes(RecipeBook&) {}

} // namespace Brindax::Bake
