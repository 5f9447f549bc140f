#include "engine/physics/Physics.h"

#include "engine/physics/Body.h"
#include "engine/physics/ColliderQueries.h"
#include "engine/physics/Native.h"
#include "engine/scene/Object.h"

namespace Brindax::Engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
/// Holds a body on the corners of a steep flight of pixels.
constexpr float STATIC_FRICTION = 2.0f;

/// What friction does for a collider at rest, if it is at rest. What has no body never moves, and grips.
std::optional<RestingFriction> frictionAtRest(const Collider& collider) {
    const Body* body = collider.GetBody();
    if (collider.Material() != PhysicsMaterial{}) return std::nullopt;
    return body ? body->FrictionAtRest() : RestingFriction::Grip;
}

float frictionOf(const Collider& a, const Collider& b) {
    const auto restA = frictionAtRest(a);
    const auto restB = frictionAtRest(b);
    if (restA == RestingFriction::Slip || restB == RestingFriction::Slip) return 0.0f;
    // Both must rest: one body's grip would otherwise pin another that tries to walk off it.
    if (restA && restB) return STATIC_FRICTION;
    return b2MixFriction(a.Material().Friction, b.Material().Friction);
}

/// Mixes the materials afresh for each step, so that a contact follows them and the bodies' grip.
class SurfaceRules final : public b2ContactListener {
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const Collider& a = ColliderOf(*contact->GetFixtureA());
        const Collider& b = ColliderOf(*contact->GetFixtureB());
        contact->SetFriction(frictionOf(a, b));
        contact->SetRestitution(b2MixRestitution(a.Material().Bounciness, b.Material().Bounciness));
    }
};

bool overlap(const Collider& trigger, const Collider& other) {
    bool overlaps = false;
    ForEachPiece(trigger, EVERYWHERE,
                 [&](const PlacedShape& piece) { overlaps = overlaps || OverlapsCollider(piece, other); });
    return overlaps;
}

bool shareBody(const Collider& a, const Collider& b) {
    return &a == &b || (a.GetBody() && a.GetBody() == b.GetBody());
}

} // namespace

bool QueryFilter::Accepts(const Collider& collider) const {
    const bool onLayer = (LayerMask >> collider.Layer() & 1u) != 0;
    const bool ignored = IgnoredBody && collider.GetBody() == IgnoredBody;
    return onLayer && !ignored && (IncludeTriggers || !collider.IsTrigger()) && collider.IsPresent();
}

Physics::Physics()
    : mSurfaceRules(std::make_unique<SurfaceRules>()), mWorld(std::make_unique<b2World>(ToNative(GRAVITY))) {
    mWorld->SetContactListener(mSurfaceRules.get());
}

Physics::~Physics() = default;

void Physics::Step(float deltaTime) {
    for (Body* body : mBodies) body->beforeStep(deltaTime);
    mWorld->Step(deltaTime, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (Body* body : mBodies) body->afterStep();
    reportTriggerOverlaps();
}

void Physics::Interpolate(float fraction) {
    for (Body* body : mBodies) body->placeObject(fraction);
}

std::optional<CastHit> Physics::Cast(Shape shape, Vec2 origin, Vec2 direction, float distance,
                                     QueryFilter filter) const {
    CastHit nearest;
    if (CastAll(shape, origin, direction, distance, filter, {&nearest, 1}).empty()) return std::nullopt;
    return nearest;
}

std::span<CastHit> Physics::CastAll(Shape shape, Vec2 origin, Vec2 direction, float distance, QueryFilter filter,
                                    std::span<CastHit> buffer) const {
    std::span<CastHit> hits = buffer.first(0);
    if (buffer.empty()) return hits;
    for (Collider* collider : mColliders) {
        if (!filter.Accepts(*collider)) continue;
        // Once the buffer is full, a hit only gets in if it is nearer than the last one.
        const float reach = hits.size() == buffer.size() ? std::min(distance, hits.back().Distance) : distance;
        const auto hit = CastAtCollider({shape, origin}, direction, reach, *collider);
        if (!hit) continue;

        const auto rank = static_cast<std::size_t>(
            std::ranges::upper_bound(hits, hit->Distance, {}, &CastHit::Distance) - hits.begin());
        if (rank == buffer.size()) continue;
        hits = buffer.first(std::min(hits.size() + 1, buffer.size()));
        for (std::size_t i = hits.size() - 1; i > rank; --i) hits[i] = hits[i - 1];
        hits[rank] = *hit;
    }
    return hits;
}

std::optional<CastHit> Physics::CastRay(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) const {
    return Cast(Shape{}, origin, direction, distance, filter);
}

std::optional<CastHit> Physics::CastLine(Vec2 from, Vec2 to, QueryFilter filter) const {
    return CastRay(from, to - from, Distance(from, to), filter);
}

bool Physics::Overlaps(Shape shape, Vec2 center, QueryFilter filter) const {
    return std::ranges::any_of(mColliders, [&](const Collider* collider) {
        return filter.Accepts(*collider) && OverlapsCollider({shape, center}, *collider);
    });
}

std::shared_ptr<b2Body> Physics::createBody(Vec2 position) {
    b2BodyDef definition;
    definition.position = ToNative(position);
    return {mWorld->CreateBody(&definition), [](b2Body* body) { body->GetWorld()->DestroyBody(body); }};
}

void Physics::add(Collider& collider) {
    mColliders.push_back(&collider);
    // Room for every pair now, so that no step has to allocate.
    const auto triggers = static_cast<std::size_t>(std::ranges::count_if(mColliders, &Collider::IsTrigger));
    mTriggerOverlaps.reserve(triggers * mColliders.size());
}

void Physics::reportTriggerOverlaps() {
    mTriggerOverlaps.clear();
    for (Collider* trigger : mColliders) {
        if (!trigger->IsTrigger()) continue;
        for (Collider* other : mColliders) {
            if (!shareBody(*trigger, *other) && overlap(*trigger, *other)) mTriggerOverlaps.push_back({trigger, other});
        }
    }
    // By index and by value: a callback that adds a collider may move the list.
    for (std::size_t i = 0; i < mTriggerOverlaps.size(); ++i) {
        const auto [trigger, other] = mTriggerOverlaps[i];
        if (trigger->IsPresent() && other->IsPresent()) trigger->GetObject().ReportTriggerOverlap(*other);
    }
}

} // namespace Brindax::Engine
