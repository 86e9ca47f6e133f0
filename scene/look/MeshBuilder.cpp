/*
 * Turns simple shapes into triangle meshes. Shapes append to parallel position, normal, uv and
 * colour arrays and to one index list, so a builder gathers several shapes until Build copies them
 * out. Sphere, Cylinder and Limb just prepare a profile and hand it to Lathe; the others lay out
 * their own faces. A shape that writes a block of vertices first notes the current vertex count as
 * its base and indexes from there. Colour and detail are read while a shape is added, so they must
 * be set before it. A separate function cuts chosen triangles out of a finished mesh.
 */
#include "scene/look/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <unordered_map>

namespace scene::look {
namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// The 1 in w lets the translation act on the point. The result's w is dropped without a divide, so
// m has to be affine.
Vec3 Point(const Mat4& m, const Vec3& p) {
    return Vec3(m * engine::Vec4(p, 1));
}
// The unit vector along v; straight up for none at all (a face of no area).
Vec3 UnitOrUp(const Vec3& v) {
    const float len = glm::length(v);
    return len > 0 ? v / len : Vec3(0, 1, 0);
}
// A scale in the transform changes a normal's length, so it is made unit again here.
Vec3 Direction(const glm::mat3& normalMatrix, const Vec3& n) {
    return UnitOrUp(normalMatrix * n);
}
// The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1) the
// normal (1, 1, 0) becomes (0.5, 1, 0), where the plain matrix would give (2, 1, 0). Taking the
// 3x3 part drops the translation. A scale of 0 on an axis has no inverse, so each axis needs a
// scale other than 0.
glm::mat3 NormalMatrix(const Mat4& m) {
    return glm::transpose(glm::inverse(glm::mat3(m)));
}
}  // namespace

Mat4 Translate(const Vec3& t) {
    return glm::translate(Mat4(1), t);
}
Mat4 Scale(const Vec3& s) {
    return glm::scale(Mat4(1), s);
}
Mat4 Rotate(const Vec3& e) {
    return glm::mat4_cast(engine::EulerToQuat(e));
}

// Pushes to all four arrays together, so that one index addresses all of a vertex's attributes.
// The index returned is the new vertex's place.
std::uint32_t MeshBuilder::Vertex(const Vec3& p, const Vec3& n, Vec2 uv) {
    positions.push_back(p);
    normals.push_back(n);
    uvs.push_back(uv);
    colors.push_back(color);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

// The three vertices are new and share the face's normal, so neighbouring triangles meet in a hard
// edge. There is no transform: the corners must already be in their final place.
void MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c, Vec2 ua, Vec2 ub, Vec2 uc) {
    const Vec3 n = UnitOrUp(glm::cross(b - a, c - a));
    indices.push_back(Vertex(a, n, ua));
    indices.push_back(Vertex(b, n, ub));
    indices.push_back(Vertex(c, n, uc));
}

void MeshBuilder::Quad(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, Vec2 uvMin,
                       Vec2 uvMax) {
    // The normal comes from the first three corners, so p3 has to lie in their plane for the
    // shading to fit the whole quad.
    const Vec3 n = UnitOrUp(glm::cross(p1 - p0, p2 - p0));
    // From p0 to p1 the texture runs along v, from p1 to p2 along u.
    const std::uint32_t i0 = Vertex(p0, n, {uvMin.x, uvMin.y});
    const std::uint32_t i1 = Vertex(p1, n, {uvMin.x, uvMax.y});
    const std::uint32_t i2 = Vertex(p2, n, {uvMax.x, uvMax.y});
    const std::uint32_t i3 = Vertex(p3, n, {uvMax.x, uvMin.y});
    // Split along the diagonal p0 to p2; both halves keep the turning direction of the corners.
    indices.insert(indices.end(), {i0, i1, i2, i0, i2, i3});
}

