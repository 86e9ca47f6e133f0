/*
 * Derives a mesh's bounds and smooth normals from its arrays and checks that those arrays agree.
 * An empty mesh has a zero box.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

MeshBounds Mesh::bounds() const {
    if (positions.empty()) return {};
    MeshBounds b{positions.front(), positions.front()};
    for (const Vec3& p : positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0, 0, 0));
    // Checked after normals has been resized, so old normals of another length cannot fail the
    // check; past it, the indices can be used unchecked.
    if (!IsValid()) return;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = positions[indices[i]];
        const Vec3& b = positions[indices[i + 1]];
        const Vec3& c = positions[indices[i + 2]];
        // Clockwise front faces in a left-handed world: (b - a) x (c - a) points out.
        const Vec3 n = glm::cross(b - a, c - a);
        // The cross product is twice as long as the triangle's area, so the plain sum already
        // weights by area.
        for (size_t k = 0; k < 3; ++k) normals[indices[i + k]] += n;
    }
    for (Vec3& n : normals) {
        const float len = glm::length(n);
        // Vertices in no triangle, or only in flat ones, sum to zero and point up instead of
        // dividing by zero.
        n = len > 0 ? n / len : Vec3(0, 1, 0);
    }
    ++revision;
}

bool Mesh::IsValid() const {
    const size_t n = positions.size();
    auto fits = [n](size_t size) { return size == 0 || size == n; };
    if (!fits(normals.size()) || !fits(uvs.size()) || !fits(colors.size())) return false;
    if (indices.size() % 3 != 0) return false;
    return std::all_of(indices.begin(), indices.end(), [n](std::uint32_t i) { return i < n; });
}

}  // namespace engine
