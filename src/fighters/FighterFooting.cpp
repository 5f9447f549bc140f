#include "fighters/FighterFooting.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeCollider.h"
#include "terrain/PhysicsLayers.h"

#include <array>

namespace Brindax::Gameplay {
namespace {

constexpr Vec2 DOWN{0.0f, -1.0f};
constexpr QueryFilter GROUND_FILTER = QueryFilter::WithoutTriggers(TERRAIN_AND_FIGHTER_MASK);

constexpr float PROBE_DISTANCE = 0.075f;
// The least upward part of the normal of a surface to stand on, and of one that merely holds a fighter up.
constexpr float STANDING_NORMAL = 0.45f;
constexpr float TOUCHING_NORMAL = 0.01f;

// The grade is sampled by a row of rays that fall from above the ground ahead.
constexpr int GRADE_RAY_COUNT = 5;
constexpr float GRADE_FIRST_RAY_AHEAD = 0.27f;
constexpr float GRADE_SPAN = 0.41f;
constexpr float GRADE_RAY_HEIGHT = 1.25f;
constexpr float GRADE_REACH_UPHILL = 2.5f;
constexpr float GRADE_REACH_DOWNHILL = 3.5f;
constexpr float HIGHEST_STEP = 0.4f;
constexpr float LEAST_RISE = 0.01f;
constexpr float STEEPEST_GRADE = 2.25f;
/// A steep climb aims above the slope, to clear the corners of its pixels.
constexpr float STEEP_GRADE_LEAD = 1.25f;

constexpr float GAP_REACH = 1.0f;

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

std::optional<Vec2> FighterFooting::surfaceBelow(Vec2 origin, float reach) const {
    const auto hit = mPhysics.CastRay(origin, DOWN, reach, TERRAIN_MASK);
    if (!hit || hit->Other != mSupport.Get() || hit->Distance <= 0.0f || hit->Normal.y < STANDING_NORMAL) return {};
    return hit->Point;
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
