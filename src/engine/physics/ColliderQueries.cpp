#include "engine/physics/ColliderQueries.h"

#include "engine/physics/Geometry.h"

#include <glm/common.hpp>

#include <array>
#include <bitset>

namespace Brindax::Engine {
namespace {

/// A cast that starts no deeper than this is touching, not inside.
constexpr float TOUCH_DEPTH = 0.01f;
/// Enough to be clear of a surface in spite of rounding.
constexpr float CLEARANCE = 1e-4f;
constexpr std::array<Vec2, 4> NUDGES{{{-TOUCH_DEPTH, -TOUCH_DEPTH},
                                      {TOUCH_DEPTH, -TOUCH_DEPTH},
                                      {-TOUCH_DEPTH, TOUCH_DEPTH},
                                      {TOUCH_DEPTH, TOUCH_DEPTH}}};

/// How a cast lies to a collider before it moves.
struct Start {
    PlacedShape NearestPiece;
    Separation Gap{UNLIMITED, Vec2(0.0f)};
    bool IsInside = false;
};

Rect areaSwept(const PlacedShape& probe, Vec2 travel) {
    const Vec2 reach = probe.Form.Size() * 0.5f + TOUCH_DEPTH;
    const Vec2 end = probe.Center + travel;
    return Rect::Between(glm::min(probe.Center, end) - reach, glm::max(probe.Center, end) + reach);
}

Start examineStart(const PlacedShape& probe, const Collider& collider) {
    // Depth in any one piece is small at a seam. Being inside therefore means that no nudge gets the probe out.
    Start start;
    std::bitset<NUDGES.size()> stuck;
    ForEachPiece(collider, areaSwept(probe, Vec2(0.0f)), [&](const PlacedShape& piece) {
        const PlacedShape grown = GrownBy(piece, probe.Form);
        const Separation gap = SeparationOf(probe.Center, grown);
        if (gap.Distance < start.Gap.Distance) start = {piece, gap};
        if (gap.Distance > Length(NUDGES[0])) return;
        for (std::size_t i = 0; i < NUDGES.size(); ++i) {
            if (SeparationOf(probe.Center + NUDGES[i], grown).Distance <= 0.0f) stuck.set(i);
        }
    });
    start.IsInside = stuck.all() && start.Gap.Distance <= 0.0f;
    return start;
}

/// `Collider::VisitPiecesAlong` with a function.
template <typename Function>
void forEachPieceAlong(const Collider& collider, Vec2 origin, Vec2 direction, float distance, Function function) {
    struct Visitor final : Collider::RayVisitor {
        explicit Visitor(Function& function) : Call(function) {}
        float Visit(const PlacedShape& piece) override { return Call(piece); }
        Function& Call;
    } visitor(function);
    collider.VisitPiecesAlong(origin, direction, distance, visitor);
}

bool isPoint(Shape shape) {
    return shape.HalfCore == Vec2(0.0f) && shape.Radius == 0.0f;
}

/// At equal distances the surface that faces the cast wins, whatever the order in which the pieces came.
bool isBefore(const RayEntry& entry, const CastHit& hit, Vec2 direction) {
    if (entry.Distance != hit.Distance) return entry.Distance < hit.Distance;
    return Dot(entry.Normal, direction) < Dot(hit.Normal, direction);
}

} // namespace

bool OverlapsCollider(const PlacedShape& probe, const Collider& collider) {
    bool overlaps = false;
    ForEachPiece(collider, probe.Bounds(), [&](const PlacedShape& piece) {
        overlaps = overlaps || SeparationOf(probe.Center, GrownBy(piece, probe.Form)).Distance <= 0.0f;
    });
    return overlaps;
}

std::optional<CastHit> CastAtCollider(const PlacedShape& probe, Vec2 direction, float distance, Collider& collider) {
    direction = Normalized(direction);
    distance = std::clamp(distance, 0.0f, WORLD_EXTENT);

    const Start start = examineStart(probe, collider);
    if (start.IsInside) {
        const Vec2 core = ClosestCorePoint(probe.Center, start.NearestPiece);
        const Vec2 point = MoveTowards(core, probe.Center, start.NearestPiece.Form.Radius);
        return CastHit{&collider, point, direction == Vec2(0.0f) ? start.Gap.Normal : -direction, probe.Center, 0.0f};
    }

    // Sliding along one piece, the probe would otherwise catch on the edge of the next.
    PlacedShape lifted = probe;
    if (start.Gap.Distance <= 0.0f && !EnterShape(probe.Center, direction, GrownBy(start.NearestPiece, probe.Form))) {
        lifted.Center += start.Gap.Normal * (CLEARANCE - start.Gap.Distance);
    }

    std::optional<CastHit> hit;
    const auto consider = [&](const PlacedShape& piece) {
        const auto entry = EnterShape(lifted.Center, direction, GrownBy(piece, probe.Form));
        if (!entry || entry->Distance > distance || (hit && !isBefore(*entry, *hit, direction))) return;
        const Vec2 centroid = lifted.Center + direction * entry->Distance;
        const Vec2 point = ClosestCorePoint(centroid, piece) + entry->Normal * piece.Form.Radius;
        hit = CastHit{&collider, point, entry->Normal, centroid, entry->Distance};
    };
    if (isPoint(probe.Form)) {
        // Only what lies before the nearest hit so far can still win, or tie with it.
        forEachPieceAlong(collider, lifted.Center, direction, distance, [&](const PlacedShape& piece) {
            consider(piece);
            return hit ? hit->Distance : distance;
        });
    } else {
        ForEachPiece(collider, areaSwept(lifted, direction * distance), consider);
    }
    return hit;
}

} // namespace Brindax::Engine
