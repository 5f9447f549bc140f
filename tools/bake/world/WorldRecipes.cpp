/*
 * Gathers the world's recipes into one book by calling each part's function in turn.
 */
#include "bake/world/WorldRecipes.h"

namespace Brindax::Bake {

void AddWorldRecipes(RecipeBook& book) {
    AddObjectRecipes(book);
    AddGroundRecipes(book);
    AddWaterRecipes(book);
    AddWeatherRecipes(book);
    AddSkylineRecipes(book);
}

} // namespace Brindax::Bake
