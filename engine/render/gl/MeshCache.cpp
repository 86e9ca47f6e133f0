#include "engine/render/gl/MeshCache.h"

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

}  // namespace

void BindMeshLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
}

const GpuMesh* MeshCache::Get(const Mesh& mesh) {
    if (mesh.indices.empty() || !mesh.IsValid()) return nullptr;
    auto it = meshes.find(&mesh);
    if (it != meshes.end() && it->second.revision == mesh.revision) return &it->second;
    if (it == meshes.end()) {
        GpuMesh fresh;
        fresh.vao = MakeVertexArray();
        fresh.vertices = MakeBuffer();
        fresh.indices = MakeBuffer();
        it = meshes.emplace(&mesh, std::move(fresh)).first;
    }
    GpuMesh& gpu = it->second;
    const std::vector<Vertex> vertices = Interleave(mesh);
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
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    gpu.revision = mesh.revision;
    return &gpu;
}

}  // namespace engine::gl
