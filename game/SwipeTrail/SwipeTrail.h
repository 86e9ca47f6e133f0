#pragma once
#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace game {

// A small trail that follows the pointer across the screen, kept on a plane facing the camera
// through the trail's own position so it always draws at the same depth.
class SwipeTrail : public Component {
  public:
    // The trail's renderer; set in the scene, shown once the trail has somewhere to be.
    engine::Renderer* tr = nullptr;
    // Distance along the last pointer ray to the trail plane; 0 when the ray runs parallel.
    float rayDistance = 0;

    void OnFrame() override;
};

}  // namespace game
