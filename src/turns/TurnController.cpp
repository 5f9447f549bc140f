/*
 * Runs the turn cycle over a shared list of fighters: aiming, flight, settling, then aiming again
 * or game over. Callers start the flight with BeginShot and the wait with BeginSettling, and Tick
 * does the rest. Outside flight and game over, Tick first looks for a decided game, then runs the
 * settling clocks, and only then keeps the active fighter or picks the next team. The steps share
 * the state, the active index and the two clocks, so the order of the checks in Tick matters.
 */
#include "turns/TurnController.h"

#include "engine/core/Errors.h"
#include "engine/core/NumberFormat.h"
#include "engine/scene/Object.h"
#include "fighters/SlugController.h"

#include <fmt/format.h>

namespace Brindax::Gameplay {
namespace {

/// The first living fighter after `index` that `accepts` takes, going once round the list.
template <typename Predicate>
std::optional<int> nextLiving(const FighterList& slugs, int index, Predicate accepts) {
    const int count = static_cast<int>(slugs.size());
    // The offset runs from 1 to count, so the fighter at `index` is tried last and can be chosen
    // again. With three fighters and index 1 the order is 2, 0, 1.
    for (int offset = 1; offset <= count; ++offset) {
        const int candidate = (index + offset) % count;
        if (slugs[candidate]->IsAlive() && accepts(*slugs[candidate])) return candidate;
    }
    return {};
}

std::string_view describe(bool value) {
    return value ? "True" : "False";
}

std::string describe(Vec2 vector, int decimals) {
    return fmt::format("({},{})", FormatFixed(vector.x, decimals), FormatFixed(vector.y, decimals));
}

std::string describeContacts(const ShapeCollider& collider) {
    constexpr QueryFilter EVERYTHING(~0u);
    std::array<Contact, 8> buffer;
    const auto contacts = collider.Contacts(EVERYTHING, buffer);
    std::string text = fmt::format("contacts={}", contacts.size());
    for (const Contact& contact : contacts) {
        text += fmt::format(" [{}/{} normal={}]", contact.Other->GetObject().Name(), collider.GetObject().Name(),
                            describe(contact.Normal, 3));
    }
    return text;
}

std::string describe(const SlugController& slug) {
    return fmt::format(" | team={} type={} hp={} grounded={} settled={} sleeping={} position={} velocity={} {}",
                       slug.Team(), NameOf(slug.Type()), FormatFixed(slug.Health(), 1), describe(slug.IsGrounded()),
                       describe(slug.IsSettled()), describe(slug.GetBody().IsSleeping()), describe(slug.Position(), 4),
                       describe(slug.Velocity(), 4), describeContacts(slug.HitCollider()));
}

} // namespace

std::string_view NameOf(ETurnState state) {
    constexpr std::array<std::string_view, 4> NAMES{"Aiming", "ProjectileFlight", "Settling", "GameOver"};
    return NAMES.at(static_cast<std::size_t>(state));
}

TurnController::TurnController(const FighterList& slugs) : mSlugs(slugs) {
    // Reset reads the first fighter, so the size is checked before it.
    if (slugs.size() < 2) throw ArgumentError("At least two slugs are required.");
    Reset();
}

void TurnController::Reset() {
    mStableTime = 0.0f;
    mSettleTime = 0.0f;
    mActiveIndex = 0;
    mState = ETurnState::Aiming;
    mWinningTeam = NO_TEAM;
    mbBonusShotReady = false;
    // The opening fighter counts as its team's last, so that team's next turn searches from the
    // one after it.
    mLastSlugByTeam = {{ActiveSlug().Team(), 0}};
}

SlugController& TurnController::ActiveSlug() const {
    return *mSlugs[mActiveIndex];
}

bool TurnController::SettlementNeedsAttention() const {
    return mState == ETurnState::Settling && mSettleTime > OVERDUE_SETTLE_DURATION;
}

bool TurnController::BeginShot(bool useBonusShot) {
    // A waiting bonus shot refuses a plain request. A request with `useBonusShot` and no bonus
    // waiting still starts an ordinary shot.
    if (mState != ETurnState::Aiming || !ActiveSlug().IsAlive() || (mbBonusShotReady && !useBonusShot)) return false;
    mbBonusShotReady = false;
    ActiveSlug().SetMoveInput(0.0f, 0.0f);
    mState = ETurnState::ProjectileFlight;
    return true;
}

void TurnController::BeginSettling() {
    if (mState == ETurnState::GameOver) return;
    ActiveSlug().SetMoveInput(0.0f, 0.0f);
    mStableTime = 0.0f;
    mSettleTime = 0.0f;
    mState = ETurnState::Settling;
}

void TurnController::Tick(float deltaTime, bool canAdvanceTurn, bool grantExtraShot) {
    if (mState == ETurnState::ProjectileFlight || mState == ETurnState::GameOver || endGameIfDecided()) return;
    // A fighter that dies while aiming goes through settling too, and this same step already
    // counts toward the wait.
    if (mState == ETurnState::Aiming && !ActiveSlug().IsAlive()) BeginSettling();
    // The wait is evaluated before `canAdvanceTurn`, so both clocks keep running while the caller
    // holds the turn back.
    if (mState != ETurnState::Settling || !waitUntilStable(deltaTime) || !canAdvanceTurn) return;

    mbBonusShotReady = grantExtraShot && ActiveSlug().IsAlive();
    if (!mbBonusShotReady) activateNextTeam();
    mState = ETurnState::Aiming;
}

bool TurnController::endGameIfDecided() {
    std::optional<int> survivingTeam;
    for (const auto& slug : mSlugs) {
        if (!slug->IsAlive()) continue;
        // A second living team means the game goes on. With one team left it wins, and with none
        // left the winner stays NO_TEAM, a draw.
        if (survivingTeam && *survivingTeam != slug->Team()) return false;
        survivingTeam = slug->Team();
    }
    mWinningTeam = survivingTeam.value_or(NO_TEAM);
    mbBonusShotReady = false;
    mState = ETurnState::GameOver;
    ActiveSlug().SetMoveInput(0.0f, 0.0f);
    return true;
}

bool TurnController::waitUntilStable(float deltaTime) {
    mSettleTime += deltaTime;
    const bool settled = std::ranges::all_of(mSlugs, [](const auto& slug) { return slug->IsSettled(); });
    // One restless fighter throws the stable time back to zero, while the settle time keeps
    // counting.
    mStableTime = settled ? mStableTime + deltaTime : 0.0f;
    return mStableTime >= STABLE_DURATION;
}

// Two teams are alive here, so both searches find someone.
void TurnController::activateNextTeam() {
    // The next living fighter of another team decides which team plays, and that team's own record
    // decides who. With teams 1, 1, 2, 2 and fighter 0 active, the turns go to 2, 1, 3 and then 0
    // while all live.
    const int activeTeam = ActiveSlug().Team();
    const int rival = nextLiving(mSlugs, mActiveIndex, [&](auto& slug) { return slug.Team() != activeTeam; }).value();
    const int team = mSlugs[rival]->Team();
    // A team without a record starts from the place before the rival, so the search below lands on
    // the rival itself.
    int& last = mLastSlugByTeam.try_emplace(team, rival - 1).first->second;
    last = nextLiving(mSlugs, last, [&](auto& slug) { return slug.Team() == team; }).value();
    mActiveIndex = last;
}

std::string TurnController::DescribeState() const {
    std::string text =
        fmt::format("state={} activeTeam={} winner={} settling={}s stable={}s", NameOf(mState), ActiveSlug().Team(),
                    mWinningTeam, FormatFixed(mSettleTime, 3), FormatFixed(mStableTime, 3));
    for (const auto& slug : mSlugs) text += describe(*slug);
    return text;
}

} // namespace Brindax::Gameplay
