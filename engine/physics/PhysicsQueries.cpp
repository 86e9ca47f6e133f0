// Ray casts, sphere casts and overlap tests against the world.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// The last word on every hit: a null collider fails here, so callers can dereference whatever
// passes.
bool Selected(const Collider* c, int layerMask) {
    return c && LayerMask::Contains(layerMask, c->gameObject().layer);
}

// Reads the broadphase group, not the collider, so it costs nothing per shape. Every setting other
// than Collide leaves triggers out.
bool PassesTriggerRule(const btBroadphaseProxy* proxy, QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::Collide ||
           (proxy->m_collisionFilterGroup & group::Trigger) == 0;
}

// Whether any collider of the proxy's object is on a selected layer. Objects with none are
// passed over before Bullet works out their distance: their hits would be dropped anyway.
bool MaySelect(const btBroadphaseProxy* proxy, int layerMask) {
    // The common unfiltered query skips the lookups; an object without a collider still gets this
    // far and is dropped later by Selected.
    if (layerMask == LayerMask::All) return true;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const btCollisionShape* shape = object ? object->getCollisionShape() : nullptr;
    if (!shape) return false;
    if (!shape->isCompound()) return Selected(ColliderOf(object, -1), layerMask);
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    // One child on a selected layer lets the whole body through, so hits on its other children
    // still arrive and must be filtered one by one.
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
        if (Selected(ColliderOf(object, i), layerMask)) return true;
    return false;
}

RaycastHit MakeHit(Collider& c, const Vec3& point, const Vec3& normal, float distance) {
    return {&c, c.attachedRigidbody(), &c.transform(), point, normal, distance};
}

// The collider a ray or sweep result landed on, a compound body's child included.
Collider* HitCollider(const btCollisionObject* object,
                      const btCollisionWorld::LocalShapeInfo* shapeInfo) {
    // For a compound body Bullet puts the child's index in m_triangleIndex. Without shape info the
    // index is -1, which ColliderOf ignores for a single shape and answers with null for a
    // compound.
    return ColliderOf(object, shapeInfo ? shapeInfo->m_triangleIndex : -1);
}

// A result's normal, unit length and in world space.
btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorld) {
    // Only the rotation is applied, since a normal is a direction and the object's position must
    // not shift it.
    return (inWorld ? normal : object->getWorldTransform().getBasis() * normal).normalized();
}

// Gathers every hit along a ray in the order Bullet finds them, which is not by distance;
// KeepNearestPerCollider puts them in order afterwards.
struct RayHits : btCollisionWorld::RayResultCallback {
    RayHits(const btVector3& f, const btVector3& t, int mask, QueryTriggerInteraction q)
        : from(f), to(t), layerMask(mask), triggers(q) {}

    // Replaces Bullet's own group and mask test, so these two checks alone decide which objects
    // the ray is tried against.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PassesTriggerRule(proxy, triggers) && MaySelect(proxy, layerMask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        Collider* c = HitCollider(r.m_collisionObject, r.m_localShapeInfo);
        // m_closestHitFraction is never lowered, so handing it back leaves the ray at full length
        // and a rejected hit cannot hide one behind it.
        if (!Selected(c, layerMask)) return m_closestHitFraction;
        const btVector3 n = WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorld);
        // The fraction runs from 0 at the start to 1 at the end: 0.25 on a ray 8 long gives a
        // point and a distance 2 from the origin.
        const btVector3 point = from.lerp(to, r.m_hitFraction);
        hits.push_back(
            MakeHit(*c, ToVec3(point), ToVec3(n), r.m_hitFraction * (to - from).length()));
        // Bullet's hasHit() looks at this pointer, so it is set even though the hits are kept in
        // the list.
        m_collisionObject = r.m_collisionObject;
        // Keep the full ray so that every collider along it is reported.
        return m_closestHitFraction;
    }

    btVector3 from, to;
    int layerMask;
    QueryTriggerInteraction triggers;
    std::vector<RaycastHit> hits;
};

