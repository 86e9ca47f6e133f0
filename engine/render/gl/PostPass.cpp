/*
 * Runs full-screen shader passes over a finished scene target. Occlusion turns the scene's depth
 * into a half-size texture and blurs it; Composite combines the result with the scene's colour.
 * Occlusion leaves its own target bound, so the caller must bind the output again before
 * Composite. Both leave depth testing, blending and culling off.
 */
#include "engine/render/gl/PostPass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PostEffect.h"
#include "engine/render/gl/SceneView.h"
#include "engine/render/gl/Shaders.h"

namespace engine::gl {

PostPass::PostPass()
    : ambient("ambient occlusion", shaders::kFullScreenVertex, shaders::kAmbientOcclusionFragment),
      blur("ambient occlusion blur", shaders::kFullScreenVertex, shaders::kBlurFragment),
      composite("composite", shaders::kFullScreenVertex, shaders::kCompositeFragment),
      emptyLayout(MakeVertexArray()) {
    ambient.Use();
    ambient.Set("uDepth", 0);
    blur.Use();
    blur.Set("uSource", 0);
    composite.Use();
    composite.Set("uScene", 0);
    composite.Set("uOcclusion", 1);
}

void PostPass::DrawFullScreen() const {
    // No attributes are enabled in this layout, so the vertex shader has to place the triangle's
    // three corners without vertex data.
    glBindVertexArray(emptyLayout.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// The returned texture belongs to this pass: the next call overwrites it, and a change of size
// replaces it.
GLuint PostPass::Occlusion(const SceneView& view, const AmbientOcclusionEffect& effect,
                           const RenderTarget& scene) {
    const int w = std::max(1, scene.width() / 2);
    const int h = std::max(1, scene.height() / 2);
    raw.Resize(w, h);
    smooth.Resize(w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);

    raw.Bind();
    ambient.Use();
    const float tanHalf = std::tan(glm::radians(view.fieldOfView) * 0.5f);
    ambient.Set("uClip", Vec2(view.nearPlane, view.farPlane));
    ambient.Set("uTanHalf", Vec2(tanHalf * view.aspect, tanHalf));
    // The step is one texel of the full-size depth texture, while the blur below steps by the
    // half-size one.
    ambient.Set("uDepthTexel", Vec2(1.0f / scene.width(), 1.0f / scene.height()));
    ambient.Set("uRadius", std::max(0.001f, effect.radius));
    ambient.Set("uIntensity", std::max(0.0f, effect.intensity));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.depth());
    DrawFullScreen();

    smooth.Bind();
    blur.Use();
    blur.Set("uTexel", Vec2(1.0f / w, 1.0f / h));
    // Unit 0 is still active. Two targets are needed because sampling a texture while drawing into
    // it is undefined in GL.
    glBindTexture(GL_TEXTURE_2D, raw.color());
    DrawFullScreen();
    return smooth.color();
}

void PostPass::Composite(const RenderTarget& scene, GLuint occlusion, bool decodeSrgb) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    composite.Use();
    composite.Set("uUseOcclusion", occlusion ? 1 : 0);
    composite.Set("uDecodeSrgb", decodeSrgb ? 1 : 0);
    // Unit 1 is bound first so that unit 0 is left active.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, occlusion);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.color());
    DrawFullScreen();
}

}  // namespace engine::gl
