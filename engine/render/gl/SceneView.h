#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {
class AmbientOcclusionEffect;
class Camera;
class Material;
class Mesh;
class Scene;
}  // namespace engine

namespace engine::gl {

// One mesh to draw this frame.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Mesh* shadowMesh = nullptr;  // what it casts its shadow with: the mesh or a stand-in
    const Material* material = nullptr;
    Mat4 model{1};
    bool castShadows = true;
    float distance = 0;  // from the camera, for sorting blended surfaces
    // A sphere around the mesh in the world, and whether it reaches into the camera's view.
    Vec3 centre{0, 0, 0};
    float radius = 0;
    bool inView = true;
};

// Each mesh's bounds, worked out once and again only when the mesh changes (its revision,
// its vertex count or its storage), instead of from every vertex in every frame.
class MeshBoundsCache {
  public:
    const MeshBounds& Of(const Mesh& mesh);
    void Clear() { cached.clear(); }

  private:
    struct Entry {
        std::uint32_t revision;
        std::size_t vertices;
        const void* data;
        MeshBounds bounds;
    };
    std::unordered_map<const Mesh*, Entry> cached;
};

// True when a sphere reaches inside the clip volume of a view-projection matrix.
bool SphereInClip(const Mat4& viewProjection, const Vec3& centre, float radius);
// True unless a sphere moved in a straight line from one point to another stays outside one
// side of the clip volume the whole way (so it may reach inside).
bool SweptSphereInClip(const Mat4& viewProjection, const Vec3& from, const Vec3& to, float radius);

// What one frame draws, gathered from the scene before any GL call: the main camera, the sun,
// the scene-wide lighting and every visible mesh, split into opaque and blended surfaces.
struct SceneView {
    const Camera* camera = nullptr;
    Mat4 view{1};
    Mat4 cameraToWorld{1};  // the inverse of view
    Mat4 projection{1};
    Mat4 viewProjection{1};
    Vec3 cameraPosition{0, 0, 0};
    Vec3 cameraForward{0, 0, 1};
    float fieldOfView = 60;
    float aspect = 16.0f / 9.0f;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    Vec4 background{0, 0, 0, 1};  // linear

    Vec3 sunDirection{0.3f, -0.8f, 0.5f};  // the way the light travels, unit length
    Vec3 sunColor{1, 1, 1};                // linear, times intensity
    bool sunShadows = true;
    Vec3 ambient{0.3f, 0.3f, 0.3f};  // linear, times intensity
    bool fog = false;
    Vec3 fogColor{0.5f, 0.5f, 0.5f};
    float fogStart = 0;
    float fogEnd = 300;

    // The camera's ambient-occlusion effect when it is on, else null.
    const AmbientOcclusionEffect* occlusion = nullptr;

    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;  // far to near
    // The lowest height reached by a lit surface in the view (one that may show a shadow);
    // above every height when there is none.
    float lowestLit = std::numeric_limits<float>::max();
};

// Gathers the frame from the scene's main camera, for an image of the given aspect; bounds
// come from the cache when one is given.
SceneView CollectSceneView(const Scene& scene, float aspect, MeshBoundsCache* bounds = nullptr);

}  // namespace engine::gl
