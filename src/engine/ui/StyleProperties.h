#pragma once

#include "engine/ui/Style.h"

#include <string_view>
#include <vector>

namespace Brindax::Engine {

class Resources;

/// What `name: text` sets; a shorthand sets several things. Throws a `StyleText::Mistake`.
std::vector<Declaration> ParseProperty(Resources& resources, std::string_view name, std::string_view text);

} // namespace Brindax::Engine
