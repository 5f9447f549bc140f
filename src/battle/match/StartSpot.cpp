#include "battle/match/StartSpot.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "fighters/FighterFooting.h"
#include "fighters/FighterJump.h"
#include "fighters/SlugController.h"
#include "terrain/PhysicsLayers.h"
#include "terrain/TerrainMask.h"
#include "worldgen/GeneratedWorld.h"

#include <algorithm>
#include <array>

namespace Brindax::Gameplay {

namespace {

// In pixels, but for the clearance.
constexpr std::array BASE_COLUMNS{324, 756};
constexpr int SEARCH_REACH = 60;
constexpr int WINDOW_REACH = 9;
constexpr float CLEARANCE = 0.8f;
/// How far from the lowest window a trapping start may move, and how many columns either side of where it goes must
/// be clear as well.
constexpr int SHIFT_REACH = 2 * SEARCH_REACH;
constexpr int SPARE_COLUMNS = 4;
/// How far across from where a fighter was found trapped it must land, when it is dropped again.
constexpr float AWAY_FROM_TRAP = 1.0f;

constexpr Shape BODY = Shape::Capsule(SlugController::BODY_SIZE);
/// The friction between the ground and a fighter that strikes it.
constexpr float FRICTION = PhysicsMaterial{}.Friction;
/// A jump that glances off more than this many times is taken for stuck.
constexpr int MOST_GLANCES = 4;
/// One that slid down into its resting place presses on the ground that it slid along and gets less of the room than
/// one that dropped straight in, so it must find more.
constexpr StartSpot::Room ROOM_AFTER_SLIDE{0.35f, 0.55f};
constexpr StartSpot::Room ROOM_AFTER_DROP{0.25f, 0.45f};
/// Where the fighter is found at rest, there is no guessing, and it must find what a first move must win.
constexpr StartSpot::Room ROOM_AT_REST{0.3f, 0.5f};
/// A crawl follows the ground in steps this wide.
constexpr float CRAWL_STEP = 0.05f;
constexpr float STANDING_NORMAL = FighterFooting::STANDING_NORMAL;
constexpr float SLIDE_STEP = 0.02f;
/// A fighter that slid down less than the first from where it touched the ground dropped straight in; one that slid
/// at least the second went down into a notch.
constexpr float STRAIGHT_DROP = 0.01f;
constexpr float LONG_SLIDE = 0.4f;
constexpr int LONGEST_SLIDE = 200;

const QueryFilter GROUND = QueryFilter::WithoutTriggers(TERRAIN_MASK);

/// The highest solid pixel of a column above the bottom row, or 0 where there is none.
int columnHeight(const TerrainMask& mask, int x) {
    for (int y = GeneratedWorld::Height - 1; y > 0; --y) {
        if (mask.IsSolid(x, y)) return y;
    }
    return 0;
}

/// What is left of `velocity` once it has struck a surface facing along `normal`: it keeps only its slide along the
/// surface, and friction takes from that as much as the blow was strong.
Vec2 glance(Vec2 velocity, Vec2 normal) {
    const float into = std::min(0.0f, Dot(velocity, normal));
    const Vec2 slide = velocity - into * normal;
    const float speed = Length(slide);
    return speed > 0.0f ? slide * (std::max(0.0f, speed + FRICTION * into) / speed) : slide;
}

/// What a fighter must find to get away after sliding `slide` down from where it touched the ground. One that slid
/// only a little stopped on the slope that it landed on, with the room that the lowest window gave it.
std::optional<StartSpot::Room> roomToGetAway(float slide) {
    if (slide < STRAIGHT_DROP) return ROOM_AFTER_DROP;
    if (slide >= LONG_SLIDE) return ROOM_AFTER_SLIDE;
    return std::nullopt;
}

} // namespace

Vec2 StartSpot::For(int team) const {
    const int base = BASE_COLUMNS.at(team);
    // Ties keep the leftmost window.
    int lowest = base;
    int lowestHeight = GeneratedWorld::Height;
    for (int column = base - SEARCH_REACH; column <= base + SEARCH_REACH; ++column) {
        if (const int height = windowHeight(column); height < lowestHeight) {
            lowest = column;
            lowestHeight = height;
        }
    }
    if (!Traps(dropPoint(lowest))) return dropPoint(lowest);
    return nearestClear(lowest, std::nullopt).value_or(dropPoint(lowest));
}

Vec2 StartSpot::Beside(Vec2 rest) const {
    return nearestClear(mMask.WorldToPixel(rest).x, rest).value_or(dropPoint(mMask.WorldToPixel(rest).x));
}

std::optional<Vec2> StartSpot::RestFrom(Vec2 point) const {
    const auto landing = land(point);
    return landing ? std::optional(landing->Rest) : std::nullopt;
}

bool StartSpot::TrapsAt(Vec2 rest) const {
    return trapsAt(rest, ROOM_AT_REST);
}

// The nearest column that does not trap, the left one first, and with room to spare: a start on the very lip of a
// trap would slide in at the least nudge.
std::optional<Vec2> StartSpot::nearestClear(int from, std::optional<Vec2> trap) const {
    const auto isClear = [&](int column) {
        for (int near = column - SPARE_COLUMNS; near <= column + SPARE_COLUMNS; ++near) {
            if (Traps(dropPoint(near))) return false;
        }
        // What a fighter found to trap it, the drop must land it well away from.
        const auto landing = land(dropPoint(column));
        return !trap || !landing || std::abs(landing->Rest.x - trap->x) >= AWAY_FROM_TRAP;
    };
    for (int shift = 1; shift <= SHIFT_REACH; ++shift) {
        for (const int column : {from - shift, from + shift}) {
            if (column - WINDOW_REACH >= 0 && column + WINDOW_REACH < mMask.Width() && isClear(column))
                return dropPoint(column);
        }
    }
    return std::nullopt;
}

int StartSpot::windowHeight(int column) const {
    // Each column is scanned once, and only when a window needs it; a window's height is the highest of its columns.
    if (mHeights.empty()) mHeights.assign(static_cast<std::size_t>(mMask.Width()), -1);
    int highest = 0;
    for (int x = std::max(0, column - WINDOW_REACH); x <= std::min(mMask.Width() - 1, column + WINDOW_REACH); ++x) {
        int& height = mHeights[static_cast<std::size_t>(x)];
        if (height < 0) height = columnHeight(mMask, x);
        highest = std::max(highest, height);
    }
    return highest;
}

Vec2 StartSpot::dropPoint(int column) const {
    return mMask.PixelCenterToWorld(column, windowHeight(column)) + Vec2(0.0f, CLEARANCE);
}

bool StartSpot::Traps(Vec2 point) const {
    const auto landing = land(point);
    // Whatever falls into the water is the water's business.
    if (!landing) return false;
    const auto room = roomToGetAway(landing->Slide);
    return room && trapsAt(landing->Rest, *room);
}

bool StartSpot::trapsAt(Vec2 rest, Room room) const {
    for (const float direction : {-1.0f, 1.0f}) {
        if (canJump(rest, direction, room.Lift) || canCrawl(rest, direction, room.Across)) return false;
    }
    return true;
}

std::optional<StartSpot::Landing> StartSpot::land(Vec2 point) const {
    const auto dropFrom = [&](Vec2 from) { return mPhysics.Cast(BODY, from, {0.0f, -1.0f}, UNLIMITED, GROUND); };
    auto support = dropFrom(point);
    if (!support) return std::nullopt;
    const float touchdown = support->Centroid.y;
    // On ground too steep to stand on, the fighter slides off downhill until it meets ground that holds it.
    for (int step = 0; support && support->Normal.y <= STANDING_NORMAL && step < LONGEST_SLIDE; ++step) {
        const auto next = dropFrom(support->Centroid + Vec2(std::copysign(SLIDE_STEP, support->Normal.x), 0.0f));
        // Wedged.
        if (next && next->Distance <= 0.0f) break;
        support = next;
    }
    if (!support) return std::nullopt;
    return Landing{support->Centroid, touchdown - support->Centroid.y};
}

bool StartSpot::canJump(Vec2 rest, float direction, float lift) const {
    // The jump glances off the walls that it meets, as the body does; so early in the flight, gravity has hardly bent
    // its path, but it decides how much higher what is left of the upward speed can carry it.
    // A jump from rest leaves at walking speed.
    Vec2 velocity{direction * mWalkingSpeed, FighterJump::JUMP_SPEED};
    Vec2 at = rest;
    for (int strike = 0; strike <= MOST_GLANCES; ++strike) {
        const float rise = at.y - rest.y;
        if (velocity.y <= 0.0f || rise + velocity.y * velocity.y / (-2.0f * Physics::GRAVITY.y) < lift) return false;
        const Vec2 heading = Normalized(velocity);
        const auto hit = mPhysics.Cast(BODY, at, heading, (lift - rise) / heading.y, GROUND);
        if (!hit) return true;
        // Whatever overhangs the jump stops it dead.
        if (hit->Normal.y < 0.0f) return false;
        at = hit->Centroid;
        velocity = glance(velocity, hit->Normal);
    }
    return false;
}

bool StartSpot::canCrawl(Vec2 rest, float direction, float across) const {
    // Step along the ground: each step looks down for the ground from as high as the steepest grade allows.
    Vec2 at = rest;
    const float rise = CRAWL_STEP * FighterFooting::STEEPEST_GRADE;
    while (std::abs(at.x - rest.x) < across) {
        const Vec2 above{at.x + direction * CRAWL_STEP, at.y + rise};
        const auto ground = mPhysics.Cast(BODY, above, {0.0f, -1.0f}, UNLIMITED, GROUND);
        if (!ground) return true;
        if (ground->Distance <= 0.0f) return false;
        at = ground->Centroid;
    }
    return true;
}

} // namespace Brindax::Gameplay