// The counterpart of RayHits for a moving shape; it also keeps the full path so that later
// colliders are still found.
struct SweepHits : btCollisionWorld::ConvexResultCallback {
    SweepHits(float len, int mask, QueryTriggerInteraction q)
        : length(len), layerMask(mask), triggers(q) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PassesTriggerRule(proxy, triggers) && MaySelect(proxy, layerMask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        Collider* c = HitCollider(r.m_hitCollisionObject, r.m_localShapeInfo);
        if (!Selected(c, layerMask)) return m_closestHitFraction;
        // Bullet hands convex casts their point in world space.
        const btVector3 n = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorld);
        // The distance is how far the sphere's centre has travelled, not how far away the contact
        // point is: fraction 0.3 of a length of 10 gives 3.
        hits.push_back(MakeHit(*c, ToVec3(r.m_hitPointLocal), ToVec3(n), r.m_hitFraction * length));
        return m_closestHitFraction;
    }

    // Must equal the distance between the two transforms given to the sweep, or the reported
    // distances are scaled wrongly.
    float length;
    int layerMask;
    QueryTriggerInteraction triggers;
    std::vector<RaycastHit> hits;
};

// Gathers the colliders a probe object overlaps, each once, however many contact points Bullet
// reports for it.
struct OverlapHits : btCollisionWorld::ContactResultCallback {
    OverlapHits(const btCollisionObject& p, int mask, QueryTriggerInteraction q)
        : probe(&p), layerMask(mask), triggers(q) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != probe && PassesTriggerRule(proxy, triggers) &&
               MaySelect(proxy, layerMask);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Closest-point tests also report surfaces that are near but apart.
        if (cp.getDistance() > 0) return 0;
        // Bullet may place the probe on either side of the pair, so the side that is not the probe
        // is the hit, and the contact point is taken from that same side.
        const bool hitIs0 = w0->getCollisionObject() != probe;
        const btCollisionObjectWrapper* hit = hitIs0 ? w0 : w1;
        // The wrapper holds the child shape when the object is a compound body.
        auto* c = static_cast<Collider*>(hit->getCollisionShape()->getUserPointer());
        if (!Selected(c, layerMask)) return 0;
        // The first point reported for a collider stands for it. Normal and distance stay zero, as
        // an overlap has no direction of travel; SphereCastAll fills in the normal.
        if (std::none_of(hits.begin(), hits.end(),
                         [&](const RaycastHit& h) { return h.collider == c; }))
            hits.push_back(
                MakeHit(*c, ToVec3(hitIs0 ? cp.getPositionWorldOnA() : cp.getPositionWorldOnB()),
                        Vec3(0), 0));
        return 0;
    }

    // Borrowed: the probe must outlive the test.
    const btCollisionObject* probe;
    int layerMask;
    QueryTriggerInteraction triggers;
    std::vector<RaycastHit> hits;
};

// Unit direction, or zero when there is none to speak of.
Vec3 Direction(const Vec3& d) {
    // The length check avoids dividing by almost nothing. Callers compare the result with Vec3(0)
    // to recognise a missing direction; (0, 0, 5) becomes (0, 0, 1).
    const float len = glm::length(d);
    return len > 1e-6f ? d / len : Vec3(0);
}

// Stable, so hits at equal distance keep the order in which they were found.
void SortByDistance(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
}

// Keeps the nearest hit of every collider.
void KeepNearestPerCollider(std::vector<RaycastHit>& hits) {
    // Sorting first makes the first hit met for a collider its nearest: A at 3, B at 2 and A at 1
    // become A at 1, then B at 2.
    SortByDistance(hits);
    std::vector<RaycastHit> unique;
    for (const RaycastHit& h : hits)
        if (std::none_of(unique.begin(), unique.end(),
                         [&](const RaycastHit& u) { return u.collider == h.collider; }))
            unique.push_back(h);
    hits.swap(unique);
}

