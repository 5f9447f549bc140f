#pragma once

#include "engine/render/Drawable.h"

namespace Brindax::Engine {

/// Any number of separate lines, one pixel wide at every zoom, in the object's own units.
class LineMeshRenderer final : public Drawable {
public:
    struct Line {
        Vec2 From;
        Vec2 To;

        bool operator==(const Line&) const = default;
    };

    explicit LineMeshRenderer(Color color = {}, int order = 0) : Drawable(order), mColor(color) {}

    Color GetColor() const { return mColor; }
    std::span<const Line> Lines() const { return mLines; }
    void AddLine(Vec2 from, Vec2 to) { mLines.push_back({from, to}); }
    /// Keeps the memory for the next lines.
    void Clear() { mLines.clear(); }

private:
    void draw(const WorldPass& pass) const override;

    Color mColor;
    std::vector<Line> mLines;
};

} // namespace Brindax::Engine
