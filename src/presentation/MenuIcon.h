#pragma once

#include "Gameplay.h"
#include "engine/ui/Element.h"

namespace Brindax::Gameplay {

/// A line icon in the element's text colour, such as "home" or "settings". An unknown key draws nothing.
class MenuIcon final : public Element {
public:
    explicit MenuIcon(std::string_view key);

    void PaintContent(const ContentPainter& painter) const override;

private:
    std::string mKey;
};

} // namespace Brindax::Gameplay
