/*
 * Decides for each request whether an existing GL copy of a texture still serves, a new upload is
 * due, or the white texel stands in. Get is the way in: it looks the texture up by address, asks
 * Current about the entry found, and has Store upload and record revision, size and pixel address
 * for the next comparison. Release later changes an entry's source, after which Get accepts it
 * without pixels and Clear spares it.
 */
#include "engine/render/gl/TextureCache.h"

#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlError.h"
#include "engine/render/gl/MipChain.h"

namespace engine::gl {
namespace {

// Into a texture name of its own: the storage of every level is made at once, for good.
void Upload(const Texture& t, const std::uint8_t* pixels, GLuint name) {
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool mipmapped = t.filter == TextureFilter::Linear;
    std::vector<MipLevel> levels;
    if (mipmapped) levels = SrgbMipChain(pixels, t.width, t.height);
    // The storage cannot be redefined, so a name may pass through here once only. The vector holds
    // the reductions below the base image, hence the one added; with nearest filtering it is empty
    // and a single level is made.
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()) + 1, GL_SRGB8_ALPHA8, t.width,
                   t.height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    for (GLint level = 1; const MipLevel& m : levels)
        glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, m.width, m.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        m.rgba.data());
    const GLint wrap = t.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (mipmapped) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    CheckGl("uploading the texture '" + t.name + "'");
}

}  // namespace

TextureCache::TextureCache() : whiteTexture(MakeTexture()) {
    const unsigned char white[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, whiteTexture.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    CheckGl("making the white texture");
}

namespace {
// Casting the width first keeps the product in size_t. A 4 x 4 texture needs 64 bytes; a longer
// buffer passes too.
bool Whole(const Texture& t, const std::vector<std::uint8_t>& pixels) {
    return t.width > 0 && t.height > 0 &&
           pixels.size() >= static_cast<size_t>(t.width) * t.height * 4;
}
bool Drawable(const Texture& t) {
    return t.HasPixels() && Whole(t, t.pixels);
}
}  // namespace

GLuint TextureCache::Get(const Texture* texture) {
    if (!texture) return whiteTexture.get();
    auto it = textures.find(texture);
    const bool current = it != textures.end() && Current(it->second, *texture);
    if (Drawable(*texture)) {
        // The pixel address is compared besides revision and size, so a moved pixel store is
        // uploaded again.
        if (current && it->second.pixels == texture->pixels.data()) return it->second.name.get();
        if (texture->releaseAfterUpload) uploadedReleasable = true;
        return Store(*texture, texture->pixels.data(), Source::Pixels).name.get();
    }
    // Without pixels (or with too few): the copy kept for a texture that gave them up or paints
    // them on demand, else white.
    if (texture->HasPixels() || (!texture->releaseAfterUpload && !texture->paintOnDemand))
        return whiteTexture.get();
    // A copy marked Pixels is refused here: its texture lost its pixels without Release having
    // kept the copy.
    if (current && it->second.source != Source::Pixels) return it->second.name.get();
    if (!texture->paintOnDemand) return whiteTexture.get();
    // Painted now, uploaded, and kept only here.
    const std::vector<std::uint8_t> painted = texture->paintOnDemand();
    // A short painting is not stored, so the next Get paints again.
    if (!Whole(*texture, painted)) return whiteTexture.get();
    return Store(*texture, painted.data(), Source::Painted).name.get();
}

bool TextureCache::Current(const Entry& e, const Texture& t) {
    return e.revision == t.revision && e.width == t.width && e.height == t.height;
}

TextureCache::Entry& TextureCache::Store(const Texture& texture, const std::uint8_t* pixels,
                                         Source source) {
    Entry& e = textures[&texture];
    // A new name even for a known texture, since Upload needs one without storage.
    e.name = MakeTexture();
    Upload(texture, pixels, e.name.get());
    e.revision = texture.revision;
    e.width = texture.width;
    e.height = texture.height;
    // A painting lives in a local buffer of Get, so its address would mean nothing later.
    e.pixels = source == Source::Pixels ? texture.pixels.data() : nullptr;
    e.source = source;
    return e;
}

void TextureCache::Clear() {
    std::erase_if(textures,
                  [](const auto& item) { return item.second.source != Source::Released; });
}

// The pixels should be freed before the next Get: the stored address is now null, so a texture
// still holding pixels would be uploaded again and its entry turned back to Pixels.
bool TextureCache::Release(const Texture& texture) {
    if (!texture.releaseAfterUpload || !Drawable(texture)) return false;
    auto it = textures.find(&texture);
    if (it == textures.end()) return false;
    Entry& e = it->second;
    if (!Current(e, texture) || e.pixels != texture.pixels.data()) return false;
    e.source = Source::Released;
    e.pixels = nullptr;
    return true;
}

}  // namespace engine::gl