// Does not bring the world up to date itself; call Prepare first.
std::vector<RaycastHit> Overlap(PhysicsState& state, const Vec3& center, float radius,
                                int layerMask, QueryTriggerInteraction triggers) {
    // A zero or negative radius becomes a tiny sphere, so the query acts as a point test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe is never added to the world, so it can live on the stack and leaves nothing to
    // remove.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapHits hits(probe, layerMask, triggers);
    state.world.contactTest(&probe, hits);
    // A member of a local is not moved implicitly on return; without std::move the list would be
    // copied.
    return std::move(hits.hits);
}

// The world as the scene stands now, bodies' boxes included: Bullet refreshes the box of a
// body moved between steps only when the next step starts.
void Prepare(PhysicsState& state) {
    // Sync must come first, as the boxes are computed from the poses it hands to Bullet.
    state.Sync();
    state.world.updateAabbs();
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction,
                                                 float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
    const Vec3 dir = Direction(direction);
    // Answered before Prepare, so a ray that cannot hit anything costs no sync.
    if (dir == Vec3(0) || maxDistance <= 0) return {};
    Prepare(*state);
    const btVector3 from = ToBt(origin);
    // A distance above kNoLimit is cut to it. The direction is unit length, so the ray is as long
    // as the distance asked for.
    const btVector3 to = ToBt(origin + dir * std::min(maxDistance, kNoLimit));
    RayHits hits(from, to, layerMask, triggers);
    state->world.rayTest(from, to, hits);
    KeepNearestPerCollider(hits.hits);
    return std::move(hits.hits);
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           int layerMask, RaycastHit* hit, QueryTriggerInteraction triggers) {
    // Costs as much as RaycastAll; the nearest hit is first because that list comes back sorted.
    const std::vector<RaycastHit> hits =
        RaycastAll(origin, direction, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    // hit may be null when only the answer matters, and it is left untouched on a miss.
    if (hit) *hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vec3& origin, float radius,
                                                    const Vec3& direction, float maxDistance,
                                                    int layerMask,
                                                    QueryTriggerInteraction triggers) {
    // Runs before the direction is checked, because the starting overlap is reported even when
    // there is nowhere to sweep.
    Prepare(*state);
    const Vec3 dir = Direction(direction);
    // A sweep alone misses what the sphere already overlaps where it starts.
    std::vector<RaycastHit> result = Overlap(*state, origin, radius, layerMask, triggers);
    // These hits have distance 0 and no surface normal of their own, so they face back along the
    // sweep; with no direction the normal stays zero.
    for (RaycastHit& h : result) h.normal = -dir;
    SortByDistance(result);

    const float length = std::min(maxDistance, kNoLimit);
    if (dir == Vec3(0) || length <= 0) return result;
    // The same lower bound as in Overlap, so the start test and the sweep use the same sphere.
    btSphereShape sphere(std::max(radius, 1e-4f));
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    SweepHits sweep(length, layerMask, triggers);
    state->world.convexSweepTest(&sphere, from, to, sweep, 0);
    KeepNearestPerCollider(sweep.hits);
    // A collider overlapped at the start keeps its distance 0 entry and its sweep hit is dropped.
    // Appending keeps the list sorted, since the overlaps are all at 0 and the sweep hits are
    // already in order.
    for (const RaycastHit& h : sweep.hits)
        if (std::none_of(result.begin(), result.end(),
                         [&](const RaycastHit& r) { return r.collider == h.collider; }))
            result.push_back(h);
    return result;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    Prepare(*state);
    std::vector<Collider*> out;
    // The colliders come in the order Bullet found them, not by distance, and without repeats
    // because OverlapHits already removed them.
    for (const RaycastHit& h : Overlap(*state, center, radius, layerMask, triggers))
        out.push_back(h.collider);
    return out;
}

}  // namespace engine
