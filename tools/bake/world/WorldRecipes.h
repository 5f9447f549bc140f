#pragma once

#include "bake/RecipeBook.h"

namespace Brindax::Bake {

/// For each object in the world library's listing: its picture, cropped tight, and its collision pixels. Throws,
/// naming the listing and the entry, when the listing is broken; so does a recipe whose object could not be placed.
void AddObjectRecipes(RecipeBook& book);
/// The landmass textures and the grass fringe.
void AddGroundRecipes(RecipeBook& book);
void AddWaterRecipes(RecipeBook& book);
void AddWeatherRecipes(RecipeBook& book);
void AddSkylineRecipes(RecipeBook& book);

} // namespace Brindax::Bake
