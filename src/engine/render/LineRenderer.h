#pragma once

#include "engine/render/Drawable.h"

namespace Brindax::Engine {

/// A smooth-edged line of one colour through a list of points, with round joins and ends.
class LineRenderer final : public Drawable {
public:
    enum class Space { World, Local };

    /// The width is in world units, whatever the object's scale.
    explicit LineRenderer(Color color = {}, float width = 1.0f, int order = 0, Space space = Space::World)
        : Drawable(order), mColor(color), mWidth(width), mSpace(space) {}

    std::span<const Vec2> Points() const { return mPoints; }
    void SetPoints(std::span<const Vec2> points) { mPoints.assign(points.begin(), points.end()); }
    void SetPoints(std::initializer_list<Vec2> points) { mPoints = points; }
    /// A loop of `count` points, point k at k / `count` of a turn. Unequal radii give an ellipse.
    void SetRing(Vec2 center, Vec2 radii, int count);
    void SetRing(Vec2 center, float radius, int count) { SetRing(center, Vec2(radius), count); }

    /// A loop joins the last point to the first.
    bool IsLoop() const { return mbLoop; }
    void SetLoop(bool loop) { mbLoop = loop; }
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    float Width() const { return mWidth; }
    void SetWidth(float width) { mWidth = width; }

private:
    void draw(const WorldPass& pass) const override;

    std::vector<Vec2> mPoints;
    Color mColor;
    float mWidth;
    Space mSpace;
    bool mbLoop = false;
};

} // namespace Brindax::Engine
