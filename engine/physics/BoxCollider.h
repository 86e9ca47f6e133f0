#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, in the object's space.
class BoxCollider : public Collider {
  public:
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};

    ColliderShape Shape() const override {
        return {.kind = ShapeKind::Box, .center = center, .size = size};
    }
    bool ShapeIs(const ColliderShape& shape) const override {
        return SameShape(BoxCollider::Shape(), shape);
    }
};

}  // namespace engine
