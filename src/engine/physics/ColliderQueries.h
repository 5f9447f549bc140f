#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace Brindax::Engine {

/// Further than anything in a scene, yet safe to calculate with.
inline constexpr float WORLD_EXTENT = 1e5f;
inline constexpr Rect EVERYWHERE{-WORLD_EXTENT, -WORLD_EXTENT, 2.0f * WORLD_EXTENT, 2.0f * WORLD_EXTENT};

/// `Collider::VisitPieces` with a function.
template <typename Function>
void ForEachPiece(const Collider& collider, const Rect& area, Function function) {
    struct Visitor final : Collider::PieceVisitor {
        explicit Visitor(Function& function) : Call(function) {}
        void Visit(const PlacedShape& piece) override { Call(piece); }
        Function& Call;
    } visitor(function);
    collider.VisitPieces(area, visitor);
}

/// Touching counts.
bool OverlapsCollider(const PlacedShape& probe, const Collider& collider);

/// The first hit on one collider, by the rules that `Physics` states.
std::optional<CastHit> CastAtCollider(const PlacedShape& probe, Vec2 direction, float distance, Collider& collider);

} // namespace Brindax::Engine
