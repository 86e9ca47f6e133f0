/*
 * Ties a collider to the physics world and answers geometric questions about it without asking
 * Bullet. Registration adds it to the scene's PhysicsWorld and destruction removes it. Bounds and
 * closest points are worked out on demand from the current shape fields and transform: the scale
 * goes into the extents first, then rotation and position are applied.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Half size of the scaled shape along its own axes.
Vec3 LocalExtents(const ColliderShape& s, const Vec3& scale) {
    // A negative scale mirrors the shape but must not give negative extents, which would turn the
    // clamp ranges below inside out.
    const Vec3 a = glm::abs(scale);
    switch (s.kind) {
        case ShapeKind::Box:
            return glm::abs(s.size) * a * 0.5f;
        case ShapeKind::Sphere:
            return Vec3(std::abs(s.radius) * std::max({a.x, a.y, a.z}));
        case ShapeKind::Capsule:
        case ShapeKind::Cylinder: {
            const int axis = ShapeAxis(s.direction);
            const float across = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
            const float r = std::abs(s.radius) * across;
            Vec3 e(r);
            e[axis] = std::abs(s.height) * a[axis] * 0.5f;
            // Raised to the radius so that the spine's half length, e[axis] - r, is never negative
            // in ClosestLocal.
            if (s.kind == ShapeKind::Capsule) e[axis] = std::max(e[axis], r);
            return e;
        }
    }
    return Vec3(0);
}

// The point of the scaled shape, centred at the origin of its own axes, nearest to q.
Vec3 ClosestLocal(const ColliderShape& s, const Vec3& e, const Vec3& q) {
    switch (s.kind) {
        case ShapeKind::Box:
            return glm::clamp(q, -e, e);
        case ShapeKind::Sphere: {
            const float len = glm::length(q);
            // Dividing is fine here, since a length above the radius cannot be zero.
            return len > e.x ? q * (e.x / len) : q;
        }
        case ShapeKind::Capsule: {
            const int axis = ShapeAxis(s.direction);
            const float r = e[(axis + 1) % 3];
            Vec3 spine(0);
            // The nearest point on the capsule's inner segment comes first; the rest is then the
            // sphere case around that point.
            spine[axis] = Clamp(q[axis], -(e[axis] - r), e[axis] - r);
            const Vec3 d = q - spine;
            const float len = glm::length(d);
            return len > r ? spine + d * (r / len) : q;
        }
        case ShapeKind::Cylinder: {
            const int axis = ShapeAxis(s.direction);
            const float r = e[(axis + 1) % 3];
            Vec3 radial = q;
            radial[axis] = 0;
            const float len = glm::length(radial);
            // The side and the flat ends limit the point independently. With axis y, radius 1 and
            // half length 2, (3, 5, 0) becomes (1, 2, 0).
            if (len > r) radial *= r / len;
            radial[axis] = Clamp(q[axis], -e[axis], e[axis]);
            return radial;
        }
    }
    return q;
}

}  // namespace

bool Bounds::Contains(const Vec3& p) const {
    // The faces count as inside.
    const Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

Collider::Collider() : body(std::make_unique<ColliderBody>()) {}

Collider::~Collider() {
    // A collider that was never registered has no world to leave.
    if (world) world->Remove(*this);
}

void Collider::OnRegister() {
    // Registering again does nothing, so the collider is added to the world once.
    if (world) return;
    world = &scene().System<PhysicsWorld>();
    world->Add(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
    const ColliderShape s = Shape();
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    const glm::mat3 r = glm::mat3_cast(t.rotation());
    const Vec3 e = LocalExtents(s, scale);
    // Each world axis spans the absolute projections of the rotated local extents.
    const glm::mat3 absR(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
    // The centre offset uses the signed scale, so mirroring moves it to the other side. Local
    // extents (2, 1, 1) turned 90 degrees about z become (1, 2, 1) in the world.
    return {t.position() + r * (s.center * scale), absR * e};
}

Vec3 Collider::ClosestPoint(const Vec3& position) const {
    const ColliderShape s = Shape();
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    const Quat rot = t.rotation();
    const Vec3 centre = t.position() + rot * (s.center * scale);
    // Only position and rotation are undone. The scale is already in the extents, so lengths stay
    // in world units and the nearest point is right under uneven scale too.
    const Vec3 local = glm::inverse(rot) * (position - centre);
    return centre + rot * ClosestLocal(s, LocalExtents(s, scale), local);
}

}  // namespace engine
