#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShaderProgram.h"

namespace engine::gl {

class MeshCache;
class TextureCache;
struct DrawItem;
struct SceneView;

// Draws the scene's meshes: into the sun's shadow map, then lit (or unlit) into the view.
class MeshPass {
  public:
    MeshPass();

    // Metres of the view, from the camera, that the shadow map covers.
    static constexpr float kShadowDistance = 45;
    static constexpr int kShadowMapSize = 1024;

    // Renders the shadow casters into the shadow map; afterwards lightViewProjection() maps
    // world points into it.
    void DrawShadows(const SceneView& view, MeshCache& meshes);
    // Draws the items into the bound target; blended ones with blending and no depth writes.
    // With encode, colours are written for the display (sRGB) rather than linear.
    void DrawItems(const SceneView& view, const std::vector<DrawItem>& items, bool blended,
                   bool encode, MeshCache& meshes, TextureCache& textures);

    const Mat4& lightViewProjection() const { return lightMatrix; }
    int drawCalls() const { return calls; }
    int triangles() const { return triangleCount; }
    void ResetCounters() { calls = triangleCount = 0; }

  private:
    // The lit program for a kind of surface, made on first use (the fogged ones only for a
    // scene with fog).
    ShaderProgram& Surface(bool lit, bool shadows, bool fog);

    std::array<std::unique_ptr<ShaderProgram>, 8> surfaces;
    ShaderProgram depth;
    RenderTarget shadowMap{"shadow map", TargetKind::ShadowDepth};
    Mat4 lightMatrix{1};
    bool shadowsDrawn = false;
    int calls = 0;
    int triangleCount = 0;
};

// Whether a caster's shadow may fall on a lit surface the camera sees, where the map is read
// up to reach around a point: false only when it cannot.
bool ShadowMayShow(const SceneView& view, const DrawItem& caster, float reach);

// The sun's view-projection that covers the camera's frustum up to distance metres, snapped
// to whole shadow-map texels so that shadows do not shimmer as the camera moves.
Mat4 FitSunToView(const SceneView& view, float distance, int mapSize);

}  // namespace engine::gl
