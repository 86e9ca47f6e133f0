#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/GameNamespace.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace game {

// A small trail that follows the pointer across the screen, kept on a plane facing the camera
// through the trail's own position so it always draws at the same depth.
//
// A trail renderer drawn on the screen is handed the finger's place instead and lies under
// the finger whatever the camera does; it is drawn only while a finger (or the mouse button)
// is down, and dropped when the swipe ends or the camera cuts to another view.
class SwipeTrail : public Component {
  public:
    // A camera that jumps further than this in one frame (metres, or degrees of turn) has cut.
    static constexpr float kCutDistance = 2;
    static constexpr float kCutDegrees = 12;

    // The trail's renderer; set in the scene, shown once the trail has somewhere to be.
    engine::Renderer* tr = nullptr;
    // Distance along the last pointer ray to the trail plane; 0 when the ray runs parallel.
    float rayDistance = 0;

    void OnFrame() override;

  private:
    void FollowFinger(const Camera& camera);

    bool seenCamera = false;
    Vec3 lastCameraPosition{0};
    Vec3 lastCameraForward{0, 0, 1};
};

}  // namespace game
