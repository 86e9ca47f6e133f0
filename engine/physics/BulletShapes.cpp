/*
 * Turns a collider's geometry and its object's scale into a Bullet shape, and gives the radius of
 * a sphere that fits inside it. Both take the scale's magnitude, so mirrored objects keep positive
 * sizes, and both apply the same minimum extent. The shape's centre offset is not used here:
 * shapes are built around their own origin.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace {

// Bullet misbehaves with degenerate shapes; a collider scaled to nothing keeps a sliver.
constexpr float kMinExtent = 1e-4f;

struct AxisDims {
    float radius;
    float halfLength;  // along the axis, caps included
};

// The larger of the two scales across the axis sets the radius, which keeps the cross-section
// round. For direction 1, radius 0.5, height 2 and scale (1, 3, 2), the radius is 0.5 * 2 = 1 and
// the half length 2 * 3 * 0.5 = 3.
AxisDims AxisDimensions(const ColliderShape& s, const Vec3& scale) {
    const Vec3 a = glm::abs(scale);
    const int axis = ShapeAxis(s.direction);
    const float along = a[axis];
    const float across = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
    const float radius = std::max(std::abs(s.radius) * across, kMinExtent);
    return {radius, std::max(std::abs(s.height) * along * 0.5f, kMinExtent)};
}

}  // namespace

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& s, const Vec3& scale) {
    const Vec3 a = glm::abs(scale);
    switch (s.kind) {
        case ShapeKind::Box: {
            const Vec3 half = glm::max(glm::abs(s.size) * a * 0.5f, Vec3(kMinExtent));
            return std::make_unique<btBoxShape>(ToBt(half));
        }
        case ShapeKind::Sphere: {
            const float r = std::abs(s.radius) * std::max({a.x, a.y, a.z});
            return std::make_unique<btSphereShape>(std::max(r, kMinExtent));
        }
        case ShapeKind::Capsule: {
            // Radius 1 and half length 3 leave a straight part of 6 - 2 = 4. A height below the
            // diameter gives 0, which makes the capsule a sphere.
            const AxisDims d = AxisDimensions(s, scale);
            // Bullet's height is the straight part between the caps.
            const float straight = std::max(2 * d.halfLength - 2 * d.radius, 0.0f);
            switch (ShapeAxis(s.direction)) {
                case 0:
                    return std::make_unique<btCapsuleShapeX>(d.radius, straight);
                case 2:
                    return std::make_unique<btCapsuleShapeZ>(d.radius, straight);
                default:
                    return std::make_unique<btCapsuleShape>(d.radius, straight);
            }
        }
        case ShapeKind::Cylinder: {
            const AxisDims d = AxisDimensions(s, scale);
            // Bullet takes a cylinder's half extents in x, y, z order, so the half length sits in
            // the slot of the chosen axis.
            switch (ShapeAxis(s.direction)) {
                case 0:
                    return std::make_unique<btCylinderShapeX>(
                        btVector3(d.halfLength, d.radius, d.radius));
                case 2:
                    return std::make_unique<btCylinderShapeZ>(
                        btVector3(d.radius, d.radius, d.halfLength));
                default:
                    return std::make_unique<btCylinderShape>(
                        btVector3(d.radius, d.halfLength, d.radius));
            }
        }
    }
    // Reached only by a kind outside the enum; the caller still gets a shape instead of null.
    return std::make_unique<btSphereShape>(kMinExtent);
}

float InscribedRadius(const ColliderShape& s, const Vec3& scale) {
    const Vec3 a = glm::abs(scale);
    switch (s.kind) {
        case ShapeKind::Box: {
            const Vec3 half = glm::abs(s.size) * a * 0.5f;
            return std::max(std::min({half.x, half.y, half.z}), kMinExtent);
        }
        case ShapeKind::Sphere:
            return std::max(std::abs(s.radius) * std::max({a.x, a.y, a.z}), kMinExtent);
        case ShapeKind::Capsule:
            // The half length needs no check, as a capsule is never shorter than its diameter.
            return AxisDimensions(s, scale).radius;
        case ShapeKind::Cylinder: {
            const AxisDims d = AxisDimensions(s, scale);
            // A flat disc is limited by its half length, a long rod by its radius.
            return std::min(d.radius, d.halfLength);
        }
    }
    return kMinExtent;
}

}  // namespace engine
