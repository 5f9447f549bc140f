/*
 * Runs a battle from the generated map through the intro, the turns and any restart, and turns
 * pauses and input into signals for its collaborators. A new map and a reset share one order:
 * announce the ending, finish the intro, release the fighters, renew the ground, begin a match.
 * Within a frame the HUD and keys feed the rack and the turns, and the aiming aid is drawn from
 * the result. Fixed steps advance weapons and then turns, and the view moves after the frame.
 */
#include "battle/RandomWorldPreview.h"

#include "battle/hud/CombatFeedback.h"
#include "battle/hud/MissileTrajectoryPreview.h"
#include "battle/orchestration/GrappleFamily.h"
#include "battle/orchestration/WeaponTraits.h"
#include "engine/Runtime.h"
#include "engine/core/Errors.h"
#include "engine/ui/UiDocument.h"
#include "presentation/PresentationPreferences.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/SceneNames.h"
#include "supply/HealthDropController.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/TerrainArtwork.h"
#include "weapons/GrapplingHook.h"
#include "worldgen/RandomWorldGenerator.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {

namespace {

PrototypeVisuals& addVisuals(Object& root) {
    auto& visuals = root.Add<PrototypeVisuals>();
    visuals.Initialize();
    return visuals;
}

// The result refers into `world.Layers`, so it is valid only as long as that map is. The first
// layer with the weather role is taken.
const WorldLayerArt& weatherOf(const GeneratedWorld& world) {
    const auto weather = std::ranges::find(world.Layers, WorldLayerRole::Weather, &WorldLayerArt::Role);
    if (weather == world.Layers.end())
        throw InvalidOperationError("Every generated map must select a weather overlay.");
    return *weather;
}

} // namespace

// Members are built in the order the class declares them, whatever the order here. The context
// comes after the parts it refers to, the rack and the turn driver after the context, and the HUD
// last, because it takes almost all of them. Keep that order when adding a member.
RandomWorldPreview::RandomWorldPreview(Object& root, const RandomWorldLibrary& library, ShaderPtr artworkShader)
    : mLibrary(library), mArtworkShader(std::move(artworkShader)), mVisuals(addVisuals(root)),
      mCamera(BattleCamera::CreateCamera(root)), mBattlefield(root, mVisuals),
      mMatch(root, mVisuals, mCamera, mBattlefield), mClock(root.GetRuntime().GetClock()),
      mEffects(root, mVisuals), mContext{root,   mVisuals, mBattlefield, mMatch,   mClock,
                                         mGates, mSignals, mView,        mEffects, mShots},
      mKeys(root.GetRuntime().GetKeyboard(), mGates, mMatch, mAim, mRack, mTurns),
      mCombatFeedback(root.Add<CombatFeedback>([this] { return IsPaused(); })),
      mTrajectory(root.CreateChild("Aiming trajectory").Add<MissileTrajectoryPreview>()),
      mHud({root.FindOrAdd<UiDocument>(), mVisuals, mBattlefield, mMatch, mClock, mGates, mSignals, mView, mShots,
            mRack, mTurns, mAim, *this}) {
    mTrajectory.Initialize(mVisuals.SharedMaterial());
    // These handlers capture `this` without an owner, since the signals and the clock are members
    // of this same object.
    mSignals.AimInvalidated.Subscribe([this] { mTrajectory.Clear(); });
    mSignals.CancelTouchInput.Subscribe([this] { stopFighters(); });
    mClock.FrozenChanged.Subscribe([this](bool frozen) {
        for (const auto& fighter : mMatch.Combatants()) fighter->SetFlightVoicePaused(frozen);
    });
}

RandomWorldPreview::~RandomWorldPreview() = default;

void RandomWorldPreview::Generate(int seed) {
    announceMatchEnding();
    // What can fail comes before the old map is torn down.
    GeneratedWorld world = RandomWorldGenerator::Generate(mLibrary, seed);
    mSkylineTheme = mSkyline.Select(seed);

    finishIntro();
    clearCombatants();
    // The overlay was made from the old map's weather layer, so it goes before that map is
    // replaced.
    mWeather.reset();
    mBattlefield.Build(std::move(world), mLibrary, mArtworkShader);
    // Reads the layer through `World()`, because `world` has been moved from by now.
    mWeather.emplace(GetObject(), weatherOf(World()), seed, mVisuals.SharedMaterial());
    // The match has to exist before the intro, whose ending focuses the active fighter and asks
    // the match for its supplies.
    beginMatch();
    startIntro();
    mHud.ShowMapSummary(fmt::format("Seed {}  •  {} objects  •  {} + {}", seed, World().Objects.size(), mSkylineTheme,
                                    weatherOf(World()).Id));
}

