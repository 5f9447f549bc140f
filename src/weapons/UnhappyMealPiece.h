#pragma once

#include "weapons/Projectile.h"
#include "weapons/UnhappyMealBlast.h"

namespace Brindax::Gameplay {

/// Something out of the lunch box. Fries explode where they land; a nugget bounces once first.
class UnhappyMealPiece final : public Projectile {
public:
    static constexpr float RADIUS = 0.09f;
    static constexpr float LIFETIME = 8.0f;

    /// The piece has a lifetime of its own. Exactly one of the callbacks runs; `expired` also when the piece is
    /// disabled in flight, so that the box never waits for it in vain.
    void Launch(UnhappyMealPieceKind kind, Flight flight, ImpactCallback impact, Callback expired);

    UnhappyMealPieceKind Kind() const { return mKind; }
    int BounceCount() const { return mBounceCount; }
    bool IsFlying() const { return IsActive(); }

private:
    void Advance(float deltaTime) override;
    void OnDisable() override { Finish(); }

    UnhappyMealPieceKind mKind = UnhappyMealPieceKind::Fries;
    int mBounceCount = 0;
    float mRotation = 0.0f;
};

} // namespace Brindax::Gameplay
