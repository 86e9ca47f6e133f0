#pragma once
// The Bullet side of the physics layer. Only the physics sources include this header: game
// code sees Collider, Rigidbody and PhysicsWorld, never a Bullet type.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace engine {

class Rigidbody;

inline btVector3 ToBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vec3 ToVec3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat ToQuat(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBt(const Vec3& p, const Quat& q) {
    return btTransform(ToBt(q), ToBt(p));
}

// Broadphase groups and who each pairs with. Triggers never pair with triggers, and static or
// kinematic colliders never pair with each other: neither pair can report anything. A trigger
// with no rigidbody of its own is a static trigger: like a static collider it is met only by
// rigidbodies, so it reports nothing for the ground or walls it rests in, even when moved.
namespace group {
constexpr int Dynamic = btBroadphaseProxy::DefaultFilter;
constexpr int Static = btBroadphaseProxy::StaticFilter;
constexpr int Kinematic = btBroadphaseProxy::KinematicFilter;
constexpr int Trigger = btBroadphaseProxy::SensorTrigger;
constexpr int DynamicMask = Dynamic | Static | Kinematic | Trigger;
constexpr int StaticMask = Dynamic | Trigger;
constexpr int KinematicMask = Dynamic | Trigger;
constexpr int TriggerMask = Dynamic | Static | Kinematic;
constexpr int StaticTriggerMask = Dynamic | Kinematic;
}  // namespace group

// The axis (0 x, 1 y, 2 z) a capsule or cylinder runs along; any other direction reads as y.
inline int ShapeAxis(int direction) {
    return direction >= 0 && direction <= 2 ? direction : 1;
}
// A collider's Bullet shape for its geometry at a world scale; the shape's user pointer is
// left for the caller to set.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, const Vec3& scale);
// Radius of the largest sphere that fits inside the scaled shape (for continuous detection).
float InscribedRadius(const ColliderShape& shape, const Vec3& scale);
// The collider behind a collision object, or behind one child of a body's compound shape.
// Inline: every step asks it for every touching pair.
inline Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    const btCollisionShape* shape = object->getCollisionShape();
    if (!shape) return nullptr;
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
        return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
    }
    return static_cast<Collider*>(shape->getUserPointer());
}

// What the world keeps for one collider. A static collider or a trigger is a collision object
// of its own; a solid collider under a Rigidbody lends its shape to that body.
struct ColliderBody {
    std::unique_ptr<btCollisionShape> shape;
    ColliderShape builtShape;  // geometry and scale the shape was built for
    Vec3 builtScale{0, 0, 0};
    float inscribedRadius = 0;
    std::unique_ptr<btCollisionObject> object;  // static or trigger only
    bool objectInWorld = false;
    bool objectIsTrigger = false;
    bool objectHasOwner = false;  // a trigger's object was added as part of a rigidbody
    Vec3 syncedCenter{0, 0, 0};   // world pose the object was last given
    Quat syncedRotation{1, 0, 0, 0};

    Rigidbody* owner = nullptr;     // nearest registered Rigidbody on the object or a parent
    Rigidbody* memberOf = nullptr;  // body whose shape holds this collider's shape
    bool live = false;              // enabled and active at the last sync
    bool liveTrigger = false;       // isTrigger at the last sync
};

// What the world keeps for one Rigidbody; created with the component so its motion can be
// set before the body first enters the world.
struct RigidbodyBody {
    RigidbodyBody();
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> members;  // solid colliders that make up its shape
    bool inWorld = false;
    bool needsRebuild = true;     // membership, shapes or kinematic flag changed
    bool settingsChanged = true;  // mass, drag, gravity, constraints or detection changed
    bool sleepRequested = false;
    bool activeAtStepStart = false;
    Vec3 writtenPosition{0, 0, 0};  // pose last given to or taken from the transform
    Quat writtenRotation{1, 0, 0, 0};
    btVector3 stepStartVelocity{0, 0, 0};
};

}  // namespace engine
