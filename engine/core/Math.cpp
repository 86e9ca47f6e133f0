/*
 * Does the engine's rotation, interpolation and stepping arithmetic. Angles are degrees at the
 * interface and radians inside glm, and the interpolations pass t through Clamp first, so none
 * runs past its end points.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/euler_angles.hpp>

namespace engine {
namespace {
// std::fmod keeps the sign of its input, hence the shift: -90 stays -90 and then becomes 270.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Values a hair below 360 come from rounding and read better as 0.
    if (d >= 359.9999f) d = 0;
    return d;
}
}  // namespace

Quat EulerToQuat(const Vec3& e) {
    const Vec3 r = glm::radians(e);
    // q = yaw * pitch * roll: roll is applied first.
    return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
           glm::angleAxis(r.z, Vec3(0, 0, 1));
}

Vec3 QuatToEuler(const Quat& q) {
    float yaw = 0, pitch = 0, roll = 0;
    // mat4_cast expects a unit quaternion. The angles come out in yaw, pitch, roll order and are
    // returned as x, y, z.
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), yaw, pitch, roll);
    return Vec3(Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)),
                Wrap360(glm::degrees(roll)));
}

float Clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp(t, 0, 1);
}

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * Clamp(t, 0, 1);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    const Vec3 d = target - current;
    const float len = glm::length(d);
    // The zero test matters when maxDelta is negative, where the division below would otherwise be
    // by zero.
    if (len <= maxDelta || len == 0) return target;
    return current + d / len * maxDelta;
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return glm::slerp(a, b, Clamp(t, 0, 1));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // Looking along up leaves no sideways direction, so x stands in: for f = (0, 1, 0), r is (0,
    // 0, 1).
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(1, 0, 0), f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace engine
