#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// One point where two solid colliders touch.
struct ContactPoint {
    Vec3 point{0, 0, 0};
    // Points out of the other collider, toward the collider that receives the contact.
    Vec3 normal{0, 1, 0};
    // Distance between the surfaces; negative while they interpenetrate.
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// The first contact of two solid colliders, as seen by one of them (OnContact). It describes
// the other side.
struct Collision {
    Collider* collider = nullptr;
    // The other collider's body, or nullptr when it is static.
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    // The other body's velocity minus this body's, as they were when they met.
    Vec3 relativeVelocity{0, 0, 0};
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const {
        return contacts.at(static_cast<size_t>(index));
    }
};

// A collider found by a ray or sphere cast.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    // Along the cast from its origin; 0 for a collider the sphere overlapped at the start.
    float distance = 0;
};

// Whether a query also reports trigger volumes.
enum class QueryTriggerInteraction { Ignore, Collide };

}  // namespace engine
