/*
 * Builds offscreen framebuffers with the textures their kind calls for, and binds them for
 * drawing. Resize must run before Bind or any use of the textures; it rebuilds everything when the
 * size changes and otherwise keeps what is there. A rebuild leaves the new target bound, but only
 * Bind sets the viewport.
 */
#include "engine/render/gl/RenderTarget.h"

#include <string>

#include "engine/render/gl/GlError.h"

namespace engine::gl {
namespace {

// Leaves the new texture bound, which the shadow case in Resize relies on. Its contents are
// undefined until drawn or cleared.
TextureName MakeTarget(GLint internalFormat, GLenum format, GLenum type, int w, int h,
                       GLint filter) {
    TextureName t = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, t.get());
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, w, h, 0, format, type, nullptr);
    // There is one mip level, so GL's default mipmapped filter would make the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

}  // namespace

// Returns true after a rebuild, which loses the old contents and replaces the texture names, so
// callers should fetch them again. A size of 0 x 0 becomes 1 x 1.
bool RenderTarget::Resize(int width, int height) {
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    if (fbo && width == w && height == h) return false;
    w = width;
    h = height;
    // Discards earlier errors so that the check below reports those of this target.
    ClearGlErrors();
    fbo = MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo.get());
    colorTexture.Reset();
    depthTexture.Reset();
    switch (kind) {
        case TargetKind::SceneColor:
        case TargetKind::Display:
            colorTexture = MakeTarget(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, w, h, GL_LINEAR);
            depthTexture = MakeTarget(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, w,
                                      h, GL_NEAREST);
            break;
        case TargetKind::Occlusion:
            colorTexture = MakeTarget(GL_R8, GL_RED, GL_UNSIGNED_BYTE, w, h, GL_LINEAR);
            break;
        case TargetKind::ShadowDepth:
            depthTexture = MakeTarget(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, w,
                                      h, GL_LINEAR);
            // Lookups compare a reference depth with the stored one and return the result; linear
            // filtering can then blend neighbouring results, softening shadow edges.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
            break;
    }
    if (colorTexture)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               colorTexture.get(), 0);
    if (depthTexture)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D,
                               depthTexture.get(), 0);
    const GLenum none = GL_NONE;
    // A depth-only target has no colour attachment, so colour output is switched off.
    if (!colorTexture) glDrawBuffers(1, &none);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    CheckGl(std::string("making the render target '") + targetName + "'");
    if (status != GL_FRAMEBUFFER_COMPLETE)
        Fail(std::string("Render: the render target '") + targetName + "' (" + std::to_string(w) +
             "x" + std::to_string(h) + ") is incomplete: status " + GlErrorName(status));
    return true;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo.get());
    // The viewport is not part of a framebuffer's state, so it must be set again with each change
    // of target.
    glViewport(0, 0, w, h);
}

}  // namespace engine::gl