void RandomWorldPreview::ResetPreview() {
    announceMatchEnding();
    finishIntro();
    clearCombatants();
    mBattlefield.Reset();
    beginMatch();
    // No intro runs here, so the camera is sent to the fighter directly.
    mView.FocusActiveSlug();
}

void RandomWorldPreview::RestartMatch() {
    ResetPreview();
    startOpeningAmmoDelivery();
}

void RandomWorldPreview::SetPaused(bool paused) {
    setPausedBy(PauseReason::User, paused);
}

void RandomWorldPreview::RollNewMap() {
    // Adding as unsigned lets the seed wrap without signed overflow: 2147483647 is followed by
    // -2147483648.
    Generate(static_cast<int>(static_cast<std::uint32_t>(World().Seed) + 1u));
}

void RandomWorldPreview::LeaveToHome() {
    SetPaused(false);
    GetRuntime().LoadScene(HOME_SCENE);
}

void RandomWorldPreview::OnFirstFrame() {
    Generate(static_cast<int>(GetRuntime().GetPlatform().UtcTicks()));
}

void RandomWorldPreview::OnFrame(float deltaTime) {
    mHud.BeginFrame();
    if (mWeather && !GetRuntime().Persistent<PresentationPreferences>().ReducedMotion()) mWeather->Update(deltaTime);
    if (mMatch.Turns()) {
        const int active = mMatch.ActiveCombatant()->Team();
        // When the turn has passed to the other team, the aim still names the old one. Selecting
        // here, before the HUD and the keys, lets both work with the new fighter in the same
        // frame.
        if (mMatch.TurnState() == ETurnState::Aiming && active != mAim.SelectedTeam()) mTurns.SelectCombatant(active);
        mHud.Refresh();
        feedMovement();
        mKeys.Apply(deltaTime);
    }
    // Stands outside the match test, so Escape answers even when there are no turns.
    if (GetRuntime().GetKeyboard().WasPressed(Key::Escape)) onEscape();
    mEffects.Update(deltaTime);
    mRack.Update(deltaTime);
    // Comes last so that the line or arc shows this frame's aim, power and weapon.
    updateAimingAid();
}

void RandomWorldPreview::OnFixedStep(float deltaTime) {
    if (!mMatch.Turns() || IsPaused()) return;
    // Weapons go first because the turn driver needs to know whether they are still busy in this
    // step. The result is checked after both, so a match decided in this step reaches the rack at
    // once, and again on each later step while the game is over.
    const bool weaponsBusy = mRack.Tick(deltaTime);
    mTurns.Tick(deltaTime, weaponsBusy);
    if (mMatch.TurnState() == ETurnState::GameOver) mRack.MatchDecided();
}

void RandomWorldPreview::OnAfterFrame(float deltaTime) {
    // During the intro the view stays on the whole map that `startIntro` framed. The HUD follows
    // the camera's move because it projects a world position to the screen.
    if (!mGates.IsIntroRunning()) mView.Update(deltaTime, mRack.CameraFraming());
    mHud.AfterFrame();
}

void RandomWorldPreview::OnDisable() {
    SetPaused(false);
    mClock.SetBattleEnabled(false);
    // Lifting a pause does not raise this signal, so it is raised here by hand. Pause reasons
    // other than the player's own are left as they were.
    mSignals.CancelTouchInput.Raise();
    mRack.Interrupt();
}

void RandomWorldPreview::setPausedBy(PauseReason reason, bool paused) {
    // Returning when nothing changes keeps the signals to real transitions. Losing focus during a
    // user pause still adds its own reason and cancels touches, but leaves the tools, the menu and
    // the pause card alone.
    if (paused == mClock.IsPausedBy(reason)) return;
    mClock.SetPausedBy(reason, paused);
    if (paused) mSignals.CancelTouchInput.Raise();
    if (reason != PauseReason::User) return;
    if (paused) {
        mSignals.CloseTools.Raise();
        mSignals.CloseMatchMenu.Raise();
    }
    mSignals.UserPauseChanged.Raise(paused);
}

/// Escape backs out of one thing at a time, and pauses when there is nothing left to back out of.
void RandomWorldPreview::onEscape() {
    // The order of the tests decides what gives way first. A visible result swallows the key, so
    // no pause is laid over it.
    if (mClock.IsPausedBy(PauseReason::Confirmation)) return mSignals.CloseConfirmation.Raise();
    if (mGates.IsMatchResultVisible()) return;
    if (mClock.IsPausedBy(PauseReason::User)) return SetPaused(false);
    if (mGates.IsMatchMenuOpen()) return mSignals.CloseMatchMenu.Raise();
    if (mGates.IsToolsOpen()) return mSignals.CloseTools.Raise();
    SetPaused(true);
}

