#pragma once

namespace Brindax::Bake {

class RecipeBook;

/// The menu's picture and the window's icon.
void AddHomeArtwork(RecipeBook& book);

} // namespace Brindax::Bake
