#pragma once
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "engine/render/gl/GlHandle.h"

namespace engine {
class Texture;
}

namespace engine::gl {

// The GL copies of the scene's textures, as sRGB colour with mipmaps, uploaded on first use
// and again whenever the texture's revision, size or pixel store changes. A texture without pixels
// (the headless form) draws as plain white, so its material's colour shows, unless it gave its
// pixels up after its upload (Released) or paints them on demand: its copy is then drawn for as
// long as its revision holds.
// Keyed by address: Clear it when the scene that owns the textures goes.
class TextureCache {
  public:
    TextureCache();
    // The GL texture to bind for a texture, or the white one for none.
    GLuint Get(const Texture* texture);
    GLuint white() const { return whiteTexture.get(); }
    // Forgets the copies it could make again, paintings on demand among them: once their scene
    // is gone another texture may stand at the same address. Those of released textures stay:
    // nothing could make them again, and their scene may be drawn after another one.
    void Clear();

    // True when a texture marked releaseAfterUpload was uploaded since the last call.
    bool TakeReleasable() { return std::exchange(uploadedReleasable, false); }
    // Whether the texture may free its pixels now: it is marked so and its copy here is current.
    // If so, its copy is kept as the released one.
    bool Release(const Texture& texture);

  private:
    // Where a copy came from: the texture's pixels, still held; pixels the texture has since
    // given up, so this copy is the only one; or a painting on demand, which can be made again.
    enum class Source { Pixels, Released, Painted };
    struct Entry {
        TextureName name;
        std::uint32_t revision = 0;
        // Size and pixel store when uploaded: another texture at a freed one's address differs.
        int width = 0, height = 0;
        const void* pixels = nullptr;
        Source source = Source::Pixels;
    };
    // The copy was made from the texture at its present revision and size.
    static bool Current(const Entry& e, const Texture& t);
    // Uploads the pixels as the texture's copy, into a texture name of its own.
    Entry& Store(const Texture& texture, const std::uint8_t* pixels, Source source);

    std::unordered_map<const Texture*, Entry> textures;
    TextureName whiteTexture;
    bool uploadedReleasable = false;
};

}  // namespace engine::gl
