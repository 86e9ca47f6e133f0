#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine {

class PostEffect;

// A perspective camera looking along its transform's forward (+z), with y up. Screen
// coordinates are pixels from the bottom-left corner, y up, over the input's screen size.
class Camera : public Component {
  public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    // Cameras draw in increasing depth order.
    int depth = 0;

    // The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* Main(const Scene& scene);

    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the screen.
    float aspect() const;

    // The world point at screen (x, y) that lies screen.z units in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    // Screen pixels (x, y) of a world point, and its distance in front of the camera as z.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // The ray from the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(const Vec2& screen) const;

    // For renderers: world to camera space in the OpenGL convention (the camera looks down
    // -z), and the perspective projection to clip space.
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;

    // The post effects on the camera's object, in the order they were added, enabled or not.
    std::vector<PostEffect*> PostEffects() const;
};

}  // namespace engine
