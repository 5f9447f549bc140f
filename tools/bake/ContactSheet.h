#pragma once

#include "bake/RecipeBook.h"

namespace Brindax::Bake {

/// Lays out the baked pictures among `files` for a look. Sheets are cut as the game cuts them and shown at `scale`
/// pixels a unit, each frame with a cross at its pivot; other pictures are shown at most `2 * scale` pixels tall.
Image DrawContactSheet(const RecipeBook& book, const File& folder, const std::vector<std::string>& files, double scale);

} // namespace Brindax::Bake
