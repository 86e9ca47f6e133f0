/*
 * Keeps GL copies of meshes and refills them when a mesh changes. Get looks a mesh up by address
 * and compares its revision and fingerprint with those of the last upload; on a mismatch it
 * interleaves the attribute arrays and uploads them into the entry's buffers. Vertex, Interleave
 * and BindMeshLayout describe one memory format and must change together.
 */
#include "engine/render/gl/MeshCache.h"

#include <cstring>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gl/ColorSpace.h"
#include "engine/render/gl/GlError.h"

namespace engine::gl {
namespace {

struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

// A missing array is filled with a neutral value: normal up, uv zero, colour white. One that is
// present is indexed like positions, so it must be at least as long.
std::vector<Vertex> Interleave(const Mesh& mesh) {
    std::vector<Vertex> out(mesh.positions.size());
    for (size_t i = 0; i < out.size(); ++i) {
        Vertex& v = out[i];
        const Vec3& p = mesh.positions[i];
        const Vec3 n = mesh.normals.empty() ? Vec3(0, 1, 0) : mesh.normals[i];
        const Vec2 uv = mesh.uvs.empty() ? Vec2(0, 0) : mesh.uvs[i];
        const Vec4 c = mesh.colors.empty() ? Vec4(1) : ToLinear(mesh.colors[i]);
        v = Vertex{{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
    }
    return out;
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
    return h;
}

std::uint64_t Bits(float f) {
    std::uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

}  // namespace

std::uint64_t Fingerprint(const Mesh& mesh) {
    std::uint64_t h = Mix(mesh.positions.size(), mesh.indices.size());
    const size_t n = mesh.positions.size();
    // With 10 vertices this samples 0, 3, 5 and 9. With none, n - 1 wraps to the largest size_t
    // and the test below skips it. A change confined to other vertices shows only through the
    // revision.
    for (const size_t i : {size_t{0}, n / 3, n / 2, n - 1}) {
        if (i >= n) continue;
        const Vec3& p = mesh.positions[i];
        h = Mix(Mix(Mix(h, Bits(p.x)), Bits(p.y)), Bits(p.z));
    }
    if (!mesh.indices.empty()) h = Mix(h, mesh.indices[mesh.indices.size() / 2]);
    return h;
}

void BindMeshLayout() {
    BindLayout(sizeof(Vertex), {{kPosition, 3, offsetof(Vertex, position)},
                                {kNormal, 3, offsetof(Vertex, normal)},
                                {kUv, 2, offsetof(Vertex, uv)},
                                {kColor, 4, offsetof(Vertex, color)}});
}

const GpuMesh* MeshCache::Get(const Mesh& mesh) {
    if (mesh.indices.empty() || !mesh.IsValid()) return nullptr;
    auto it = meshes.find(&mesh);
    const std::uint64_t print = Fingerprint(mesh);
    if (it != meshes.end() && it->second.revision == mesh.revision &&
        it->second.fingerprint == print)
        return &it->second;
    if (it == meshes.end()) {
        GpuMesh fresh;
        fresh.vao = MakeVertexArray();
        fresh.vertices = MakeBuffer();
        fresh.indices = MakeBuffer();
        it = meshes.emplace(&mesh, std::move(fresh)).first;
    }
    GpuMesh& gpu = it->second;
    const std::vector<Vertex> vertices = Interleave(mesh);
    // The vertex array records the index buffer and each attribute's source buffer, so it is bound
    // first, and the vertex buffer before the layout is set.
    glBindVertexArray(gpu.vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    BindMeshLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    CheckGl("uploading the mesh '" + mesh.name + "'");
    // Recorded after the check: if that throws, the old revision and fingerprint stay, so the next
    // Get uploads again.
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    gpu.revision = mesh.revision;
    gpu.fingerprint = print;
    return &gpu;
}

}  // namespace engine::gl
