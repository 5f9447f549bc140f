/*
 * Runs one thrown box from the launch to the end of the shot. Start does its checks, begins the
 * shot in the ledger, builds the box object and wires the projectile to this class: the release
 * swaps the box sprite for the pieces, an impact applies a blast and pops a burst, and the finish
 * ends the shot. SecondFire only asks the projectile to open, and the pictures follow from its
 * signal. A set mMeal is what marks a shot as running. Bursts are kept apart from it in mBursts,
 * so the end of the shot leaves them alone.
 */
#include "battle/orchestration/LunchBoxFamily.h"

#include "battle/match/BattleSignals.h"
#include "battle/match/Battlefield.h"
#include "battle/match/TeamAim.h"
#include "battle/orchestration/ShotLedger.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/WaterSurfaceView.h"
#include "weapons/ExplosionResolver.h"
#include "weapons/UnhappyMealArtwork.h"
#include "weapons/UnhappyMealBurst.h"
#include "weapons/UnhappyMealProjectile.h"

#include <glm/common.hpp>

namespace Brindax::Gameplay {
namespace {

constexpr Vec2 MUZZLE{0.0f, 0.32f};
constexpr int MEAL_ORDER = 7;
constexpr float OPENING_POP_RADIUS = 0.3f;
/// Room around the flying pieces, and the closest the camera comes to them.
constexpr float PIECES_MARGIN = 3.0f;

} // namespace

bool LunchBoxFamily::Start(const LaunchOrder& order) {
    // The finite check has to come before the clamp below, because std::clamp hands a NaN power
    // straight through.
    if (mMeal || !IsFinite({order.Angle, order.Power})) return false;
    const UnhappyMealArtwork& art = UnhappyMealArtwork::Get(mContext.Visuals);
    SpritePtr box = art.Box();
    // BeginWeaponShot stands last because it changes the turn and may spend an owed bonus shot; a
    // missing sprite stops the chain before it, so nothing is lost.
    if (!box || !art.Fries() || !art.Nugget() || !mContext.Shots.BeginWeaponShot(order.Weapon)) return false;
    mContext.Signals.CancelTouchInput.Raise();
    mContext.Signals.AimInvalidated.Raise();
    mContext.View.SetFollowActiveSlug(true);
    mContext.View.SetMeleeTarget(nullptr);

    SlugController& owner = *mContext.CurrentMatch.ActiveCombatant();
    const Vec2 velocity =
        DirectionOf(order.Angle) * std::clamp(order.Power, TeamAim::SLOWEST_LAUNCH, TeamAim::FASTEST_LAUNCH);
    owner.PlayLaunch(velocity.x);

    Object& object = mContext.Root.CreateChild("Unhappy Meal box");
    mBoxRenderer = &mContext.Visuals.AddSprite(object, std::move(box), MEAL_ORDER);
    mMeal = &object.Add<UnhappyMealProjectile>();
    // Subscribed before Launch, so that no release can go unseen.
    mMeal->Released.Subscribe([this] { showPieces(); });

    // Whoever is on the field at the throw can be hit by any piece.
    FighterList targets = mContext.CurrentMatch.Targets();
    const Flight flight{.Position = owner.Position() + MUZZLE,
                        .Velocity = velocity,
                        .Owner = &owner,
                        .KillHeight = GeneratedWorld::KillHeight,
                        .Water = &mContext.Field.Water()};
    // The first closure takes over the target list, so `targets` must not be read after this call.
    mMeal->Launch(
        flight,
        [this, targets = std::move(targets)](UnhappyMealPieceKind kind, Vec2 point) {
            onPieceImpact(targets, kind, point);
        },
        [this] { onFinished(); });
    return true;
}

void LunchBoxFamily::Clear() {
    // Emptying mMeal before Cancel means that whatever Cancel sets off finds no running meal. The
    // zoom is reset only when there was one, so clearing an idle family leaves the camera alone.
    if (UnhappyMealProjectile* meal = std::exchange(mMeal, nullptr).Get()) {
        restoreZoom();
        meal->Cancel();
    }
    mBoxRenderer = nullptr;
    for (auto& burst : mBursts) Discard(burst);
    mBursts.clear();
}

bool LunchBoxFamily::Interrupt() {
    // Read before Clear, which empties mMeal; true tells the caller that a shot was cut short.
    const bool running = bool(mMeal);
    Clear();
    return running;
}

bool LunchBoxFamily::IsSecondFireReady() const {
    return mMeal && mMeal->IsBoxAirborne() && mContext.CurrentMatch.TurnState() == ETurnState::ProjectileFlight;
}

void LunchBoxFamily::SecondFire() {
    if (IsSecondFireReady()) mMeal->Release();
}

// Frames the box while no piece is flying, and otherwise the bounds of the flying pieces, widened
// so that they fit both ways.
std::optional<Framing> LunchBoxFamily::CameraFraming() const {
    if (!mMeal) return std::nullopt;
    std::optional<Rect> pieces;
    for (const auto& piece : mMeal->Pieces()) {
        if (!piece || !piece->IsFlying()) continue;
        const Vec2 position = piece->Position();
        // The first flying piece gives a rectangle of no size and later ones stretch it: pieces at
        // (1, 2) and (5, 0) give the corners (1, 0) and (5, 2).
        pieces = pieces ? Rect::Between(glm::min(pieces->Min(), position), glm::max(pieces->Max(), position))
                        : Rect::Between(position, position);
    }
    if (!pieces) return Framing{.Center = mMeal->Position()};
    const Vec2 half = pieces->Size() * 0.5f;
    const float aspect = mContext.View.GetCamera().Aspect();
    // Dividing by the aspect turns a half width into the half height that shows it. For pieces 8
    // wide and 2 high at an aspect of 2, the height needs 1 + 3 = 4 and the width (4 + 3) / 2 =
    // 3.5, so 4 is used unless the default size is larger.
    return Framing{.Center = pieces->Center(),
                   .HalfHeight = std::max(
                       {BattleCamera::DEFAULT_CAMERA_SIZE, half.y + PIECES_MARGIN, (half.x + PIECES_MARGIN) / aspect})};
}

std::optional<std::string> LunchBoxFamily::Status() const {
    if (!mMeal) return std::nullopt;
    if (mMeal->IsBoxAirborne()) return "Box airborne • Fire to open";
    return "Meal pieces falling • " + std::to_string(mMeal->ActivePieceCount());
}

void LunchBoxFamily::showPieces() {
    if (!mMeal) return;
    // Only the renderer is switched off: the object also carries the projectile, which is still
    // needed for its pieces and position.
    if (mBoxRenderer) mBoxRenderer->SetEnabled(false);
    const UnhappyMealArtwork& art = UnhappyMealArtwork::Get(mContext.Visuals);
    for (const auto& piece : mMeal->Pieces()) {
        const bool nugget = piece->Kind() == UnhappyMealPieceKind::Nugget;
        mContext.Visuals.AddSprite(piece->GetObject(), nugget ? art.Nugget() : art.Fries(), MEAL_ORDER);
    }
    showBurst(mMeal->Position(), OPENING_POP_RADIUS);
}

void LunchBoxFamily::showBurst(Vec2 point, float radius) {
    // Drops the references to bursts that are already gone, so that the list doesn't grow with
    // every pop.
    std::erase_if(mBursts, [](const Ref<Object>& burst) { return !burst; });
    Object& pop = mContext.Root.CreateChild("Unhappy Meal pop");
    pop.SetPosition(point);
    pop.Add<UnhappyMealBurst>().Initialize(mContext.Visuals, radius);
    mBursts.emplace_back(&pop);
}

// Leaves the shot running, since other pieces may still be in the air; onFinished is what ends it.
void LunchBoxFamily::onPieceImpact(const FighterList& targets, UnhappyMealPieceKind kind, Vec2 point) {
    const Blast blast = UnhappyMealBlast(kind);
    ExplosionResolver::Apply(mContext.Field.Terrain(), targets, point, blast);
    mContext.LogImpact();
    mContext.View.FocusImpactCamera(point, true);
    // Drawn at the radius of the blast, so the picture matches the area hit.
    showBurst(point, blast.Radius);
}

void LunchBoxFamily::onFinished() {
    mMeal = nullptr;
    mBoxRenderer = nullptr;
    // CameraFraming may have asked for a wider view while the pieces flew, so the default is put
    // back before the turn moves on.
    restoreZoom();
    mContext.Shots.FinishShot();
}

void LunchBoxFamily::restoreZoom() const {
    mContext.View.GetCamera().SetHalfHeight(BattleCamera::DEFAULT_CAMERA_SIZE);
}

} // namespace Brindax::Gameplay
