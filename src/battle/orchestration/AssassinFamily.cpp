/*
 * Runs the Alien Assassin's shot from target lock to finish. While the weapon is selected and
 * input is accepted, `Update` looks for a lock and shows its marker, and a tap can move the lock
 * to another fighter. `Start` checks the lock once more, spawns the attack and leaves it to call
 * `onFinished`, which settles the camera and closes the shot. Lock, tap and launch all judge a
 * target by `AlienAssassinAttack::TryGetDeployment`, so they agree on who can be struck.
 */
#include "battle/orchestration/AssassinFamily.h"

#include "battle/match/BattleSignals.h"
#include "battle/match/Battlefield.h"
#include "battle/match/InputGates.h"
#include "battle/orchestration/ShotLedger.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiDocument.h"
#include "presentation/PrototypeVisuals.h"
#include "weapons/AlienAssassinAttack.h"
#include "weapons/AlienAssassinVisual.h"
#include "weapons/AssassinArtwork.h"

namespace Brindax::Gameplay {
namespace {

/// An empty lock is tried again this often, in real seconds.
constexpr float LOCK_RETRY_SECONDS = 0.25f;
/// A tap reaches this far on the screen, in the interface's units, and at least `SMALLEST_TAP_REACH` in the world.
constexpr float TAP_REACH_ON_SCREEN = 32.0f;
constexpr float SMALLEST_TAP_REACH = 1.5f;
constexpr Vec2 MARKER_SCALE{0.55f, 0.7f};
constexpr int MARKER_ORDER = 8;
constexpr Vec2 VIEW_OFFSET{0.8f, 1.5f};
constexpr float CLOSEST_VIEW = 4.5f;
constexpr float NARROWEST_VIEW = 2.5f;

float unscaledNow(const WeaponContext& context) {
    return context.Root.GetRuntime().GetClock().UnscaledTime();
}

} // namespace

// Returns false with nothing spawned when the lock is empty or out of reach, or when the artwork
// has no poses. There must be an active combatant.
bool AssassinFamily::Start(const LaunchOrder& /*order*/) {
    SlugController& owner = *mContext.CurrentMatch.ActiveCombatant();
    SlugController* target = mTarget.Get();
    const auto deployment = AlienAssassinAttack::TryGetDeployment(&owner, target);
    if (!deployment) return false;
    const AssassinArtwork& art = AssassinArtwork::Get(mContext.Visuals);
    // `beginShot` stands last, so that no shot is begun that then lacks a target or a picture.
    if (art.Poses().empty() || !beginShot()) return false;

    Object& object = mContext.Root.CreateChild("Alien Assassin");
    mAssassin = &object.Add<AlienAssassinAttack>();
    mAssassin->Begin(owner, *target, *deployment, &mContext.Field.Terrain(), [this] { onFinished(); });
    object.Add<AlienAssassinVisual>().Initialize(*mAssassin, art, mContext.Visuals);
    return true;
}

void AssassinFamily::Clear() {
    // The reference is emptied before the cancel runs, so `Status` and `CameraFraming` already
    // report nothing while the attack winds down.
    if (AlienAssassinAttack* assassin = std::exchange(mAssassin, nullptr).Get()) assassin->Cancel();
    mTarget = nullptr;
    Discard(mMarker);
}

void AssassinFamily::Update(float /*deltaTime*/) {
    const bool selected = mContext.Shots.SelectedWeapon() == PrototypeWeapon::AlienAssassin;
    const bool live = mContext.Gates.CanAcceptBattleInput();
    // `Equip` moves `mNextLock` on itself, so a search that finds nobody at 10.0 s is not repeated
    // before 10.25 s rather than running on every update.
    if (selected && live && !mTarget && unscaledNow(mContext) >= mNextLock) Equip(PrototypeWeapon::AlienAssassin);
    // Judged anew on each update. A locked fighter that can no longer be struck stays locked and
    // only loses its marker, which returns once it can be struck again.
    const bool valid = selected && live && isValidTarget(mTarget.Get());
    if (valid && !mMarker) {
        // Without the effects the lock has no picture, but it still holds.
        const SpriteSheet& effects = AssassinArtwork::Get(mContext.Visuals).Effects();
        mMarker = &mContext.Visuals.CreateSprite(mContext.Root, "Assassin target lock",
                                                 effects.empty() ? nullptr : effects.front(), MARKER_ORDER);
        mMarker->GetObject().SetLocalScale(MARKER_SCALE);
    }
    // The marker is made at the first valid lock and from then on only shown, hidden and moved.
    if (!mMarker) return;
    mMarker->GetObject().SetActive(valid);
    if (valid) mMarker->GetObject().SetPosition(mTarget->ProjectileHitCollider().Bounds().Center());
}

void AssassinFamily::Equip(PrototypeWeapon weapon) {
    // Set before the search, so that a failed one also counts towards the wait.
    mNextLock = unscaledNow(mContext) + LOCK_RETRY_SECONDS;
    TargetLockFamily::Equip(weapon);
}

bool AssassinFamily::SelectTargetAt(Vec2 position) {
    const Camera& camera = mContext.View.GetCamera();
    const UiDocument* document = mContext.Root.GetRuntime().GetDocument();
    // Stays 0 without a document, and the reach below then divides by 1 instead. With a root 720
    // high and a half-height of 27, the reach is 54 * 32 / 720 = 2.4; at a half-height of 9 it
    // would be 0.8 and is raised to 1.5.
    const float rootHeight = document ? document->Root().LayoutBox().Height : 0.0f;
    // The camera's height is twice its half-height, as the interface's root is its whole height.
    const float reach =
        std::max(SMALLEST_TAP_REACH, 2.0f * camera.HalfHeight() * TAP_REACH_ON_SCREEN / std::max(1.0f, rootHeight));
    // A nearer fighter that cannot be struck does not hide one behind it, and a miss keeps the old lock.
    SlugController* candidate =
        nearestFighter(position, reach, [this](auto* fighter) { return isValidTarget(fighter); });
    if (!candidate) return false;
    mTarget = candidate;
    return true;
}

// Looks a little ahead of the alien, on the side it faces. The half-height grows on narrow screens
// so that at least 2.5 units show to either side: an aspect of 0.5 gives 2.5 / 0.5 = 5, while an
// aspect of 1 stays at 4.5.
std::optional<Framing> AssassinFamily::CameraFraming() const {
    const AlienAssassinAttack* assassin = mAssassin.Get();
    if (!assassin) return std::nullopt;
    const float aspect = mContext.View.GetCamera().Aspect();
    const Vec2 at = assassin->Position();
    return Framing{.Center = {at.x + float(assassin->Facing()) * VIEW_OFFSET.x, at.y + VIEW_OFFSET.y},
                   .HalfHeight = std::max(CLOSEST_VIEW, NARROWEST_VIEW / aspect)};
}

std::optional<std::string> AssassinFamily::Status() const {
    if (!mAssassin) return std::nullopt;
    return "Alien Assassin on assignment";
}

// Callers pass the lock as it is, so `target` may be null here.
bool AssassinFamily::isValidTarget(const SlugController* target) const {
    return AlienAssassinAttack::TryGetDeployment(mContext.CurrentMatch.ActiveCombatant(), target).has_value();
}

void AssassinFamily::onFinished() {
    const AlienAssassinAttack& assassin = *mAssassin;
    // Whoever the beam hit takes precedence over the fighter that was locked.
    SlugController* struck = assassin.BeamHit() ? assassin.BeamHit() : assassin.Target();
    mContext.View.SetMeleeTarget(struck);
    if (assassin.BeamFired()) {
        mContext.View.FocusImpactCamera(assassin.BeamEnd(), false);
        mContext.LogImpact();
    }
    // Emptied only after the last read through `assassin`, and before the shot is finished, so
    // that `CameraFraming` no longer asks for the close view when the half-height is set back.
    mAssassin = nullptr;
    mContext.View.GetCamera().SetHalfHeight(BattleCamera::DEFAULT_CAMERA_SIZE);
    mContext.Shots.FinishShot();
}

} // namespace Brindax::Gameplay
