#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace scene::look {

using engine::Color;
using engine::Mat4;
using engine::Vec2;
using engine::Vec3;

// A radius along the length of a turned shape: (radius, height).
using Profile = std::vector<Vec2>;

// Builds meshes from shapes, in the world's convention: triangles wound clockwise seen from
// their front, so (b - a) x (c - a) points out. Every shape takes an optional transform, so a
// part can be put together from several shapes in one mesh (one draw).
class MeshBuilder {
  public:
    // Vertex colour of the shapes added next (multiplies the material's colour).
    void SetColor(const Color& c) { color = c; }
    // Round shapes added next get this share of the segments and steps they ask for (at
    // least three round and one along): a simpler stand-in of the same shape, for a shadow,
    // which shows no more detail than its map's texels.
    void SetDetail(float share) { detail = share; }

    // A triangle with a flat normal; a, b, c wound so that (b - a) x (c - a) points out.
    void Triangle(const Vec3& a, const Vec3& b, const Vec3& c, Vec2 ua = {0, 0}, Vec2 ub = {0, 1},
                  Vec2 uc = {1, 1});
    // A flat quad p0 p1 p2 p3 going round its front face clockwise.
    void Quad(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, Vec2 uvMin = {0, 0},
              Vec2 uvMax = {1, 1});
    // An axis-aligned box of size around the origin, then the transform.
    void Box(const Vec3& size, const Mat4& m = Mat4(1));
    // A sphere (an ellipsoid through the transform's scale).
    void Sphere(float radius, int segments, int rings, const Mat4& m = Mat4(1));
    // A turned shape about the y axis through the profile's points, bottom to top (either
    // direction of y works); closed at the ends where the radius is 0, or with flat caps.
    // With inside, it faces the axis instead (the stands of a bowl, seen from the middle).
    void Lathe(const Profile& profile, int segments, const Mat4& m = Mat4(1), bool caps = true,
               float uRepeat = 1, bool inside = false);
    // A ring of tube about the y axis (a rope lying on the ground).
    void Torus(float ringRadius, float tubeRadius, int segments, int sides,
               const Mat4& m = Mat4(1));
    // A cylinder from y = 0 to y = height, optionally tapering.
    void Cylinder(float bottomRadius, float topRadius, float height, int segments,
                  const Mat4& m = Mat4(1), bool caps = true);
    // A capsule from y = 0 down to y = -length (the way limbs hang), radius r0 at the top and
    // r1 at the bottom, with rounded ends.
    void Limb(float length, float r0, float r1, int segments, const Mat4& m = Mat4(1));
    // A flat grid facing up over [-size/2, size/2] in x and z, uv tiled uvRepeat times.
    void Grid(Vec2 size, int cellsX, int cellsZ, Vec2 uvRepeat, const Mat4& m = Mat4(1));
    // A flat ring facing up between two radii, uv in world units over uvScale.
    void Annulus(float inner, float outer, int segments, float uvScale, const Mat4& m = Mat4(1));
    // Another mesh's triangles, through the transform.
    void Append(const engine::Mesh& other, const Mat4& m = Mat4(1));

    int vertexCount() const { return static_cast<int>(positions.size()); }
    // The mesh made so far.
    engine::Mesh Build(std::string name) const;

  private:
    std::uint32_t Vertex(const Vec3& p, const Vec3& n, Vec2 uv);
    // The detail's share of a count of segments or steps, no more than asked.
    int Share(int count, int least) const;

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    Color color{1, 1, 1, 1};
    float detail = 1;
};

// Transform helpers for building.
Mat4 Translate(const Vec3& t);
Mat4 Scale(const Vec3& s);
// Rotation from Euler degrees as the world applies them (roll z, pitch x, yaw y).
Mat4 Rotate(const Vec3& eulerDegrees);

// The triangles of a mesh whose centres pass the test, with the vertices they use (every
// vertex's attributes as they were), as a mesh of its own.
engine::Mesh TrianglesWhere(const engine::Mesh& all, const std::string& name,
                            const std::function<bool(Vec3)>& keep);

}  // namespace scene::look