void MeshBuilder::Box(const Vec3& size, const Mat4& m) {
    const Vec3 h = size * 0.5f;
    // Takes corner signs: for size (2, 4, 6), P(1, 1, -1) is (1, 2, -3) before the transform.
    // Since the corners are moved before Quad takes its cross product, the normals need no normal
    // matrix.
    auto P = [&](float x, float y, float z) { return Point(m, Vec3(x * h.x, y * h.y, z * h.z)); };
    // Each face listed clockwise as seen from outside.
    Quad(P(-1, 1, -1), P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1));      // top
    Quad(P(-1, -1, 1), P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1));  // bottom
    Quad(P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1), P(1, -1, -1));  // back (-z)
    Quad(P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1), P(-1, -1, 1));      // front (+z)
    Quad(P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1), P(-1, -1, -1));  // left (-x)
    Quad(P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), P(1, -1, 1));      // right (+x)
}

void MeshBuilder::Sphere(float radius, int segments, int rings, const Mat4& m) {
    // Only the rings are shared out here. Lathe does the same for the segments, and doing it here
    // too would apply the detail twice. At full detail rings passes unchanged and must be at least
    // 1, as it divides below.
    rings = Share(rings, 2);
    Profile profile;
    // Half a circle from the bottom pole to the top: 4 rings give the angles -90, -45, 0, 45 and
    // 90 degrees.
    for (int r = 0; r <= rings; ++r) {
        const float a = std::numbers::pi_v<float> * (static_cast<float>(r) / rings) -
                        std::numbers::pi_v<float> / 2;
        profile.push_back(Vec2(std::cos(a) * radius, std::sin(a) * radius));
    }
    // The cosine of a rounded quarter turn is not exactly 0, and Lathe finds poles by comparing
    // with exactly 0.
    profile.front().x = 0;
    profile.back().x = 0;
    Lathe(profile, segments, m, false);
}

// At detail 0.25 a count of 24 becomes 6; at 0.05 it rounds to 1 and is lifted to a least of 3.
// The count asked for is still the upper limit, so 2 with a least of 3 stays 2.
int MeshBuilder::Share(int count, int least) const {
    if (detail >= 1) return count;
    return std::min(count, std::max(least, static_cast<int>(std::lround(count * detail))));
}

