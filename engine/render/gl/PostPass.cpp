/*
 * Estimates ambient occlusion from a depth texture at half size, blurs it, and puts the result on
 * the output. On one path CopyDepth supplies the depth, Occlusion turns it into a texture and
 * Darken blends that over the output; on the other, Composite reads the scene's colour and the
 * occlusion together. Occlusion leaves its own half-size target and viewport bound, so the output
 * must be bound again before either of the last two. The passes switch depth testing and culling
 * off and do not restore them.
 */
#include "engine/render/gl/PostPass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PostEffect.h"
#include "engine/render/gl/GlError.h"
#include "engine/render/gl/SceneView.h"
#include "engine/render/gl/Shaders.h"

namespace engine::gl {
namespace {

// Bits of one part of a framebuffer's depth or stencil; 0 when it has none.
int AttachmentBits(GLuint framebuffer, GLenum part) {
    const bool window = framebuffer == 0;
    // GL names the parts of the window's framebuffer differently from the attachments of a
    // framebuffer object, and the wrong name raises an error.
    const GLenum attachment = part == GL_DEPTH ? (window ? GL_DEPTH : GL_DEPTH_ATTACHMENT)
                                               : (window ? GL_STENCIL : GL_STENCIL_ATTACHMENT);
    GLint type = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, attachment,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    // Asking for the size of a missing attachment is itself a GL error, which would make CopyDepth
    // give up on an output that merely lacks stencil.
    if (type == GL_NONE) return 0;
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, attachment,
                                          part == GL_DEPTH ? GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE
                                                           : GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                          &bits);
    return bits;
}

}  // namespace

PostPass::PostPass()
    : ambient("ambient occlusion", shaders::kFullScreenVertex, shaders::kAmbientOcclusionFragment),
      blur("ambient occlusion blur", shaders::kFullScreenVertex, shaders::kBlurFragment),
      darken("ambient occlusion darken", shaders::kFullScreenVertex, shaders::kDarkenFragment),
      emptyLayout(MakeVertexArray()) {
    // The samplers keep their texture unit for the life of the program, so the passes only have to
    // bind their texture to unit 0.
    ambient.Use();
    ambient.Set("uDepth", 0);
    blur.Use();
    blur.Set("uSource", 0);
    darken.Use();
    darken.Set("uOcclusion", 0);
}

void PostPass::DrawFullScreen() const {
    // No vertex buffer is attached: the vertex shader gets nothing but the vertex number for its
    // three corners.
    glBindVertexArray(emptyLayout.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

bool PostPass::CopyDepth(GLuint framebuffer, int width, int height) {
    // Errors left by earlier calls would otherwise be taken for a failed copy below.
    ClearGlErrors();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    const int depthBits = AttachmentBits(framebuffer, GL_DEPTH);
    const int stencilBits = AttachmentBits(framebuffer, GL_STENCIL);
    // The error is looked at first, so bit counts from a failed query never reach MatchDepth. Each
    // way out binds the framebuffer for both reading and drawing.
    if (glGetError() != GL_NO_ERROR || !depthCopy.MatchDepth(depthBits, stencilBits)) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return false;
    }
    // Comes after MatchDepth, which drops the framebuffer when the format changes so that this
    // makes it anew. Making it binds it for reading too, hence the source is bound again below.
    depthCopy.Resize(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, depthCopy.framebuffer());
    // A depth blit needs matching formats and nearest filtering, and a driver that refuses it
    // reports an error.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    const bool copied = glGetError() == GL_NO_ERROR;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return copied;
}

GLuint PostPass::Occlusion(const SceneView& view, const AmbientOcclusionEffect& effect,
                           GLuint depth, int width, int height, bool encode) {
    // A 1280 x 720 view is worked out at 640 x 360; a side of 1 stays 1.
    const int w = std::max(1, width / 2);
    const int h = std::max(1, height / 2);
    raw.Resize(w, h);
    smooth.Resize(w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);

    raw.Bind();
    ambient.Use();
    // Half the view's height at distance 1: a 60 degree field of view gives about 0.577, and the
    // width follows from the aspect.
    const float tanHalf = std::tan(glm::radians(view.fieldOfView) * 0.5f);
    ambient.Set("uClip", Vec2(view.nearPlane, view.farPlane));
    ambient.Set("uTanHalf", Vec2(tanHalf * view.aspect, tanHalf));
    // Texels of the full-size depth texture, unlike the blur's uTexel, which steps through the
    // half-size result.
    ambient.Set("uDepthTexel",
                Vec2(1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height)));
    ambient.Set("uRadius", std::max(0.001f, effect.radius));
    ambient.Set("uIntensity", std::max(0.0f, effect.intensity));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, depth);
    DrawFullScreen();

    smooth.Bind();
    blur.Use();
    blur.Set("uTexel", Vec2(1.0f / w, 1.0f / h));
    blur.Set("uEncode", encode ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, raw.color());
    DrawFullScreen();
    // The texture still belongs to smooth, and the next call draws over it or replaces it.
    return smooth.color();
}

// The factor multiplies the stored values as they are, so it must have been made with the encoding
// that the output holds.
void PostPass::Darken(GLuint occlusion) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The output's colour times the factor; its alpha stays.
    glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    darken.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, occlusion);
    DrawFullScreen();
    glDisable(GL_BLEND);
}

void PostPass::Composite(const RenderTarget& scene, GLuint occlusion, bool decodeSrgb) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    if (!composite) {
        composite = std::make_unique<ShaderProgram>("composite", shaders::kFullScreenVertex,
                                                    shaders::kCompositeFragment);
        composite->Use();
        composite->Set("uScene", 0);
        composite->Set("uOcclusion", 1);
    }
    composite->Use();
    // Without occlusion, unit 1 is left with no texture and this flag tells the shader so.
    composite->Set("uUseOcclusion", occlusion ? 1 : 0);
    composite->Set("uDecodeSrgb", decodeSrgb ? 1 : 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, occlusion);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.color());
    DrawFullScreen();
}

}  // namespace engine::gl
