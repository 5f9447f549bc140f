#pragma once

#include "engine/core/SeededRandom.h"
#include "playtest/SoakWatch.h"

#include <set>

namespace Brindax::Gameplay {

/// Two players who share the screen and play to win, by touch and by keyboard. They read the battle through its
/// public queries and act only through pointers and keys. With mischief on, a restless third hand pokes at
/// everything in between.
class SoakPlayers {
public:
    /// `matchesBefore` were played in earlier games, for the numbers in messages.
    SoakPlayers(Driver& driver, SoakWatch& watch, int seed, bool mischief, int matchesBefore = 0);

    /// One whole match, from the home screen or as a rematch, until someone wins or the players give up on it.
    void PlayMatch();

    int Matches() const { return mMatches; }
    /// All shots, over every match that these players have played.
    int Shots() const { return mShots; }
    const std::set<PrototypeWeapon>& WeaponsFired() const { return mWeaponsFired; }
    /// The landmass families and the kinds of fighter that the finished matches were played with.
    const std::set<std::string>& FamiliesPlayed() const { return mFamilies; }
    const std::set<CharacterType>& KindsPlayed() const { return mKinds; }

private:
    RandomWorldPreview* battle();
    void enterFromHome();
    bool awaitTurn();
    /// The match has ended, or the battle is gone.
    bool isMatchOver();
    void playTurn();
    PrototypeWeapon nextWeapon();
    bool equip(PrototypeWeapon weapon);
    bool use(PrototypeWeapon weapon);
    bool fire();
    void awaitShotEnd();
    void aimAt(const SlugController& rival);
    void powerToReach(const SlugController& rival, float direction, float elevation);
    void turnAimTo(float degrees);
    void approach(const SlugController& rival, float distance);
    bool tapWorld(Vec2 position);
    void leaveMatch();
    void tidy();
    void makeMischief();
    /// The state of the battle, for a failure.
    std::string describe();
    /// The map and the kinds of fighter on it, for the line of a match.
    std::string describeSides();

    /// The centre of what a player can see, reach and use, if it is such.
    std::optional<Vec2> reach(std::string_view name);
    /// Taps what a player can see and reach, and tells whether it could.
    bool tap(std::string_view name, int finger = Driver::FINGER);
    void holdKey(Key key, double seconds);
    void run(double seconds);
    bool runUntil(const std::function<bool()>& done, double seconds);

    Driver& mDriver;
    SoakWatch& mWatch;
    SeededRandom mRandom;
    bool mbMischief;
    std::vector<PrototypeWeapon> mDeck;
    int mMatchesBefore;
    int mMatches = 0;
    int mShots = 0;
    int mTurns = 0;
    std::set<PrototypeWeapon> mWeaponsFired;
    std::set<std::string> mFamilies;
    std::set<CharacterType> mKinds;
};

} // namespace Brindax::Gameplay
