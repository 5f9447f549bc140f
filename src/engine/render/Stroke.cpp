#include "engine/render/Stroke.h"

#include "engine/render/Batch.h"

namespace Brindax::Engine {

namespace {

/// Points that are closer than this many pixels count as one.
constexpr float SHORTEST_SEGMENT = 0.05f;
/// A join that turns by fewer degrees needs no rounding.
constexpr float GENTLE_TURN = 20.0f;
constexpr float QUARTER_TURN = 90.0f;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

} // namespace

/// A chain of ribs across the line. Each has four vertices: the faded and the solid edge on the left, and on the right.
class Stroke::Ribbon {
public:
    Ribbon(Batch& batch, float pixelSize) : mBatch(batch), mPixelSize(pixelSize), mFirstRib(batch.NextIndex()) {}

    /// Half a disc, from its tip to the full width when it begins the line, and the other way when it ends it.
    void AddCap(const Point& point, Vec2 direction, bool begins) {
        const int segments = ArcSegments(point.Radius / mPixelSize, QUARTER_TURN);
        for (int step = 0; step <= segments; ++step) {
            const float swept = QUARTER_TURN * static_cast<float>(step) / static_cast<float>(segments);
            const float degrees = (begins ? 2.0f * QUARTER_TURN : QUARTER_TURN) - swept;
            addRib(point, Rotated(direction, degrees), Rotated(direction, -degrees));
        }
    }

    void AddJoin(const Point& point, Vec2 before, Vec2 after) {
        const Vec2 in = Normalized(point.Position - before);
        const Vec2 out = Normalized(after - point.Position);
        const float turn = DegreesOf({Dot(in, out), Dot(LeftOf(in), out)});
        const float overhang = std::abs(std::tan(turn * 0.5f * DEGREES_TO_RADIANS));
        const Vec2 mitre = LeftOf(in) - in * std::copysign(overhang, turn);
        if (std::abs(turn) < GENTLE_TURN) return addRib(point, mitre, -mitre);

        // The inner edges meet in one point, unless the turn is so sharp that it would lie beyond a neighbour.
        const float room = std::min(Distance(before, point.Position), Distance(point.Position, after));
        const bool edgesMeet = overhang * (point.Radius + mPixelSize) < room;
        const int segments = ArcSegments(point.Radius / mPixelSize, turn);
        for (int step = 0; step <= segments; ++step) {
            const Vec2 left = Rotated(LeftOf(in), turn * static_cast<float>(step) / static_cast<float>(segments));
            addRib(point, edgesMeet && turn > 0.0f ? mitre : left, edgesMeet && turn < 0.0f ? -mitre : -left);
        }
    }

    void Close() { connect(mBatch.NextIndex() - RIB_VERTICES, mFirstRib); }

private:
    static constexpr Batch::Index RIB_VERTICES = 4;

    void addRib(const Point& point, Vec2 left, Vec2 right) {
        // A line that is thinner than a pixel gets fainter instead.
        const float halfPixel = 0.5f * mPixelSize;
        const float solid = std::max(point.Radius - halfPixel, 0.0f);
        const float faded = solid + mPixelSize;
        const auto tint = Premultiplied::From(point.Tint.WithAlpha(point.Tint.A * Clamp01(point.Radius / halfPixel)));

        const Batch::Index rib = mBatch.NextIndex();
        mBatch.AddVertex({.Position = point.Position + left * faded});
        mBatch.AddVertex({.Position = point.Position + left * solid, .Tint = tint});
        mBatch.AddVertex({.Position = point.Position + right * solid, .Tint = tint});
        mBatch.AddVertex({.Position = point.Position + right * faded});
        if (rib != mFirstRib) connect(rib - RIB_VERTICES, rib);
    }

    void connect(Batch::Index from, Batch::Index to) {
        for (Batch::Index lane = 0; lane + 1 < RIB_VERTICES; ++lane) {
            mBatch.AddQuad(from + lane, from + lane + 1, to + lane + 1, to + lane);
        }
    }

    Batch& mBatch;
    float mPixelSize;
    Batch::Index mFirstRib;
};

void Stroke::Add(Vec2 position, float width, Color color) {
    if (!IsFinite(position)) return;
    if (!mPoints.empty() && Distance(mPoints.back().Position, position) < SHORTEST_SEGMENT * mPixelSize) return;
    mPoints.push_back({position, 0.5f * width, color});
}

void Stroke::Draw(Batch& batch, bool loop) const {
    const std::size_t count = mPoints.size();
    if (count < 2) return;
    const auto at = [&](std::size_t index) { return mPoints[index % count].Position; };

    Ribbon ribbon(batch, mPixelSize);
    for (std::size_t index = 0; index < count; ++index) {
        const Vec2 before = at(index + count - 1);
        const Vec2 after = at(index + 1);
        if (!loop && index == 0) {
            ribbon.AddCap(mPoints[index], Normalized(after - at(index)), true);
        } else if (!loop && index + 1 == count) {
            ribbon.AddCap(mPoints[index], Normalized(at(index) - before), false);
        } else {
            ribbon.AddJoin(mPoints[index], before, after);
        }
    }
    if (loop) ribbon.Close();
}

int ArcSegments(float radiusInPixels, float degrees) {
    // The sag of a chord grows with the radius and with the square of its angle; this keeps it to a seventh of a pixel.
    constexpr float SEGMENTS_PER_DEGREE = 1.0f / 60.0f;
    constexpr float LARGEST_RADIUS = 1024.0f;
    const float radius = std::clamp(radiusInPixels, 1.0f, LARGEST_RADIUS);
    return std::max(1, CeilToInt(std::sqrt(radius) * std::abs(degrees) * SEGMENTS_PER_DEGREE));
}

} // namespace Brindax::Engine
