#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl/SceneView.h"

namespace engine {
class AssetStore;
class Scene;
}  // namespace engine

namespace engine::gl {

class MeshCache;
class MeshPass;
class ParticlePass;
class PostPass;
class RenderTarget;
class SpriteBatch;
class TextureCache;
class TrailPass;
class UiPass;

// Counts of the last frame drawn.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int uiQuads = 0;
    bool ambientOcclusion = false;
};

// Draws a scene with OpenGL ES 3: the main camera's view of every active renderer, lit by the
// sun with its shadow map and the ambient light, the particles and trails, the camera's
// ambient-occlusion pass while its effect is enabled, and the user interface on top.
// The view is drawn straight to the output; ambient occlusion darkens it there from a copy of
// its depth, or, where the driver cannot copy that depth, through an offscreen target.
//
// Needs a current GL ES 3 context for its whole life. Construction compiles every program; a
// GL failure then or while drawing throws GlFailure with a message naming what failed.
// Draw after Scene::Step: the animators pose the figures at the end of the frame.
class GlRenderer {
  public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Draws the frame into the framebuffer (0: the window) of width x height pixels.
    void Render(const Scene& scene, int width, int height, unsigned framebuffer = 0);
    // Moves the renderer's own followers of the scene (particles, trail points) on to the
    // scene's current frame without drawing, for frames that are not shown. Render does it
    // too; a frame is observed once however often it is called.
    void Observe(const Scene& scene);
    // Draws a small scene of every kind of thing the renderer draws (lit, unlit, blended and
    // textured surfaces, shadows, particles, a trail, pictures and text, with and without
    // ambient occlusion) into the framebuffer, so that the driver has built its shaders for
    // them before the first frame that counts. A software driver builds them on first use,
    // which would otherwise stall that frame.
    void WarmUp(int width, int height, unsigned framebuffer = 0);
    // Frees the pixels of the store's textures marked releaseAfterUpload whose GL copy is
    // current; cheap when nothing new was uploaded. Call it after Render with the store of the
    // scene drawn, which then draws as before on less memory.
    void ReleaseUploadedPixels(AssetStore& store);
    // Uploads every texture of the store marked releaseAfterUpload that has pixels, freeing
    // each one's pixels as soon as its copy is made: before the first frame, so that the
    // paintings and their copies are never all held at once.
    void UploadPaintings(AssetStore& store);
    // Forgets every GL copy of the scene's meshes and textures, and every particle and trail,
    // except the copies of textures whose pixels were released: nothing could make those again.
    // Called by itself when it is handed another scene.
    void ClearCaches();

    const RenderStats& stats() const { return lastStats; }

  private:
    std::unique_ptr<MeshCache> meshes;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<MeshPass> meshPass;
    std::unique_ptr<SpriteBatch> sprites;
    std::unique_ptr<ParticlePass> particles;
    std::unique_ptr<TrailPass> trails;
    MeshBoundsCache bounds;
    std::unique_ptr<PostPass> post;
    std::unique_ptr<UiPass> ui;
    std::unique_ptr<RenderTarget> sceneTarget;
    const Scene* lastScene = nullptr;
    int lastObservedFrame = -1;
    // Whether the window's framebuffer encodes to sRGB by itself (known on first use).
    int windowEncodes = -1;
    // Whether the driver copies the output's depth for ambient occlusion (until it fails).
    bool copiesDepth = true;
    // Whether the driver draws on the processor: a frame then waits for its shadow map before
    // the view, and for itself at its end.
    bool drawsOnProcessor = false;
    RenderStats lastStats;
};

// An image drawn offscreen instead of in the window: screenshots and tests see exactly the
// pixels of the frame, whatever the window's size or visibility.
class OffscreenImage {
  public:
    OffscreenImage(int width, int height);
    ~OffscreenImage();
    OffscreenImage(const OffscreenImage&) = delete;
    OffscreenImage& operator=(const OffscreenImage&) = delete;

    int width() const;
    int height() const;
    // The framebuffer to hand to GlRenderer::Render.
    unsigned framebuffer() const;
    // The image's pixels as RGBA, top row first (as pictures are stored).
    std::vector<unsigned char> Read() const;

  private:
    std::unique_ptr<RenderTarget> target;
};

// Reads the bound framebuffer's pixels as RGBA, top row first (as pictures are stored).
std::vector<unsigned char> ReadPixels(int width, int height);
// Writes RGBA pixels, top row first, as a PNG file (a JPEG when the name ends in .jpg or
// .jpeg); false (and an error logged) on failure.
bool SavePng(const std::string& path, int width, int height,
             const std::vector<unsigned char>& rgba);

}  // namespace engine::gl
