#pragma once
#include "engine/core/Component.h"

namespace engine {

// A full-screen effect applied to the image of the camera on the same object. The component's
// enabled flag switches it on and off; a disabled effect stays on the camera.
class PostEffect : public Component {};

// Screen-space ambient occlusion: darkens creases and corners.
class AmbientOcclusionEffect : public PostEffect {
  public:
    float intensity = 1;
    float radius = 0.3f;  // world units
};

}  // namespace engine
