#pragma once
#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace game {

// Keeps its object facing a target every frame.
class LookAtThis : public Component {
  public:
    // The transform to face; set by the scene.
    Transform* targetTransform = nullptr;

    void OnFrame() override;
};

}  // namespace game
