#pragma once
#include "engine/physics/AxialCollider.h"

namespace engine {

// A capsule; `height` includes both caps and is never less than the diameter.
class CapsuleCollider : public AxialCollider<ShapeKind::Capsule> {};

}  // namespace engine
