#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// How a material is shaded.
enum class Shading { Lit, Unlit };

// The look of a surface: a colour times its main texture, with the texture's offset and tiling.
// A plain value: copying a material makes an independent one that shares only the texture.
class Material {
  public:
    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    std::string name;
    Color color{1, 1, 1, 1};
    const Texture* mainTexture = nullptr;
    // Texture coordinates are uv * mainTextureScale + mainTextureOffset.
    Vec2 mainTextureOffset{0, 0};
    Vec2 mainTextureScale{1, 1};
    Shading shading = Shading::Lit;
    // Blended over what is behind it (drawn after the opaque surfaces).
    bool transparent = false;
};

}  // namespace engine
