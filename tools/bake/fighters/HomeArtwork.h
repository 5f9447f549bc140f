#pragma once

namespace Brindax::Bake {

class RecipeBook;

/// The menu's pictures and the window's icon.
void AddHomeArtwork(RecipeBook& book);

} // namespace Brindax::Bake
