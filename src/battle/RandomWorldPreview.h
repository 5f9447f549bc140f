#pragma once

#include "battle/KeyboardControls.h"
#include "battle/hud/BattleHud.h"
#include "battle/match/BattleSignals.h"
#include "battle/match/Battlefield.h"
#include "battle/match/InputGates.h"
#include "battle/match/TeamAim.h"
#include "battle/orchestration/ShotLedger.h"
#include "battle/orchestration/TurnDriver.h"
#include "battle/orchestration/WeaponRack.h"
#include "battle/view/ObjectDropIntro.h"
#include "battle/view/ShotEffects.h"
#include "battle/view/Skyline.h"
#include "battle/view/WeatherOverlay.h"

namespace Brindax::Gameplay {

class CombatFeedback;
class MissileTrajectoryPreview;

/// The battle scene's controller. It owns the battle's collaborators and states the order in which they run.
class RandomWorldPreview final : public Component, private HudHost {
public:
    /// `root` is the object that this component is being added to. The library must outlive it.
    RandomWorldPreview(Object& root, const RandomWorldLibrary& library, ShaderPtr artworkShader);
    ~RandomWorldPreview() override;

    /// A new map and a new match, with the intro. When the seed gives no map the old one stays, without its supplies.
    void Generate(int seed);
    /// A new match on the same map, made whole again.
    void ResetPreview();
    /// `ResetPreview`, and the opening delivery.
    void RestartMatch() override;

    /// The player's own pause.
    void SetPaused(bool paused) override;
    /// An open confirmation stops the battle as a pause does, without the pause card.
    void SetConfirmationOpen(bool open) { setPausedBy(PauseReason::Confirmation, open); }
    bool IsPaused() const { return mClock.IsPaused(); }

    const GeneratedWorld& World() const { return mBattlefield.World(); }
    std::string_view SkylineTheme() const { return mSkylineTheme; }
    float WeatherScrollSpeed() const { return mWeather->ScrollSpeed(); }
    bool IsObjectDropAnimationActive() const { return mGates.IsIntroRunning(); }

    Battlefield& GetBattlefield() { return mBattlefield; }
    Match& GetMatch() { return mMatch; }
    const InputGates& Gates() const { return mGates; }
    BattleSignals& Signals() { return mSignals; }
    TeamAim& Aim() { return mAim; }
    ShotLedger& Shots() { return mShots; }
    WeaponRack& Rack() { return mRack; }
    TurnDriver& Turns() { return mTurns; }
    BattleCamera& View() { return mView; }
    const ShotEffects& Effects() const { return mEffects; }
    MissileTrajectoryPreview& Trajectory() { return mTrajectory; }
    const BattleHud& Hud() const { return mHud; }

private:
    void OnFirstFrame() override;
    void OnFrame(float deltaTime) override;
    void OnFixedStep(float deltaTime) override;
    void OnAfterFrame(float deltaTime) override;
    void OnEnable() override { mClock.SetBattleEnabled(true); }
    void OnDisable() override;
    void OnFocusChanged(bool focused) override { setPausedBy(PauseReason::NoFocus, !focused); }
    void OnSystemPause(bool paused) override { setPausedBy(PauseReason::System, paused); }

    void RollNewMap() override;
    void LeaveToHome() override;

    void setPausedBy(PauseReason reason, bool paused);
    void onEscape();
    void feedMovement();
    void updateAimingAid();
    void stopFighters();
    void announceMatchEnding();
    void clearCombatants();
    void beginMatch();
    void startIntro();
    void finishIntro();
    void startOpeningAmmoDelivery();

    const RandomWorldLibrary& mLibrary;
    ShaderPtr mArtworkShader;
    PrototypeVisuals& mVisuals;
    Camera& mCamera;
    BattleSignals mSignals;

    Battlefield mBattlefield;
    Match mMatch;
    TeamAim mAim;
    BattleClock mClock;
    InputGates mGates{mClock, mMatch};

    BattleCamera mView{mCamera, mMatch};
    Skyline mSkyline{mCamera};
    std::string_view mSkylineTheme;
    std::optional<WeatherOverlay> mWeather;
    ObjectDropIntro mIntro{*this, mVisuals};
    ShotEffects mEffects;

    ShotLedger mShots{mMatch, mAim, mSignals};
    WeaponContext mContext;
    WeaponRack mRack{mContext};
    TurnDriver mTurns{mContext, mAim};

    KeyboardControls mKeys;
    CombatFeedback& mCombatFeedback;
    MissileTrajectoryPreview& mTrajectory;
    BattleHud mHud;
};

} // namespace Brindax::Gameplay
