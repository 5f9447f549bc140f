#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <vector>

namespace Brindax::Engine {

class Batch;

/// A line of varying width and colour, with round joins and ends and an edge that fades out over one pixel. Its
/// triangles do not overlap at a join, so a translucent line stays even.
class Stroke {
public:
    /// `pixelSize` is the side of a pixel in the units of the points.
    explicit Stroke(float pixelSize) : mPixelSize(pixelSize) {}

    void Add(Vec2 position, float width, Color color);
    /// Adds the triangles to the batch, for the material that it has in use.
    void Draw(Batch& batch, bool loop) const;

private:
    struct Point {
        Vec2 Position;
        float Radius;
        Color Tint;
    };
    class Ribbon;

    float mPixelSize;
    std::vector<Point> mPoints;
};

/// How many straight pieces make an arc of that angle, in degrees, look round.
int ArcSegments(float radiusInPixels, float degrees);

} // namespace Brindax::Engine
