/*
 * Makes the framebuffer and textures for each kind of target. Resize does the GL work, and only
 * when the size has changed or there is no framebuffer; MatchDepth uses that by dropping the
 * framebuffer when a depth copy needs another format. Resize leaves a remade framebuffer bound but
 * binds nothing when the target already fits, so Bind has to come before drawing.
 */
#include "engine/render/gl/RenderTarget.h"

#include <string>

#include "engine/render/gl/GlError.h"

namespace engine::gl {
namespace {

TextureName MakeTarget(GLint internalFormat, GLenum format, GLenum type, int w, int h,
                       GLint filter) {
    // The new texture stays bound on the active unit, which Resize relies on to set the shadow
    // map's compare mode. Its contents are undefined until something is drawn or copied into it.
    TextureName t = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, t.get());
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, w, h, 0, format, type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

struct DepthFormat {
    int depthBits, stencilBits;
    GLint internalFormat;
    GLenum format, type;
};
// The pairs of bit counts a depth copy can take: 24 and 8 find the fourth row, while 16 and 8 find
// none.
constexpr DepthFormat kDepthFormats[] = {
    {16, 0, GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT},
    {24, 0, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT},
    {32, 0, GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT},
    {24, 8, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8},
    {32, 8, GL_DEPTH32F_STENCIL8, GL_DEPTH_STENCIL, GL_FLOAT_32_UNSIGNED_INT_24_8_REV},
};

const DepthFormat* FindDepthFormat(int depthBits, int stencilBits) {
    for (const DepthFormat& f : kDepthFormats)
        if (f.depthBits == depthBits && f.stencilBits == stencilBits) return &f;
    return nullptr;
}

}  // namespace

bool RenderTarget::MatchDepth(int depth, int stencil) {
    // An unknown pair leaves the current format and framebuffer as they were.
    if (!FindDepthFormat(depth, stencil)) return false;
    // Without this, Resize at an unchanged size would keep the texture in the old format.
    if (depth != depthBits || stencil != stencilBits) fbo.Reset();
    depthBits = depth;
    stencilBits = stencil;
    return true;
}

bool RenderTarget::Resize(int width, int height) {
    // An attachment with a zero side would leave the framebuffer incomplete.
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    if (fbo && width == w && height == h) return false;
    w = width;
    h = height;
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
            // With the compare mode set below, linear filtering blends the results of the depth
            // compares rather than the depths, which softens shadow edges. Without that mode, GL
            // ES does not allow linear filtering of this format.
            depthTexture = MakeTarget(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, w,
                                      h, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
            break;
        case TargetKind::DepthCopy: {
            // Never null: the bit counts start at 24 and 0, which the table has, and MatchDepth
            // stores only pairs it has found there.
            const DepthFormat* f = FindDepthFormat(depthBits, stencilBits);
            depthTexture = MakeTarget(f->internalFormat, f->format, f->type, w, h, GL_NEAREST);
            break;
        }
    }
    if (colorTexture)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               colorTexture.get(), 0);
    // A combined format goes on the attachment point that takes both parts, so that the copy has
    // stencil as its source does. The other kinds have depth alone.
    if (depthTexture)
        glFramebufferTexture2D(GL_FRAMEBUFFER,
                               stencilBits > 0 && kind == TargetKind::DepthCopy
                                   ? GL_DEPTH_STENCIL_ATTACHMENT
                                   : GL_DEPTH_ATTACHMENT,
                               GL_TEXTURE_2D, depthTexture.get(), 0);
    const GLenum none = GL_NONE;
    // A target with depth only has no colour buffer to write to, so colour output is turned off
    // for this framebuffer.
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
    // The viewport is not part of a framebuffer's state, so it has to be set along with each
    // binding.
    glViewport(0, 0, w, h);
}

}  // namespace engine::gl