void MeshBuilder::Lathe(const Profile& profile, int segments, const Mat4& m, bool caps,
                        float uRepeat, bool inside) {
    segments = Share(segments, 3);
    // One point spans no surface and two segments enclose no volume; the builder is then left as
    // it was.
    if (profile.size() < 2 || segments < 3) return;
    const glm::mat3 nm = NormalMatrix(m);
    // Only the two ends are compared, so the overall direction holds for the whole profile even if
    // it dips in between. Level ends count as upward.
    const bool upward = profile.back().y >= profile.front().y;
    // Smooth normals along the profile: perpendicular to the neighbouring slope.
    std::vector<Vec2> slopeNormals(profile.size());
    // The slope at a point runs from the point before to the point after; at the ends the clamped
    // index leaves a one-sided slope. A slope straight up, (0, 1), gives the normal (1, 0), away
    // from the axis.
    for (size_t i = 0; i < profile.size(); ++i) {
        const Vec2 a = profile[i == 0 ? 0 : i - 1];
        const Vec2 b = profile[std::min(profile.size() - 1, i + 1)];
        Vec2 t = b - a;
        // Without this turn a downward profile would get normals pointing at the axis.
        if (!upward) t = -t;
        Vec2 n(t.y, -t.x);
        if (inside) n = -n;
        const float len = glm::length(n);
        slopeNormals[i] = len > 0 ? n / len : Vec2(1, 0);
    }
    // v follows the distance along the profile, not the height, so the texture is not stretched on
    // flat parts: (1, 0), (1, 3), (0, 3) get v = 0, 0.75 and 1.
    float total = 0;
    std::vector<float> along(profile.size(), 0);
    for (size_t i = 1; i < profile.size(); ++i) {
        total += glm::distance(profile[i], profile[i - 1]);
        along[i] = total;
    }
    const auto base = static_cast<std::uint32_t>(positions.size());
    // The first and last vertex of a ring share a place but not a u (0 and uRepeat). With a single
    // vertex there, the last segment would run the whole texture backwards.
    const auto ringSize = static_cast<std::uint32_t>(segments + 1);
    for (size_t i = 0; i < profile.size(); ++i) {
        for (int s = 0; s <= segments; ++s) {
            const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(a), sn = std::sin(a);
            const Vec3 p(profile[i].x * c, profile[i].y, profile[i].x * sn);
            const Vec3 n(slopeNormals[i].x * c, slopeNormals[i].y, slopeNormals[i].x * sn);
            Vertex(Point(m, p), Direction(nm, n),
                   Vec2(uRepeat * static_cast<float>(s) / static_cast<float>(segments),
                        total > 0 ? along[i] / total : 0));
        }
    }
    // Going round with increasing angle from +x towards +z, an upward profile's quads are
    // clockwise seen from outside when taken (i, s), (i + 1, s), (i + 1, s + 1); turned over
    // where the shape faces the axis or the profile runs downwards.
    auto add = [&](std::uint32_t p, std::uint32_t q, std::uint32_t r) {
        // A downward profile that also faces the axis is turned over twice, so it keeps the order
        // as given.
        if (upward != inside)
            indices.insert(indices.end(), {p, q, r});
        else
            indices.insert(indices.end(), {p, r, q});
    };
    // A ring of radius 0 is a single point (a pole): of each quad that touches it, one
    // triangle has no area. It would draw nothing, and every triangle costs a software
    // renderer its set-up, so it is left out.
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const bool lowPole = profile[i].x == 0, highPole = profile[i + 1].x == 0;
        for (int s = 0; s < segments; ++s) {
            // With 8 segments a ring has 9 vertices, so i = 1, s = 2 is base + 11, and the vertex
            // beside it on the next ring is base + 20.
            const std::uint32_t a = base + static_cast<std::uint32_t>(i) * ringSize + s;
            const std::uint32_t b = a + ringSize;
            if (!highPole) add(a, b, b + 1);
            if (!lowPole) add(a, b + 1, a + 1);
        }
    }
    if (!caps) return;
    // Caps get vertices of their own, since their flat normal differs from the side's at the same
    // rim. Here top means the profile's last point, which is the lower end when the profile runs
    // downwards.
    for (const bool top : {false, true}) {
        const Vec2 end = top ? profile.back() : profile.front();
        // An end that closes in a point has no hole to cover.
        if (end.x <= 1e-5f) continue;
        // The cap faces away from the shape: up at the high end, down at the low end.
        const bool facesUp = top == upward;
        const Vec3 n = Direction(nm, Vec3(0, facesUp ? 1.0f : -1.0f, 0));
        // The centre takes the middle of the texture and the rim a circle of radius 0.5 around it,
        // so a cap shows a round cut of the picture.
        const std::uint32_t centre = Vertex(Point(m, Vec3(0, end.y, 0)), n, {0.5f, 0.5f});
        const auto first = static_cast<std::uint32_t>(positions.size());
        for (int s = 0; s <= segments; ++s) {
            const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
            Vertex(Point(m, Vec3(end.x * std::cos(a), end.y, end.x * std::sin(a))), n,
                   Vec2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)));
        }
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a = first + s, b = first + s + 1;
            // Growing angle runs anticlockwise seen from above, so a cap facing up takes the later
            // rim vertex first.
            if (facesUp)
                indices.insert(indices.end(), {centre, b, a});
            else
                indices.insert(indices.end(), {centre, a, b});
        }
    }
}

