#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; a non-uniform scale takes its largest axis.
class SphereCollider : public Collider {
  public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;

    ColliderShape Shape() const override {
        return {.kind = ShapeKind::Sphere, .center = center, .radius = radius};
    }
    bool ShapeIs(const ColliderShape& shape) const override {
        return SameShape(SphereCollider::Shape(), shape);
    }
};

}  // namespace engine
