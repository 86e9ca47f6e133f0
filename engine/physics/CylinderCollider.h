#pragma once
#include "engine/physics/AxialCollider.h"

namespace engine {

// A flat-ended cylinder.
class CylinderCollider : public AxialCollider<ShapeKind::Cylinder> {};

}  // namespace engine
