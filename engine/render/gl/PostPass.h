#pragma once
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShaderProgram.h"

namespace engine {
class AmbientOcclusionEffect;
}

namespace engine::gl {

struct SceneView;

// The full-screen passes after the 3D view: screen-space ambient occlusion (at half size,
// then blurred) and the composite that puts the view on the output, encoded for the display.
class PostPass {
  public:
    PostPass();

    // Works out the occlusion of the view from the scene target's depth; returns its texture.
    GLuint Occlusion(const SceneView& view, const AmbientOcclusionEffect& effect,
                     const RenderTarget& scene);
    // Draws the scene's colour (encoded for the display) onto the bound output, darkened by
    // the occlusion texture when it is not 0; decodeSrgb when the output encodes by itself.
    void Composite(const RenderTarget& scene, GLuint occlusion, bool decodeSrgb);

  private:
    void DrawFullScreen() const;

    ShaderProgram ambient;
    ShaderProgram blur;
    ShaderProgram composite;
    VertexArray emptyLayout;
    RenderTarget raw{"ambient occlusion", TargetKind::Occlusion};
    RenderTarget smooth{"ambient occlusion blur", TargetKind::Occlusion};
};

}  // namespace engine::gl
