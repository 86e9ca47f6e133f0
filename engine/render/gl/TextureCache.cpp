/*
 * Finds or makes the GL texture for an engine texture on demand. A lookup sends a null texture, or
 * one with too little pixel data, to the white texture, then compares the stored revision, size
 * and pixel address with the texture's present ones and uploads again on a difference. Uploading
 * leaves that texture bound on the active unit, so callers bind what they need after the lookup.
 */
#include "engine/render/gl/TextureCache.h"

#include "engine/render/Texture.h"
#include "engine/render/gl/GlError.h"

namespace engine::gl {
namespace {

void Upload(const Texture& t, GLuint name) {
    glBindTexture(GL_TEXTURE_2D, name);
    // Pixel store state belongs to the context and may differ here. With an alignment of 8, a row
    // of 3 pixels (12 bytes) would be read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t.pixels.data());
    const GLint wrap = t.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (t.filter == TextureFilter::Linear) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        // GL's default minifying filter expects mipmaps, and this branch makes none, so without
        // this line the texture would be incomplete.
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

GLuint TextureCache::Get(const Texture* texture) {
    // A 4 x 4 texture needs 64 values. The cast comes first so that the product is worked out in
    // size_t and a large size does not overflow int.
    if (!texture || !texture->HasPixels() || texture->width <= 0 || texture->height <= 0 ||
        texture->pixels.size() < static_cast<size_t>(texture->width) * texture->height * 4)
        return whiteTexture.get();
    auto it = textures.find(texture);
    if (it != textures.end() && it->second.revision == texture->revision &&
        it->second.width == texture->width && it->second.height == texture->height &&
        it->second.pixels == texture->pixels.data())
        return it->second.name.get();
    // A changed texture keeps its GL name and gets new contents.
    if (it == textures.end()) it = textures.emplace(texture, Entry{MakeTexture()}).first;
    Upload(*texture, it->second.name.get());
    Entry& e = it->second;
    e.revision = texture->revision;
    e.width = texture->width;
    e.height = texture->height;
    e.pixels = texture->pixels.data();
    return e.name.get();
}

}  // namespace engine::gl
