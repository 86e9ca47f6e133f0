#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A shape of `radius` along `direction` (0 x, 1 y, 2 z), `height` long from end to end: the
// common ground of capsules and cylinders.
template <ShapeKind Kind>
class AxialCollider : public Collider {
  public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    ColliderShape Shape() const override {
        return {.kind = Kind,
                .center = center,
                .radius = radius,
                .height = height,
                .direction = direction};
    }
    bool ShapeIs(const ColliderShape& shape) const override {
        return SameShape(AxialCollider::Shape(), shape);
    }
};

}  // namespace engine
