#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/render/gl/GlHandle.h"
#include "engine/render/gl/VertexLayout.h"

namespace engine {
class Mesh;
}

namespace engine::gl {

// A mesh in GL buffers: interleaved position, normal, uv and linear colour, and 32-bit indices.
struct GpuMesh {
    VertexArray vao;
    Buffer vertices;
    Buffer indices;
    GLsizei indexCount = 0;
    std::uint32_t revision = 0;
    // What the mesh looked like when uploaded: a mesh that now differs is not the one that
    // was uploaded (a new mesh at a freed one's address), whatever its revision says.
    std::uint64_t fingerprint = 0;
};

// A cheap summary of a mesh's size and a few of its vertices.
std::uint64_t Fingerprint(const Mesh& mesh);

// The GL copies of the scene's meshes, uploaded on first draw and again whenever the mesh's
// revision or fingerprint changes. Keyed by the mesh's address: Clear it when the scene that
// owns the meshes goes.
class MeshCache {
  public:
    // The mesh ready to draw, or nullptr for an empty or malformed mesh (which draws nothing).
    const GpuMesh* Get(const Mesh& mesh);
    void Clear() { meshes.clear(); }
    int size() const { return static_cast<int>(meshes.size()); }

  private:
    std::unordered_map<const Mesh*, GpuMesh> meshes;
};

// Binds the vertex layout of GpuMesh onto the currently bound vertex buffer.
void BindMeshLayout();

}  // namespace engine::gl
