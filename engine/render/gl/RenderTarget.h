#pragma once
#include "engine/render/gl/GlHandle.h"

namespace engine::gl {

// What a render target holds.
enum class TargetKind {
    SceneColor,   // colour encoded for the display, with a depth texture (the 3D view before
                  // post effects)
    Occlusion,    // one channel, no depth (ambient occlusion)
    ShadowDepth,  // depth only, compared when sampled (the sun's shadow map)
    Display,      // plain 8-bit colour with depth (an offscreen window stand-in)
    DepthCopy,    // depth only, in the format set by MatchDepth, for copying another target's
                  // depth into a texture
};

// A framebuffer with the textures it draws into, remade whenever its size changes. Failing to
// complete the framebuffer throws GlFailure with the target's name.
class RenderTarget {
  public:
    RenderTarget(const char* name, TargetKind kind) : targetName(name), kind(kind) {}

    // Makes sure the target is width x height; true when it was (re)made.
    bool Resize(int width, int height);
    void Bind() const;
    // For a DepthCopy target: takes the depth format of a framebuffer with that many depth and
    // stencil bits, as a copy between the two needs; false when no texture format has them.
    bool MatchDepth(int depthBits, int stencilBits);

    GLuint framebuffer() const { return fbo.get(); }
    GLuint color() const { return colorTexture.get(); }
    GLuint depth() const { return depthTexture.get(); }
    int width() const { return w; }
    int height() const { return h; }

  private:
    const char* targetName;
    TargetKind kind;
    int w = 0;
    int h = 0;
    int depthBits = 24;
    int stencilBits = 0;
    Framebuffer fbo;
    TextureName colorTexture;
    TextureName depthTexture;
};

}  // namespace engine::gl
