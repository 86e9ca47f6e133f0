#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/GameNamespace.h"

namespace game {

// Logs the angle of a pointer drag every frame while the button is held, for tuning swipes.
class PlaneRay : public Component {
  public:
    // Pointer positions (screen pixels) where the drag began and where it is now.
    Vec3 fp{0, 0, 0};
    Vec3 lp{0, 0, 0};

    void OnFrame() override;
};

}  // namespace game
