#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A flat-ended cylinder along `direction` (0 x, 1 y, 2 z).
class CylinderCollider : public Collider {
  public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    ColliderShape Shape() const override {
        return {.kind = ShapeKind::Cylinder,
                .center = center,
                .radius = radius,
                .height = height,
                .direction = direction};
    }
    bool ShapeIs(const ColliderShape& shape) const override {
        return CylinderCollider::Shape() == shape;
    }
};

}  // namespace engine
