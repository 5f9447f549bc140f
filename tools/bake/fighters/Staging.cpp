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
    constexpr double MAX_DISTORTION = 1.25;
    Point scale = glm::min(Point(1), (room.Size() - OUTLINES) / (drawn.Size() - OUTLINES));
    scale.y = shot.Height ? (*shot.Height - OUTLINES) / (drawn.Size().y - OUTLINES)
                          : std::min(scale.y, MAX_DISTORTION * scale.x);
    const Bounds squeezed{(drawn.Min + Canvas::OUTLINE) * scale - Canvas::OUTLINE,
                          (drawn.Max - Canvas::OUTLINE) * scale + Canvas::OUTLINE};

    const Point wanted = shot.Ground ? Point(0, *shot.Ground) : -squeezed.Centre();
    return {.At = glm::min(glm::max(wanted, room.Min - squeezed.Min), room.Max - squeezed.Max), .Scale = scale};
}

} // namespace Brindax::Bake
