#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/GameNamespace.h"

namespace game {

// One stump of a wicket: remembers where it stood so the test harness can stand it up again.
class Stump : public Component {
  public:
    // The stump's position and Euler angles at scene start (wiring phase).
    Vec3 initStumpPos{0, 0, 0};
    Vec3 initStumpRot{0, 0, 0};

    void OnWire() override;

    // Drops the stump's motion and puts it back where and as it stood.
    void ResetStump();
};

}  // namespace game
