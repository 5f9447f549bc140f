#pragma once

#include "battle/orchestration/WeaponFamily.h"
#include "fighters/FighterList.h"
#include "weapons/UnhappyMealBlast.h"

#include <vector>

namespace Brindax::Engine {
class SpriteRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class UnhappyMealProjectile;

/// The Unhappy Meal: a lunch box thrown along the aim, which a second Fire opens in mid-air. Its fries and nuggets
/// burst on their own, and the shot ends with the last of them.
class LunchBoxFamily final : public WeaponFamily {
public:
    using WeaponFamily::WeaponFamily;

    bool Handles(PrototypeWeapon weapon) const override { return weapon == PrototypeWeapon::UnhappyMeal; }
    bool Start(const LaunchOrder& order) override;
    void Clear() override;
    bool Interrupt() override;
    bool IsSecondFireReady() const override;
    void SecondFire() override;
    std::optional<Framing> CameraFraming() const override;
    std::optional<std::string> Status() const override;

    UnhappyMealProjectile* CurrentMeal() const { return mMeal.Get(); }

private:
    void showPieces();
    void showBurst(Vec2 point, float radius);
    void onPieceImpact(const FighterList& targets, UnhappyMealPieceKind kind, Vec2 point);
    void onFinished();
    void restoreZoom() const;

    Ref<UnhappyMealProjectile> mMeal;
    Ref<SpriteRenderer> mBoxRenderer;
    std::vector<Ref<Object>> mBursts;
};

} // namespace Brindax::Gameplay
