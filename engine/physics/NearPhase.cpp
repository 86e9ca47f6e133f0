// The world's near phase: Bullet's own, less the pairs it would find nothing for.
#include "engine/physics/NearPhase.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Beyond float rounding at stadium scale, on top of the pair's own contact breaking threshold.
constexpr btScalar kSlack = 0.05f;

// A box in world space that holds the whole shape: centre, axes and half extents.
struct Box {
    btVector3 centre;
    btMatrix3x3 axes;
    btVector3 half;
};

// Shapes whose every point lies inside their Bullet box (margins included); compounds are left
// out, as their children's algorithms come and go with the children's own boxes.
bool Boxable(const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
        case SPHERE_SHAPE_PROXYTYPE:
        case CAPSULE_SHAPE_PROXYTYPE:
        case CYLINDER_SHAPE_PROXYTYPE:
            return true;
        default:
            return false;
    }
}

Box BoxOf(const btCollisionObject& object) {
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btTransform& pose = object.getWorldTransform();
    return {pose(0.5f * (lo + hi)), pose.getBasis(), 0.5f * (hi - lo)};
}

// True when an axis of the two boxes (their faces' normals and the crosses of their edges)
// keeps them more than `gap` apart. Distances along a cross of two edges are read unscaled; as
// such an axis is no longer than one, that only ever understates the gap.
bool SeparatedBy(const Box& a, const Box& b, btScalar gap) {
    btScalar r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = a.axes.getColumn(i).dot(b.axes.getColumn(j));
            // The small addition keeps near-parallel edges from making a false axis.
            absR[i][j] = std::abs(r[i][j]) + 1e-5f;
        }
    }
    const btVector3 d = b.centre - a.centre;
    const btScalar t[3] = {d.dot(a.axes.getColumn(0)), d.dot(a.axes.getColumn(1)),
                           d.dot(a.axes.getColumn(2))};
    for (int i = 0; i < 3; ++i) {
        const btScalar rb =
            b.half[0] * absR[i][0] + b.half[1] * absR[i][1] + b.half[2] * absR[i][2];
        if (std::abs(t[i]) > a.half[i] + rb + gap) return true;
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar ra =
            a.half[0] * absR[0][j] + a.half[1] * absR[1][j] + a.half[2] * absR[2][j];
        const btScalar tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(tj) > ra + b.half[j] + gap) return true;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const btScalar ra = a.half[i1] * absR[i2][j] + a.half[i2] * absR[i1][j];
            const btScalar rb = b.half[j1] * absR[i][j2] + b.half[j2] * absR[i][j1];
            const btScalar tij = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(tij) > ra + rb + gap) return true;
        }
    }
    return false;
}

// True when the point, in the trigger's own frame, lies inside the trigger's shape by more than
// the slack. The shape's rounded margin is left out, so inside here is inside for Bullet too.
bool InsideTrigger(const btCollisionShape& shape, const btVector3& p) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 half =
                static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin();
            return std::abs(p.x()) + kSlack <= half.x() && std::abs(p.y()) + kSlack <= half.y() &&
                   std::abs(p.z()) + kSlack <= half.z();
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar r = static_cast<const btSphereShape&>(shape).getRadius() - kSlack;
            return r > 0 && p.length2() <= r * r;
        }
        case CYLINDER_SHAPE_PROXYTYPE: {
            const auto& cylinder = static_cast<const btCylinderShape&>(shape);
            if (cylinder.getUpAxis() != 1) return false;
            const btVector3 half = cylinder.getHalfExtentsWithoutMargin();
            const btScalar r = half.x() - kSlack;
            return r > 0 && std::abs(p.y()) + kSlack <= half.y() &&
                   p.x() * p.x() + p.z() * p.z() <= r * r;
        }
        default:
            return false;
    }
}

// True when the whole of the solid's box lies inside the trigger's shape.
bool WhollyInside(const btCollisionObject& solid, const btCollisionObject& trigger) {
    const Box box = BoxOf(solid);
    const btTransform toTrigger = trigger.getWorldTransform().inverse();
    for (int corner = 0; corner < 8; ++corner) {
        const btVector3 local((corner & 1 ? 1 : -1) * box.half.x(),
                              (corner & 2 ? 1 : -1) * box.half.y(),
                              (corner & 4 ? 1 : -1) * box.half.z());
        if (!InsideTrigger(*trigger.getCollisionShape(), toTrigger(box.centre + box.axes * local)))
            return false;
    }
    return true;
}

}  // namespace

bool NearPhase::PassOver(const btBroadphasePair& pair, const btCollisionObject& o0,
                         const btCollisionObject& o1) {
    // Its first meeting makes the pair's algorithm and manifold: Bullet's to do.
    if (!pair.m_algorithm) return false;
    const bool boxable0 = Boxable(*o0.getCollisionShape());
    const bool boxable1 = Boxable(*o1.getCollisionShape());
    const bool trigger0 = !o0.hasContactResponse();
    const bool oneTrigger = trigger0 != !o1.hasContactResponse();
    const bool solidBoxable = oneTrigger && (trigger0 ? boxable1 : boxable0);
    if (!(boxable0 && boxable1) && !solidBoxable) return false;

    scratch.resizeNoInitialize(0);
    pair.m_algorithm->getAllContactManifolds(scratch);
    if (scratch.size() == 0) return false;
    int empty = 0;
    btScalar threshold = 0;
    btScalar nearest = BT_LARGE_FLOAT;
    for (int i = 0; i < scratch.size(); ++i) {
        const btPersistentManifold& m = *scratch[i];
        if (m.getNumContacts() == 0) ++empty;
        threshold = std::max(threshold, m.getContactBreakingThreshold());
        for (int j = 0; j < m.getNumContacts(); ++j)
            nearest = std::min(nearest, m.getContactPoint(j).getDistance());
    }

    if (empty == scratch.size()) {
        // Bullet makes a point only for surfaces within the threshold, and keeps one only while
        // its two ends stay within the threshold along and across the normal: beyond twice that,
        // its pass would leave the empty manifolds empty.
        return boxable0 && boxable1 && SeparatedBy(BoxOf(o0), BoxOf(o1), 2 * threshold + kSlack);
    }
    // Only a pair already seen overlapping: what the last pass kept must say so still.
    if (!solidBoxable || empty > 0 || nearest > 0) return false;
    return trigger0 ? WhollyInside(o1, o0) : WhollyInside(o0, o1);
}

void NearPhase::Callback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                         const btDispatcherInfo& info) {
    const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Two sleepers, or a filtered pair: Bullet's own callback does nothing for them either.
    if (!dispatcher.needsCollision(o0, o1)) return;
    auto& self = static_cast<NearPhaseDispatcher&>(dispatcher).nearPhase;
    if (self.enabled && info.m_dispatchFunc == btDispatcherInfo::DISPATCH_DISCRETE &&
        self.PassOver(pair, *o0, *o1))
        return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

NearPhaseDispatcher::NearPhaseDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    setNearCallback(&NearPhase::Callback);
}

}  // namespace engine
