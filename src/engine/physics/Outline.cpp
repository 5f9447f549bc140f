#include "engine/physics/Outline.h"

#include <map>

namespace Brindax::Engine {
namespace {

struct ByCoordinates {
    bool operator()(Vec2 a, Vec2 b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};
/// The end of each edge, by its start.
using Edges = std::multimap<Vec2, Vec2, ByCoordinates>;

/// Adds the longest edges along `axis` that have solid on one side only. Where two rectangles meet, their edges run
/// in opposite senses and cancel.
void addEdgesAlong(int axis, std::span<const Corners> rectangles, Edges& edges) {
    const int across = 1 - axis;
    const int lowSideSense = axis == 0 ? 1 : -1;

    std::map<std::pair<float, float>, int> senseChanges;
    for (const Corners& rectangle : rectangles) {
        if (!rectangle.HasArea()) continue;
        senseChanges[{rectangle.Min[across], rectangle.Min[axis]}] += lowSideSense;
        senseChanges[{rectangle.Min[across], rectangle.Max[axis]}] -= lowSideSense;
        senseChanges[{rectangle.Max[across], rectangle.Min[axis]}] -= lowSideSense;
        senseChanges[{rectangle.Max[across], rectangle.Max[axis]}] += lowSideSense;
    }

    int sense = 0;
    Vec2 previous(0.0f);
    for (const auto& [place, change] : senseChanges) {
        if (change == 0) continue;
        Vec2 point(0.0f);
        point[across] = place.first;
        point[axis] = place.second;
        if (sense > 0) edges.emplace(previous, point);
        if (sense < 0) edges.emplace(point, previous);
        sense += change;
        previous = point;
    }
}

/// Two edges leave a corner that two areas share. Turning left stays with the same area.
Edges::iterator edgeAfter(Edges& edges, Vec2 from, Vec2 corner) {
    const auto [first, last] = edges.equal_range(corner);
    const Vec2 left(from.y - corner.y, corner.x - from.x);
    return std::ranges::max_element(first, last, {}, [&](const auto& edge) { return Dot(edge.second - corner, left); });
}

std::vector<Vec2> takeLoop(Edges& edges) {
    std::vector<Vec2> loop;
    // The lowest of the leftmost corners is never shared, so the loop is complete on its first return there.
    for (auto edge = edges.begin(); edge != edges.end();) {
        const auto [from, to] = *edge;
        edges.erase(edge);
        loop.push_back(from);
        edge = edges.contains(to) ? edgeAfter(edges, from, to) : edges.end();
    }
    return loop;
}

} // namespace

Outline MergeOutline(std::span<const Corners> rectangles) {
    Edges edges;
    addEdgesAlong(0, rectangles, edges);
    addEdgesAlong(1, rectangles, edges);

    Outline outline;
    while (!edges.empty()) outline.push_back(takeLoop(edges));
    return outline;
}

} // namespace Brindax::Engine