void MeshBuilder::Torus(float ringRadius, float tubeRadius, int segments, int sides,
                        const Mat4& m) {
    segments = Share(segments, 3);
    sides = Share(sides, 3);
    const glm::mat3 nm = NormalMatrix(m);
    const auto base = static_cast<std::uint32_t>(positions.size());
    for (int s = 0; s <= segments; ++s) {
        const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
        const Vec3 out(std::cos(a), 0, std::sin(a));
        for (int k = 0; k <= sides; ++k) {
            const float b = kTau * static_cast<float>(k) / static_cast<float>(sides);
            // Both parts are perpendicular and the sum has length 1, so n serves as the normal and
            // as the step from the tube's middle to its surface.
            const Vec3 n = out * std::cos(b) + Vec3(0, std::sin(b), 0);
            // u grows by 1 for each segment, so the texture repeats once per segment and a lower
            // detail repeats it fewer times; v goes once round the tube.
            Vertex(Point(m, out * ringRadius + n * tubeRadius), Direction(nm, n),
                   Vec2(static_cast<float>(s), static_cast<float>(k) / static_cast<float>(sides)));
        }
    }
    const auto row = static_cast<std::uint32_t>(sides + 1);
    for (int s = 0; s < segments; ++s) {
        for (int k = 0; k < sides; ++k) {
            const std::uint32_t a = base + static_cast<std::uint32_t>(s) * row + k;
            const std::uint32_t b = a + row;
            // Round the tube with growing b (out, then up) and along the ring with growing a:
            // (a, a + 1, b + 1) turns clockwise seen from outside the tube.
            indices.insert(indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    }
}

void MeshBuilder::Cylinder(float r0, float r1, float height, int segments, const Mat4& m,
                           bool caps) {
    // A radius of 0 at one end makes a cone: Lathe leaves out that cap and the empty triangles at
    // the tip. With a taper the normals tilt along with the side.
    Lathe({Vec2(r0, 0), Vec2(r1, height)}, segments, m, caps);
}

void MeshBuilder::Limb(float length, float r0, float r1, int segments, const Mat4& m) {
    Profile p;
    // Steps for each rounded end: 4 at full detail, 2 at half, and at least 1.
    const int capSteps = Share(4, 1);
    // Bottom cap, then the shaft, then the top cap, all going up from -length - r1 to r0.
    for (int i = 0; i <= capSteps; ++i) {
        const float a = -std::numbers::pi_v<float> / 2 +
                        std::numbers::pi_v<float> / 2 * static_cast<float>(i) / capSteps;
        p.push_back(Vec2(std::cos(a) * r1, -length + std::sin(a) * r1));
    }
    // This cap starts at (r0, 0) and the one below ended at (r1, -length); the band Lathe draws
    // between these two points is the shaft. Length 1 with r0 = 0.2 and r1 = 0.1 reaches from -1.1
    // to 0.2.
    for (int i = 0; i <= capSteps; ++i) {
        const float a = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / capSteps;
        p.push_back(Vec2(std::cos(a) * r0, std::sin(a) * r0));
    }
    // Exact zeros again, so that Lathe treats both tips as poles.
    p.front().x = 0;
    p.back().x = 0;
    Lathe(p, segments, m, false);
}

// The detail does not thin out a grid. Both cell counts must be at least 1, since they divide
// below. The size's y is the extent in z.
void MeshBuilder::Grid(Vec2 size, int cellsX, int cellsZ, Vec2 uvRepeat, const Mat4& m) {
    const glm::mat3 nm = NormalMatrix(m);
    const Vec3 n = Direction(nm, Vec3(0, 1, 0));
    const auto base = static_cast<std::uint32_t>(positions.size());
    for (int z = 0; z <= cellsZ; ++z) {
        for (int x = 0; x <= cellsX; ++x) {
            const float fx = static_cast<float>(x) / cellsX, fz = static_cast<float>(z) / cellsZ;
            Vertex(Point(m, Vec3((fx - 0.5f) * size.x, 0, (fz - 0.5f) * size.y)), n,
                   Vec2(fx * uvRepeat.x, fz * uvRepeat.y));
        }
    }
    const auto row = static_cast<std::uint32_t>(cellsX + 1);
    for (int z = 0; z < cellsZ; ++z) {
        for (int x = 0; x < cellsX; ++x) {
            const std::uint32_t a = base + static_cast<std::uint32_t>(z) * row + x;
            const std::uint32_t b = a + row;
            // (a -> b) is +z, (a -> a+1) is +x: +z then +x turns clockwise seen from above.
            indices.insert(indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }
}

void MeshBuilder::Annulus(float inner, float outer, int segments, float uvScale, const Mat4& m) {
    segments = Share(segments, 3);
    const glm::mat3 nm = NormalMatrix(m);
    const Vec3 n = Direction(nm, Vec3(0, 1, 0));
    const auto base = static_cast<std::uint32_t>(positions.size());
    for (int s = 0; s <= segments; ++s) {
        const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
        // Inner goes first, so even offsets from base are inner vertices and odd ones outer; the
        // indices below count on it.
        for (const float r : {inner, outer}) {
            const Vec3 p(r * std::cos(a), 0, r * std::sin(a));
            // uv comes from the place before the transform: (6, 0, 3) with uvScale 3 gives (2, 1).
            // uvScale must not be 0.
            Vertex(Point(m, p), n, Vec2(p.x, p.z) / uvScale);
        }
    }
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t i0 = base + static_cast<std::uint32_t>(s) * 2;  // inner
        const std::uint32_t o0 = i0 + 1, i1 = i0 + 2, o1 = i0 + 3;
        // Angle grows from +x towards +z; seen from above that runs anticlockwise in a
        // left-handed view, so inner -> next inner -> next outer is clockwise.
        indices.insert(indices.end(), {i0, i1, o1, i0, o1, o0});
    }
}

// Attributes the other mesh lacks are filled in, so the arrays stay equally long: normals point
// up, uvs are 0 and colours take the current one. Colours it does have are kept and not tinted.
// The index order is copied as it is, so the transform must not mirror, or the faces would turn
// inside out.
void MeshBuilder::Append(const engine::Mesh& other, const Mat4& m) {
    const glm::mat3 nm = NormalMatrix(m);
    const auto base = static_cast<std::uint32_t>(positions.size());
    for (size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(Point(m, other.positions[i]));
        normals.push_back(other.normals.empty() ? Vec3(0, 1, 0) : Direction(nm, other.normals[i]));
        uvs.push_back(other.uvs.empty() ? Vec2(0) : other.uvs[i]);
        colors.push_back(other.colors.empty() ? color : other.colors[i]);
    }
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

// Copies the arrays, so the builder can go on growing and be built again.
engine::Mesh MeshBuilder::Build(std::string name) const {
    engine::Mesh mesh(std::move(name));
    mesh.positions = positions;
    mesh.normals = normals;
    mesh.uvs = uvs;
    mesh.colors = colors;
    mesh.indices = indices;
    return mesh;
}

engine::Mesh TrianglesWhere(const engine::Mesh& all, const std::string& name,
                            const std::function<bool(Vec3)>& keep) {
    engine::Mesh part(name);
    // From a vertex's index in the whole mesh to its index in the part. Numbers are given in order
    // of first use: triangles (5, 8, 9) and (9, 8, 12) become (0, 1, 2) and (2, 1, 3), and shared
    // vertices stay shared.
    std::unordered_map<std::uint32_t, std::uint32_t> kept;
    auto use = [&](std::uint32_t i) {
        const auto [it, fresh] = kept.try_emplace(i, static_cast<std::uint32_t>(kept.size()));
        if (fresh) {
            part.positions.push_back(all.positions[i]);
            // An attribute the whole mesh lacks stays empty in the part as well.
            if (!all.normals.empty()) part.normals.push_back(all.normals[i]);
            if (!all.uvs.empty()) part.uvs.push_back(all.uvs[i]);
            if (!all.colors.empty()) part.colors.push_back(all.colors[i]);
        }
        return it->second;
    };
    for (size_t t = 0; t + 2 < all.indices.size(); t += 3) {
        const Vec3 c = (all.positions[all.indices[t]] + all.positions[all.indices[t + 1]] +
                        all.positions[all.indices[t + 2]]) /
                       3.0f;
        // The centre decides for the whole triangle, so one lying across a border is not cut. Two
        // opposite tests therefore split a mesh with no triangle lost or doubled.
        if (!keep(c)) continue;
        for (int k = 0; k < 3; ++k) part.indices.push_back(use(all.indices[t + k]));
    }
    return part;
}

}  // namespace scene::look
