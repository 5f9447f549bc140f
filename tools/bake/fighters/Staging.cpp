#include "bake/fighters/Staging.h"

#include <glm/common.hpp>

namespace Brindax::Bake {

Placement Stage(const Fighter& fighter, const Shot& shot, Bounds room) {
    // Clear of the cell's edge, so that filtering draws nothing in from next door.
    constexpr double MARGIN = 0.02;
    room = {room.Min + MARGIN, room.Max - MARGIN};
    const Bounds drawn = MeasureFighter(fighter, shot.Action);

    // A squeeze leaves the outline as thick as it was.
    constexpr double OUTLINES = 2 * Canvas::OUTLINE;
    const Point available(room.Size().x, std::min(room.Size().y, shot.MaxHeight));
    const Point scale = glm::min(Point(1), (available - OUTLINES) / (drawn.Size() - OUTLINES));
    const Bounds squeezed{(drawn.Min + Canvas::OUTLINE) * scale - Canvas::OUTLINE,
                          (drawn.Max - Canvas::OUTLINE) * scale + Canvas::OUTLINE};

    const Point wanted = shot.Ground ? Point(0, *shot.Ground) : -squeezed.Centre();
    return {.At = glm::min(glm::max(wanted, room.Min - squeezed.Min), room.Max - squeezed.Max), .Scale = scale};
}

} // namespace Brindax::Bake
