#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlError.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/ParticlePass.h"
#include "engine/render/gl/PostPass.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/SceneView.h"
#include "engine/render/gl/SpriteBatch.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/TrailPass.h"
#include "engine/render/gl/UiPass.h"

namespace engine::gl {
namespace {

// The clear colour passes through no shader, so it is encoded here: linear 0.5 becomes about
// 0.735. Alpha is left as it is.
Vec4 LinearToDisplay(const Vec4& c) {
    auto encode = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f;
    };
    return Vec4(encode(c.r), encode(c.g), encode(c.b), c.a);
}

// Leaves the framebuffer bound. If the query fails, its error is dropped and the answer stays
// false. The window's colour buffer is named GL_BACK, an attached one GL_COLOR_ATTACHMENT0.
bool FramebufferEncodesSrgb(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    GLint encoding = GL_LINEAR;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER,
                                          framebuffer ? GL_COLOR_ATTACHMENT0 : GL_BACK,
                                          GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING, &encoding);
    ClearGlErrors();
    return encoding == GL_SRGB;
}

// Whether the driver draws on this machine's processor, with threads of its own.
bool DrawsOnTheProcessor() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos;
}

}  // namespace

GlRenderer::GlRenderer()
    : meshes(std::make_unique<MeshCache>()),
      textures(std::make_unique<TextureCache>()),
      meshPass(std::make_unique<MeshPass>()),
      sprites(std::make_unique<SpriteBatch>()),
      particles(std::make_unique<ParticlePass>()),
      trails(std::make_unique<TrailPass>()),
      post(std::make_unique<PostPass>()),
      ui(std::make_unique<UiPass>()),
      sceneTarget(std::make_unique<RenderTarget>("scene", TargetKind::SceneColor)),
      drawsOnProcessor(DrawsOnTheProcessor()) {
    CheckGl("setting up the renderer");
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::ReleaseUploadedPixels(AssetStore& store) {
    if (!textures->TakeReleasable()) return;
    for (Texture* t : store.All<Texture>())
        if (textures->Release(*t)) t->ReleasePixels();
}

void GlRenderer::UploadPaintings(AssetStore& store) {
    for (Texture* t : store.All<Texture>()) {
        if (!t->releaseAfterUpload || !t->HasPixels()) continue;
        textures->Get(t);
        if (textures->Release(*t)) t->ReleasePixels();
    }
}

void GlRenderer::ClearCaches() {
    meshes->Clear();
    textures->Clear();
    particles->Clear();
    trails->Clear();
    bounds.Clear();
    lastObservedFrame = -1;
}

void GlRenderer::Observe(const Scene& scene) {
    // A frame count that goes back, say from 120 to 3, means the scene restarted or another one
    // took the same address, so cached content may be out of date.
    if (&scene != lastScene || scene.time.frameCount < lastObservedFrame) {
        ClearCaches();
        lastScene = &scene;
    }
    // Rendering the same frame twice, as to the window and to an image, must not feed the trails
    // and particles twice.
    if (scene.time.frameCount == lastObservedFrame) return;
    lastObservedFrame = scene.time.frameCount;
    particles->Observe(scene);
    trails->Observe(scene);
}

void GlRenderer::Render(const Scene& scene, int width, int height, unsigned framebuffer) {
    Observe(scene);
    ClearGlErrors();
    width = std::max(1, width);
    height = std::max(1, height);
    const SceneView view =
        CollectSceneView(scene, static_cast<float>(width) / static_cast<float>(height), &bounds);
    meshPass->ResetCounters();

    if (framebuffer == 0 && windowEncodes < 0) windowEncodes = FramebufferEncodesSrgb(0) ? 1 : 0;
    const bool outputEncodes =
        framebuffer == 0 ? windowEncodes == 1 : FramebufferEncodesSrgb(framebuffer);
    // The view goes straight to the output, colours encoded by the shaders: a software
    // renderer is spared a full-screen target and the pass that copies it. Light still adds up
    // in linear space inside the shaders; only blending happens on encoded colours, as the
    // interface's does. Ambient occlusion then reads a copy of the output's depth and darkens
    // the output by blending; only where the driver cannot copy that depth does the view go
    // through an offscreen target and a composite.
    const bool direct = !view.occlusion || copiesDepth;
    if (view.camera) meshPass->DrawShadows(view, *meshes);
    // Otherwise a driver drawing on the processor prepares the view while its threads still
    // draw the shadow map: it competes with them for the cores (the frame takes 0.2 ms more),
    // and holds the memory of one more frame in flight (5 MB) from then on. A graphics card
    // would only stall here.
    if (drawsOnProcessor) glFinish();
    if (direct) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
    } else {
        sceneTarget->Resize(width, height);
        sceneTarget->Bind();
    }
    // The offscreen target stores display colours too, so both ways draw alike.
    const bool encode = direct ? !outputEncodes : true;
    const Vec4 clear = encode ? LinearToDisplay(view.background) : view.background;
    glDepthMask(GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    GLuint occlusion = 0;
    if (view.camera) {
        meshPass->DrawItems(view, view.opaque, false, encode, *meshes, *textures);
        // Occlusion darkens what the sky lights, so it is worked out before the blended
        // surfaces and sprites, which have no depth of their own.
        if (view.occlusion && direct) {
            CheckGl("drawing the view");
            if (!post->CopyDepth(framebuffer, width, height)) {
                // Once is enough to know: this frame and the next go the other way.
                copiesDepth = false;
                Render(scene, width, height, framebuffer);
                return;
            }
            occlusion =
                post->Occlusion(view, *view.occlusion, post->copiedDepth(), width, height, encode);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glViewport(0, 0, width, height);
        } else if (view.occlusion) {
            occlusion =
                post->Occlusion(view, *view.occlusion, sceneTarget->depth(), width, height, true);
            sceneTarget->Bind();
        }
        meshPass->DrawItems(view, view.transparent, true, encode, *meshes, *textures);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        sprites->SetEncode(encode);
        trails->Draw(view, *sprites);
        particles->Draw(view, *sprites);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        // The whole view is darkened, the blended surfaces and sprites with it.
        if (occlusion && direct) post->Darken(occlusion);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    if (!direct) post->Composite(*sceneTarget, occlusion, outputEncodes);
    // Trails under the finger lie on the screen, over the view and under the interface.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    sprites->SetEncode(!outputEncodes);
    trails->DrawScreen(width, height, *sprites);
    glDisable(GL_BLEND);
    ui->Draw(scene, width, height, *textures, outputEncodes);
    // The same at the frame's end, where the view without ambient occlusion (which waits for
    // its depth copy) would otherwise still be drawing as the next frame is prepared: 0.4 ms
    // and 2 MB.
    if (drawsOnProcessor) glFinish();
    CheckGl("drawing the frame");

    lastStats.drawCalls = meshPass->drawCalls();
    lastStats.triangles = meshPass->triangles();
    lastStats.uiQuads = ui->quadCount();
    lastStats.ambientOcclusion = occlusion != 0;
}

OffscreenImage::OffscreenImage(int width, int height)
    : target(std::make_unique<RenderTarget>("offscreen image", TargetKind::Display)) {
    target->Resize(width, height);
}

OffscreenImage::~OffscreenImage() = default;

int OffscreenImage::width() const {
    return target->width();
}
int OffscreenImage::height() const {
    return target->height();
}
unsigned OffscreenImage::framebuffer() const {
    return target->framebuffer();
}

// Leaves this image's framebuffer bound, so a caller that goes on drawing elsewhere must bind its
// own target.
std::vector<unsigned char> OffscreenImage::Read() const {
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer());
    return ReadPixels(target->width(), target->height());
}

}  // namespace engine::gl
