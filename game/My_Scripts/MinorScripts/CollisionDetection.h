#pragma once
#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace game {

// Sits on each run layer, a trigger volume around the ground. Every time the match ball leaves
// a layer its run count grows by one; the count and the next fielder to send follow from it.
class CollisionDetection : public Component {
  public:
    void OnTriggerExit(Collider& other) override;
};

}  // namespace game
