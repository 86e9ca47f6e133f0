#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/render/gl/GlHandle.h"

namespace engine {
class Texture;
}

namespace engine::gl {

// The GL copies of the scene's textures, as sRGB colour with mipmaps, uploaded on first use
// and again whenever the texture's revision, size or pixel store changes. A texture without pixels
// (the headless form) draws as plain white, so its material's colour shows. Keyed by address: Clear
// it when the scene that owns the textures goes.
class TextureCache {
  public:
    TextureCache();
    // The GL texture to bind for a texture, or the white one for none.
    GLuint Get(const Texture* texture);
    GLuint white() const { return whiteTexture.get(); }
    void Clear() { textures.clear(); }

  private:
    struct Entry {
        TextureName name;
        std::uint32_t revision = 0;
        // Size and pixel store when uploaded: another texture at a freed one's address differs.
        int width = 0, height = 0;
        const void* pixels = nullptr;
    };
    std::unordered_map<const Texture*, Entry> textures;
    TextureName whiteTexture;
};

}  // namespace engine::gl
