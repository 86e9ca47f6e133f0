#pragma once
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// An RGBA colour with components from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// Rotation from Euler angles in degrees, applied roll about z, then pitch about x, then yaw
// about y (the world is left-handed, y up, +z forward).
Quat EulerToQuat(const Vec3& eulerDegrees);
// Euler angles in degrees (each in [0, 360)) of a rotation, in the same order.
Vec3 QuatToEuler(const Quat& rotation);

// Interpolates a to b by t clamped to [0, 1].
float Lerp(float a, float b, float t);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
// Steps current toward target by at most maxDelta.
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
// Spherical interpolation of rotations by t clamped to [0, 1].
Quat Slerp(const Quat& a, const Quat& b, float t);
// The rotation whose forward (+z) looks along forward with the given up.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
float Clamp(float v, float lo, float hi);

// Whether a and b hold the same bits. Unlike ==, 0 and -0 differ (they need not stay equal
// through later arithmetic) and a NaN matches itself: the test for "setting this changes
// nothing" that kept poses and synced values rely on.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
