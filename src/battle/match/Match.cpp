/*
 * Spawns one fighter per team on the built battlefield, then creates the turns and the supply
 * drops from that list. A fighter's place in the list is its team number, which the labels rely
 * on. An optional test fighter lives outside the list: it can be hit, but it takes no turns. The
 * chosen kinds are kept here, so they outlast the fighters.
 */
#include "battle/match/Match.h"

#include "battle/match/Battlefield.h"
#include "battle/match/StartWatch.h"
#include "engine/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"
#include "supply/HealthDropController.h"
#include "terrain/PhysicsLayers.h"

#include <fmt/core.h>

#include <cctype>

namespace Brindax::Gameplay {

namespace {

// The start spot, the watch on it and the fighter itself must all use this one speed, since
// whether a spot traps a fighter depends on how fast it moves.
constexpr float WALKING_SPEED = 3.0f;
constexpr Shape TEST_SLUG_ROOM = Shape::Box({1.1f, 1.3f});

std::string objectNameOf(CharacterType type) {
    std::string name = "Preview ";
    for (const char letter : NameOf(type)) name += static_cast<char>(std::tolower(letter));
    return name;
}

/// Tells the second team from the first when neither has its pictures.
void drawGrubSilhouette(Object& root, const PrototypeVisuals& visuals) {
    constexpr Color SKIN{1.0f, 0.65f, 0.35f};
    constexpr Color MANDIBLE{0.35f, 0.16f, 0.12f};
    // Must come before the new parts are added, or they would be switched off as well.
    for (Object* part : root.Children()) part->SetActive(false);
    visuals.Shape(root, "Grub trailing body", {-0.12f, 0.0f}, {1.05f, 0.5f}, SKIN, 2);
    visuals.Shape(root, "Raised grub head", {0.23f, 0.24f}, {0.48f, 0.7f}, SKIN, 3);
    for (const auto& [x, turn] : {std::pair(0.1f, -25.0f), std::pair(0.32f, 25.0f)}) {
        visuals.Shape(root, "Body-mounted eye", {x, 0.4f}, Vec2(0.16f), Color{}, 4);
        visuals.Shape(root, "Pupil", {x, 0.4f}, Vec2(0.07f), {0.0f, 0.0f, 0.0f}, 5);
        visuals.Shape(root, "Mandible", {x, 0.08f}, {0.08f, 0.23f}, MANDIBLE, 4).SetLocalRotation(turn);
    }
}

} // namespace

Match::Match(Object& root, PrototypeVisuals& visuals, const Camera& camera, Battlefield& battlefield)
    : mRoot(root), mVisuals(visuals), mCamera(camera), mBattlefield(battlefield) {
    const auto& roster = root.GetRuntime().Persistent<LocalBattleRoster>();
    // Read once, here: a later change to the roster does not reach this match, and
    // ChangeCharacterType changes only this copy.
    for (int team = 0; team < TEAM_COUNT; ++team) mCharacterTypes[team] = roster.ForTeam(team);
    battlefield.GroundChanged.Subscribe(*this, [this] {
        for (const auto& fighter : Targets()) fighter->InvalidateGrounding();
    });
}

// Appends to the list of combatants and overwrites the supply drops, so before another match
// ClearCombatants and ClearHealthDrops must have run.
void Match::Begin() {
    for (int team = 0; team < TEAM_COUNT; ++team) {
        const CharacterType type = mCharacterTypes[team];
        SlugController& fighter =
            spawn(objectNameOf(type), mBattlefield.SpawnPoint(team, WALKING_SPEED), team, type, &mCamera);
        if (team == 1 && !fighter.HasAnimatedVisual()) drawGrubSilhouette(fighter.VisualRoot(), mVisuals);
        // The spot is judged before the fighter lands; where it comes to rest is judged again there.
        fighter.GetObject().Add<StartWatch>(fighter, mBattlefield, WALKING_SPEED);
        mCombatants.emplace_back(&fighter);
    }
    // Needs the complete list, so it follows the loop.
    mTurns.emplace(mCombatants);

    // Mixed with chance, so that a rematch on the same map brings other supplies.
    const int supplySeed = mBattlefield.World().Seed ^ mRoot.GetRuntime().GetPlatform().RandomInt();
    mHealthDrops = &mRoot.CreateChild("Battle supply drops").Add<HealthDropController>();
    mHealthDrops->Initialize(supplySeed, mCombatants, mBattlefield.World());
}

void Match::ClearHealthDrops() {
    Discard(mHealthDrops);
}

// The turns go before the fighters, so that ActiveCombatant gives null rather than a fighter that
// is being discarded.
void Match::ClearCombatants() {
    Discard(mTestSlug);
    mTurns.reset();
    for (auto& fighter : mCombatants) Discard(fighter);
    mCombatants.clear();
}

FighterList Match::Targets() const {
    FighterList targets = mCombatants;
    if (mTestSlug) targets.push_back(mTestSlug);
    return targets;
}

bool Match::IsSupplyPresenting() const {
    return mHealthDrops && mHealthDrops->IsPresenting();
}

// Names the kind alone while the two kinds differ. When they match, a number is put in front,
// counted from one: team 0 becomes P1 and team 1 becomes P2. Needs both combatants, except for the
// test fighter.
std::string Match::FighterLabel(const SlugController& fighter) const {
    // Comes first because the test fighter is spawned with team 0 and would otherwise be labelled
    // as that team's own.
    if (&fighter == mTestSlug.Get()) return "Test slug";
    if (mCombatants[0]->Type() != mCombatants[1]->Type()) return std::string(NameOf(fighter.Type()));
    return fmt::format("P{} {}", fighter.Team() + 1, NameOf(fighter.Type()));
}

bool Match::ChangeCharacterType(CharacterType characterType) {
    SlugController* fighter = ActiveCombatant();
    // Nothing is recorded until the fighter has accepted the kind, so a refusal leaves the stored
    // kind and the object's name as they were.
    if (!fighter || !fighter->SetCharacterType(characterType, mVisuals)) return false;
    mCharacterTypes[fighter->Team()] = characterType;
    fighter->GetObject().SetName(objectNameOf(characterType));
    return true;
}

bool Match::DropSlug(Vec2 position) {
    // Written so that a coordinate that is not a number is off the map too.
    const bool onMap = position.x >= 0.0f && position.x <= Battlefield::SIZE.x && position.y >= 0.0f &&
                       position.y <= Battlefield::SIZE.y;
    // Only terrain is tested, so a place where another fighter stands is accepted. The old test
    // fighter is discarded after this check and survives a refused drop.
    if (!onMap || mRoot.GetRuntime().GetPhysics().Overlaps(TEST_SLUG_ROOM, position, TERRAIN_MASK)) return false;
    Discard(mTestSlug);
    mTestSlug = &spawn("Fall test slug", position, 0, std::nullopt, nullptr);
    return true;
}

// A missing type and a null camera mark the test fighter; combatants get both. The water's address
// is taken here, so the map must have been built.
SlugController& Match::spawn(std::string name, Vec2 position, int team, std::optional<CharacterType> type,
                             const Camera* camera) {
    auto& fighter = mRoot.CreateChild(std::move(name), position).Add<SlugController>();
    fighter.Initialize(team, WALKING_SPEED, GeneratedWorld::KillHeight, mVisuals, &mBattlefield.Water(), type, camera);
    return fighter;
}

} // namespace Brindax::Gameplay
