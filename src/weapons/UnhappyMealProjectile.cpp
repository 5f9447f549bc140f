/*
 * Flies the box until it hits something solid or is told to open, then launches the menu's pieces
 * as children of its object and waits for them. The list of pieces doubles as the opened state:
 * once it is filled, Advance does nothing and a second release is refused. Each piece reports back
 * when it ends, and the last report finishes the box; stopping the box early cancels the pieces.
 */
#include "weapons/UnhappyMealProjectile.h"

#include "engine/physics/Body.h"
#include "engine/scene/Object.h"
#include "weapons/RocketProjectile.h"

#include <array>

namespace Brindax::Gameplay {
namespace {

/// Degrees per second.
constexpr float BOX_SPIN = 120.0f;

// How the pieces leave a box that has landed, and one opened in mid-air.
constexpr float SURFACE_CLEARANCE = 0.03f;
constexpr float SURFACE_SPEED = 3.0f;
constexpr float INHERITED_SPEED_SHARE = 0.2f;
constexpr float DROP_SPEED = 1.0f;
constexpr float DROP_SPEED_PER_PIECE = 0.15f;

struct Portion {
    UnhappyMealPieceKind Kind;
    int Count;
    /// Half the difference in sideways speed between neighbours.
    float Spread;
};

constexpr std::array MENU{Portion{UnhappyMealPieceKind::Fries, UnhappyMealProjectile::FRIES_COUNT, 1.7f},
                          Portion{UnhappyMealPieceKind::Nugget, UnhappyMealProjectile::NUGGET_COUNT, 1.1f}};

Vec2 pieceVelocity(const Portion& portion, int index, Vec2 normal, Vec2 boxVelocity) {
    // Centres the fan on zero: four fries give factors -3, -1, 1, 3 and so -5.1, -1.7, 1.7, 5.1.
    const float sideways = portion.Spread * static_cast<float>(2 * index - (portion.Count - 1));
    if (normal != Vec2(0.0f)) return SURFACE_SPEED * normal + sideways * Vec2(-normal.y, normal.x);
    // In mid-air later pieces fall faster, index 3 at 1 + 3 * 0.15 = 1.45, so those of one portion
    // also part vertically.
    return {sideways + INHERITED_SPEED_SHARE * boxVelocity.x,
            -DROP_SPEED - DROP_SPEED_PER_PIECE * static_cast<float>(index)};
}

} // namespace

void UnhappyMealProjectile::Launch(Flight flight, PieceImpactCallback impact, Callback finished) {
    mOnPieceImpact = std::move(impact);
    flight.Lifetime = LIFETIME;
    StartFlight(flight, nullptr, std::move(finished));
}

int UnhappyMealProjectile::ActivePieceCount() const {
    return static_cast<int>(
        std::ranges::count_if(mPieces, [](const auto& piece) { return piece && piece->IsFlying(); }));
}

void UnhappyMealProjectile::Advance(float deltaTime) {
    if (HasReleased() || !Age(deltaTime)) return;
    const SweepResult result = RocketProjectile::SweepStep(GetPhysics(), GetFlight(), deltaTime);
    mRotation += BOX_SPIN * deltaTime;
    GetBody().TurnTo(mRotation);
    Follow(result.Contact);
    if (result.Contact == FlightContact::Solid) release(result.Normal);
}

void UnhappyMealProjectile::OnStop() {
    Released.Clear();
    // Cancel drops each piece's expired callback, so ending the pieces here does not call back
    // into the box.
    for (const auto& piece : mPieces) {
        if (piece) piece->Cancel();
    }
}

bool UnhappyMealProjectile::release(Vec2 surfaceNormal) {
    if (!IsBoxAirborne()) return false;
    GetBody().SetPosition(Position());
    for (const Portion& portion : MENU) {
        for (int index = 0; index < portion.Count; ++index) {
            launchPiece(portion.Kind, Position() + SURFACE_CLEARANCE * surfaceNormal,
                        pieceVelocity(portion, index, surfaceNormal, Velocity()));
        }
    }
    // Raised only now that mPieces is complete, so that listeners find all eight.
    Released.Raise();
    return true;
}

void UnhappyMealProjectile::launchPiece(UnhappyMealPieceKind kind, Vec2 position, Vec2 velocity) {
    Flight flight = GetFlight();
    flight.Position = position;
    flight.Velocity = velocity;
    // The copy takes over this flag from the box's own flight, and each piece must start it
    // afresh.
    flight.HasClearedOwner = false;

    const auto onImpact = [this, kind](Vec2 point) {
        if (mOnPieceImpact) mOnPieceImpact(kind, point);
        finishAfterLastPiece();
    };
    const char* name = kind == UnhappyMealPieceKind::Fries ? "Unhappy Meal fry" : "Unhappy Meal nugget";
    auto& piece = GetObject().CreateChild(name).Add<UnhappyMealPiece>();
    piece.Launch(kind, flight, onImpact, [this] { finishAfterLastPiece(); });
    mPieces.emplace_back(&piece);
}

// A piece is already inactive when Finish reports it, so the last one no longer counts itself
// here.
void UnhappyMealProjectile::finishAfterLastPiece() {
    // Pieces also end as the box is torn down around them, which is no cause for a report.
    if (ActivePieceCount() == 0 && GetObject().IsActive() && !GetObject().IsDoomed()) Finish();
}

} // namespace Brindax::Gameplay
