#pragma once

#include "engine/core/Event.h"
#include "weapons/UnhappyMealPiece.h"

#include <span>
#include <vector>

namespace Brindax::Gameplay {

/// A lunch box that flies just like the missile. It opens at its first solid contact, or when told to, and then stands
/// still until the last of its pieces has ended. Disabling it cancels it.
class UnhappyMealProjectile final : public Projectile {
public:
    using PieceImpactCallback = std::function<void(UnhappyMealPieceKind kind, Vec2 point)>;

    static constexpr float LIFETIME = 12.0f;
    static constexpr int FRIES_COUNT = 4;
    static constexpr int NUGGET_COUNT = 4;

    /// Raised once, when the pieces have been launched. They have no sprites yet.
    Event<> Released;

    /// The box has a lifetime of its own. `impact` runs for each piece that explodes, and `finished` once: after the
    /// last piece, or when the box sinks, is lost or grows too old unopened.
    void Launch(Flight flight, PieceImpactCallback impact, Callback finished);
    /// Opens the box in mid-air. False unless it `IsBoxAirborne`.
    bool Release() { return release(Vec2(0.0f)); }

    bool HasReleased() const { return !mPieces.empty(); }
    bool IsBoxAirborne() const { return IsActive() && !HasReleased(); }
    /// The fries, then the nuggets. One that has ended reads as none from the next frame.
    std::span<const Ref<UnhappyMealPiece>> Pieces() const { return mPieces; }
    int ActivePieceCount() const;

private:
    void Advance(float deltaTime) override;
    void OnStop() override;
    void OnDisable() override { Cancel(); }

    /// The normal is zero in mid-air.
    bool release(Vec2 surfaceNormal);
    void launchPiece(UnhappyMealPieceKind kind, Vec2 position, Vec2 velocity);
    void finishAfterLastPiece();

    PieceImpactCallback mOnPieceImpact;
    std::vector<Ref<UnhappyMealPiece>> mPieces;
    float mRotation = 0.0f;
};

} // namespace Brindax::Gameplay
