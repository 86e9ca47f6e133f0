#pragma once
#include <memory>

#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShaderProgram.h"

namespace engine {
class AmbientOcclusionEffect;
}

namespace engine::gl {

struct SceneView;

// The full-screen passes after the 3D view: screen-space ambient occlusion (at half size, then
// blurred) and the two ways of putting it on the output. Where the driver can copy the
// output's depth, the view is drawn straight to the output and darkened there by blending;
// elsewhere it goes through an offscreen target and a composite that reads it back.
class PostPass {
  public:
    PostPass();

    // Copies the depth of a framebuffer (0: the window) of width x height into a texture of
    // the pass's own, so that the occlusion can be worked out from a view drawn straight to
    // the output; false (nothing copied) when the driver cannot copy that framebuffer's depth.
    bool CopyDepth(GLuint framebuffer, int width, int height);
    GLuint copiedDepth() const { return depthCopy.depth(); }
    // Works out the occlusion of the view from a depth texture of width x height; returns its
    // texture, holding the factor that darkens the view: encoded for the display with encode.
    GLuint Occlusion(const SceneView& view, const AmbientOcclusionEffect& effect, GLuint depth,
                     int width, int height, bool encode);
    // Multiplies what the bound output holds by the occlusion texture, by blending.
    void Darken(GLuint occlusion);
    // Draws the scene's colour (encoded for the display) onto the bound output, darkened by
    // the occlusion texture (made with encode) when it is not 0; decodeSrgb when the output
    // encodes by itself.
    void Composite(const RenderTarget& scene, GLuint occlusion, bool decodeSrgb);

  private:
    void DrawFullScreen() const;

    ShaderProgram ambient;
    ShaderProgram blur;
    ShaderProgram darken;
    // Made on first use: only a driver that cannot copy the output's depth needs it.
    std::unique_ptr<ShaderProgram> composite;
    VertexArray emptyLayout;
    RenderTarget raw{"ambient occlusion", TargetKind::Occlusion};
    RenderTarget smooth{"ambient occlusion blur", TargetKind::Occlusion};
    RenderTarget depthCopy{"depth copy", TargetKind::DepthCopy};
};

}  // namespace engine::gl
