#pragma once
#include <bit>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderBody;
struct PhysicsState;

enum class ShapeKind { Box, Sphere, Capsule, Cylinder };

// A collider's geometry in its object's space, before the object's scale is applied.
struct ColliderShape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};  // box only
    float radius = 0.5f;
    float height = 1;   // capsule (caps included) and cylinder, along the direction axis
    int direction = 1;  // 0 x, 1 y, 2 z
    bool operator==(const ColliderShape&) const = default;
};
// Bit for bit, which does not take a NaN for a new shape at every step (a 0 turned -0 costs
// one rebuild). Field by field, so a shape made on the spot is compared from its registers.
inline bool SameShape(const ColliderShape& a, const ColliderShape& b) {
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    const auto same = [&](const Vec3& x, const Vec3& y) {
        return (bits(x.x) == bits(y.x)) & (bits(x.y) == bits(y.y)) & (bits(x.z) == bits(y.z));
    };
    return (a.kind == b.kind) & same(a.center, b.center) & same(a.size, b.size) &
           (bits(a.radius) == bits(b.radius)) & (bits(a.height) == bits(b.height)) &
           (a.direction == b.direction);
}

// An axis-aligned box in world space.
struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};  // half the size
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    bool Contains(const Vec3& p) const;
};

// The shape a scene object presents to physics. Without a Rigidbody on its object or a parent
// it is static and follows its transform; with one it is part of that body. A trigger reports
// what enters and leaves it and stops nothing.
//
// `enabled`, `isTrigger`, the shape fields of the derived classes and the object's scale and
// activity may change at any time: the physics world reads them before every step and query.
// A disabled collider, or one on an inactive object, is out of the world until it is back.
// Which body a collider belongs to is settled when colliders or bodies join or leave the
// world; moving a collider under another body's object later is not noticed.
class Collider : public Component {
  public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    // Surface material: friction and bounciness of two colliders are averaged at a contact.
    float friction = 0.6f;
    float bounciness = 0;

    // The geometry, from the derived class's fields.
    virtual ColliderShape Shape() const = 0;
    // Whether Shape() gives exactly this; asked of every collider every step, so the shapes
    // answer without the extra call.
    virtual bool ShapeIs(const ColliderShape& shape) const { return SameShape(Shape(), shape); }

    // The nearest Rigidbody on this object or a parent, or nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider.
    Bounds bounds() const;
    // The point of the collider nearest to a world position (the position itself when inside).
    Vec3 ClosestPoint(const Vec3& position) const;

    void OnRegister() override;

  private:
    friend class PhysicsWorld;
    friend struct PhysicsState;
    std::unique_ptr<ColliderBody> body;
    PhysicsWorld* world = nullptr;
    // What the physics world last gave Bullet for a collider that is an object of its own
    // (static or trigger), from these fields and the transform: every step compares the two,
    // so they are kept here, on the one object the comparison reads anyway.
    struct Synced {
        ColliderShape shape;
        std::uint64_t stamp = 0;  // the transform's, when its pose was read
        float friction = 0;
        float bounciness = 0;
        bool trigger = false;
        bool current = false;  // false: the next step syncs it in full
    } synced;
};

}  // namespace engine
