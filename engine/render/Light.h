#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LightType { Directional, Point };

// A light source. A directional light (the sun) shines along its transform's forward; a point
// light shines from its position out to range.
class Light : public Component {
  public:
    LightType type = LightType::Directional;
    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1;
    float range = 10;  // point lights only
    bool castShadows = true;

    Vec3 direction() const;
};

// Scene-wide lighting that belongs to no object: the ambient light that fills the shadows, and
// fog.
class RenderSettings : public SceneSystem {
  public:
    explicit RenderSettings(Scene&) {}

    Color ambientLight{0.4f, 0.42f, 0.48f, 1};
    float ambientIntensity = 1;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStart = 0;
    float fogEnd = 300;
};

}  // namespace engine
