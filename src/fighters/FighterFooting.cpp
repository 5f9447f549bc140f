#include "fighters/FighterFooting.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeCollider.h"
#include "terrain/PhysicsLayers.h"

#include <array>

namespace Brindax::Gameplay {
namespace {

constexpr Vec2 UP{0.0f, 1.0f};
constexpr Vec2 DOWN{0.0f, -1.0f};
constexpr QueryFilter GROUND_FILTER = QueryFilter::WithoutTriggers(TERRAIN_AND_FIGHTER_MASK);

constexpr float PROBE_DISTANCE = 0.075f;
// The least upward part of the normal of a surface that merely holds a fighter up.
constexpr float TOUCHING_NORMAL = 0.01f;

// The grade is sampled by a row of rays that fall from above the ground ahead.
constexpr int GRADE_RAY_COUNT = 5;
constexpr float GRADE_FIRST_RAY_AHEAD = 0.27f;
constexpr float GRADE_SPAN = 0.41f;
constexpr float GRADE_RAY_HEIGHT = 1.25f;
constexpr float GRADE_REACH_UPHILL = 2.5f;
constexpr float GRADE_REACH_DOWNHILL = 3.5f;
/// A ray that would start inside ground overhead starts this far under it.
constexpr float UNDER_OVERHEAD = 0.01f;
constexpr float HIGHEST_STEP = 0.4f;
constexpr float LEAST_RISE = 0.01f;
/// A steep climb aims above the slope, to clear the corners of its pixels.
constexpr float STEEP_GRADE_LEAD = 1.25f;

constexpr float GAP_REACH = 1.0f;

// A crawl lifts the capsule over a corner of terrain up to a little more than four pixels high, just ahead of it.
constexpr float HIGHEST_LIFT = 0.28f;
constexpr float CORNER_REACH = 0.0625f;
/// Left between the lifted capsule and the ledge, so that it lands on the ledge rather than on its corner.
constexpr float LIFT_MARGIN = 0.01f;

} // namespace

bool FighterFooting::Probe() {
    mSupport = nullptr;
    std::array<CastHit, 4> buffer;
    for (const CastHit& hit : mCapsule.Cast(DOWN, PROBE_DISTANCE, GROUND_FILTER, buffer)) {
        if (hit.Normal.y <= STANDING_NORMAL) continue;
        mNormal = hit.Normal;
        mSupport = hit.Other;
        return true;
    }
    return probeContacts();
}

// The cast sees only the nearest corner of the terrain, and a capsule that rests on pixel corners may touch more. It
// stands on what it touches when one surface is level enough, or when two that face each other hold it up between
// them: the upward direction lies between their normals, so that together they carry its weight without friction.
bool FighterFooting::probeContacts() {
    std::array<Contact, 8> buffer;
    const std::span<Contact> contacts = mCapsule.Contacts(GROUND_FILTER, buffer);
    for (const Contact& contact : contacts) {
        if (contact.Normal.y <= STANDING_NORMAL) continue;
        mNormal = contact.Normal;
        mSupport = contact.Other;
        return true;
    }
    for (const Contact& right : contacts) {
        if (right.Normal.x <= 0.0f) continue;
        for (const Contact& left : contacts) {
            if (left.Normal.x >= 0.0f) continue;
            const float held =
                (right.Normal.x * left.Normal.y - left.Normal.x * right.Normal.y) / (right.Normal.x - left.Normal.x);
            if (held <= 0.0f) continue;
            mNormal = {0.0f, 1.0f};
            mSupport = right.Normal.y >= left.Normal.y ? right.Other : left.Other;
            return true;
        }
    }
    return false;
}

std::optional<Vec2> FighterFooting::SampleGrade(int direction, bool downhill) const {
    if (!standsOnTerrain()) return {};
    const Vec2 position = mCapsule.GetBody()->Position();
    std::array<Vec2, GRADE_RAY_COUNT> points;
    for (int ray = 0; ray < GRADE_RAY_COUNT; ++ray) {
        const float ahead = GRADE_FIRST_RAY_AHEAD + GRADE_SPAN * float(ray) / (GRADE_RAY_COUNT - 1);
        const auto point = surfaceBelow(position + Vec2(float(direction) * ahead, GRADE_RAY_HEIGHT),
                                        downhill ? GRADE_REACH_DOWNHILL : GRADE_REACH_UPHILL);
        if (!point || (ray > 0 && std::abs(point->y - points[ray - 1].y) > HIGHEST_STEP)) return {};
        points[ray] = *point;
    }

    const Vec2 stretch = points.back() - points.front();
    const float slope = stretch.y / stretch.x;
    if ((downhill ? -stretch.y : stretch.y) <= LEAST_RISE || std::abs(slope) > STEEPEST_GRADE) return {};
    return Normalized({1.0f, std::abs(slope) > STEEP_GRADE ? slope * STEEP_GRADE_LEAD : slope});
}

// Under a low ceiling the ray falls from just under it instead, to the same depth, since one that starts inside ground
// meets it at once. The capsule's top is free of ground, so the ceiling is sought from there up. Where even that height
// lies inside the ground ahead, the ground is to be climbed, not a ceiling, and the ray falls from `origin` as ever.
std::optional<Vec2> FighterFooting::surfaceBelow(Vec2 origin, float reach) const {
    const Vec2 top(origin.x, mCapsule.GetBody()->Position().y + mCapsule.Size().y * 0.5f);
    const auto ceiling = mPhysics.CastRay(top, UP, origin.y - top.y, TERRAIN_MASK);
    const bool underCeiling = ceiling && ceiling->Distance > 0.0f;
    if (underCeiling) {
        const float start = top.y + std::max(ceiling->Distance - UNDER_OVERHEAD, 0.0f);
        reach -= origin.y - start;
        origin.y = start;
    }
    const auto hit = mPhysics.CastRay(origin, DOWN, reach, TERRAIN_MASK);
    if (!hit || hit->Other != mSupport.Get() || hit->Distance <= 0.0f || hit->Normal.y < STANDING_NORMAL) return {};
    // Ground too close under the ceiling for the capsule is no way on, however gently it rises.
    if (underCeiling && hit->Distance < mCapsule.Size().y) return {};
    return hit->Point;
}

std::optional<Vec2> FighterFooting::StepOverCorner(int direction) const {
    const Vec2 position = mCapsule.GetBody()->Position();
    const Vec2 ahead(float(direction), 0.0f);
    std::array<CastHit, 1> buffer;
    const std::span<CastHit> blocking = mCapsule.Cast(ahead, CORNER_REACH, GROUND_FILTER, buffer);
    if (blocking.empty() || blocking.front().Normal.y > STANDING_NORMAL ||
        blocking.front().Other->Layer() != TERRAIN_LAYER) {
        return {};
    }
    // The whole capsule goes above the corner, so that its round end cannot ride up the corner as up a ramp.
    const Vec2 half = mCapsule.Size() * 0.5f;
    const Vec2 overCorner = position + Vec2(float(direction) * (half.x + CORNER_REACH), HIGHEST_LIFT);
    const auto ledge = mPhysics.CastRay(overCorner, DOWN, HIGHEST_LIFT + half.y, TERRAIN_MASK);
    if (!ledge || ledge->Distance <= 0.0f) return {};
    const float lift = ledge->Point.y - (position.y - half.y) + LIFT_MARGIN;
    if (lift <= 0.0f || lift > HIGHEST_LIFT || clearance(position, {0.0f, 1.0f}, lift) < lift) return {};
    if (clearance(position + Vec2(0.0f, lift), ahead, CORNER_REACH) < CORNER_REACH) return {};
    return Vec2(0.0f, lift) + ahead * CORNER_REACH;
}

float FighterFooting::clearance(Vec2 origin, Vec2 direction, float distance) const {
    QueryFilter filter = GROUND_FILTER;
    filter.IgnoredBody = mCapsule.GetBody();
    const auto hit = mPhysics.Cast(Shape::Capsule(mCapsule.Size()), origin, direction, distance, filter);
    return hit ? hit->Distance : distance;
}

float FighterFooting::GapToTerrain() const {
    if (!standsOnTerrain()) return 0.0f;
    const auto hit = mPhysics.CastRay(mCapsule.GetBody()->Position(), DOWN, GAP_REACH, TERRAIN_MASK);
    return hit && hit->Other == mSupport.Get() ? std::max(0.0f, hit->Distance - mCapsule.Size().y * 0.5f) : 0.0f;
}

bool FighterFooting::HasGroundContact() const {
    std::array<Contact, 8> buffer;
    return std::ranges::any_of(mCapsule.Contacts(GROUND_FILTER, buffer),
                               [](const Contact& contact) { return contact.Normal.y > TOUCHING_NORMAL; });
}

bool FighterFooting::standsOnTerrain() const {
    return mSupport && mSupport->Layer() == TERRAIN_LAYER;
}

} // namespace Brindax::Gameplay