void RandomWorldPreview::feedMovement() {
    // Compared with a squared length, so it means a stick length of 0.01. A push of 0.005 squares
    // to 0.000025 and still steers, but does not call the camera back to the fighter.
    constexpr float STILL = 1e-4f;
    if (!mRack.CanMove()) return stopFighters();
    const Vec2 stick = mHud.MoveDirection() + mKeys.MoveDirection();
    mRack.Steer(stick);
    if (LengthSquared(stick) > STILL) mView.SetFollowActiveSlug(true);
}

void RandomWorldPreview::updateAimingAid() {
    const PrototypeWeapon weapon = mRack.SelectedWeapon();
    // The hook flies straight, so it gets a traced line instead of an arc. If input is closed it
    // falls through to the clear below.
    if (mGates.CanAcceptBattleInput() && weapon == PrototypeWeapon::GrapplingHook) {
        const Vec2 origin = mMatch.ActiveCombatant()->Position() + GrappleFamily::MUZZLE;
        const Vec2 tip = GrapplingHook::Trace(GetRuntime().GetPhysics(), origin, DirectionOf(mAim.AimAngle()),
                                              &mBattlefield.Water());
        return mTrajectory.ShowStraightLine(origin, tip, mCamera.HalfHeight());
    }
    if (!mGates.CanAcceptBattleInput() || !UsesTrajectoryPreview(weapon)) return mTrajectory.Clear();
    // Any other weapon with a trajectory preview is drawn as a missile.
    const PreviewShot shot = weapon == PrototypeWeapon::AngryPineapple ? PreviewShot::Pineapple
                             : weapon == PrototypeWeapon::SplodeToad   ? PreviewShot::Toad
                                                                       : PreviewShot::Missile;
    mTrajectory.Refresh(mMatch.ActiveCombatant(), mAim.AimAngle(), mAim.LaunchPower(), &mBattlefield.Water(),
                        GeneratedWorld::KillHeight, mCamera.HalfHeight(), shot);
}

void RandomWorldPreview::stopFighters() {
    mRack.Steer(Vec2(0.0f));
    // Goes over every fighter, not just the active one, so input left from an earlier turn cannot
    // keep one moving.
    for (const auto& fighter : mMatch.Combatants()) {
        fighter->SetMoveInput(0.0f, 0.0f);
        fighter->CancelJumpCombo();
    }
}

// Runs while the old match is still whole, so listeners can let go of it before anything is
// removed.
void RandomWorldPreview::announceMatchEnding() {
    mSignals.CancelTouchInput.Raise();
    mSignals.MatchEnding.Raise();
    mMatch.ClearHealthDrops();
}

void RandomWorldPreview::clearCombatants() {
    // The rack, the melee target and the health listeners are released first, and the fighters
    // last, so none of them is left working with a fighter that has gone.
    mRack.Clear();
    mSignals.AimInvalidated.Raise();
    mEffects.Clear();
    mView.SetMeleeTarget(nullptr);
    mView.ClearImpactCameraFeedback();
    mCombatFeedback.Clear();
    mMatch.ClearCombatants();
}

void RandomWorldPreview::beginMatch() {
    // Creates the fighters and the supplies that the next lines use.
    mMatch.Begin();
    mMatch.HealthDrops()->PresentationFinished = [this] { mView.ReturnFromDelivery(); };
    mCombatFeedback.Bind(mMatch.Combatants());
    mShots.Reset();
    // Assigned in place, because the keys, the shots, the turns and the HUD hold references to
    // this object. The choices are announced after the reset so that the menu reads fresh values.
    mAim = TeamAim();
    mSignals.WeaponChoicesChanged.Raise();
}

void RandomWorldPreview::startIntro() {
    mGates.SetIntroRunning(true);
    mView.ShowWholeMap();
    mIntro.Start(*mBattlefield.Terrain().GetObject().Find<TerrainArtwork>(), World(), [this] {
        mGates.SetIntroRunning(false);
        mView.FocusActiveSlug();
        startOpeningAmmoDelivery();
    });
}

void RandomWorldPreview::finishIntro() {
    mIntro.Finish();
    // The callback given to the intro clears this flag too. Clearing it here leaves the gate open
    // whether or not an intro was running.
    mGates.SetIntroRunning(false);
}

void RandomWorldPreview::startOpeningAmmoDelivery() {
    HealthDropController* drops = mMatch.HealthDrops();
    // A new map that failed during the intro has taken the supplies with it.
    if (!drops) return;
    // Must precede the delivery: when its presentation ends, the handler set in `beginMatch` calls
    // `ReturnFromDelivery` on the view.
    mView.RememberZoom();
    drops->StartAmmoDelivery(
        ShotLedger::SelectAmmoWeapon(drops->Seed()),
        [this](SlugController& actor, PrototypeWeapon weapon) { mShots.GrantAmmo(actor, weapon); });
}

} // namespace Brindax::Gameplay
