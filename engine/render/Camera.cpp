/*
 * Finds the scene's main camera and converts between screen pixels, world points and OpenGL
 * matrices. The point conversions go through the camera's own frame, where +z is forward, and
 * share the vertical field of view and the aspect with the projection. Nothing is cached, so each
 * call follows the current transform and screen size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/PostEffect.h"

namespace engine {

Camera* Camera::Main(const Scene& scene) {
    // Asked every frame: a plain walk, no list made.
    for (const auto& go : scene.Objects()) {
        if (!go->CompareTag("MainCamera") || !go->activeInHierarchy()) continue;
        Camera* cam = go->GetComponent<Camera>();
        if (cam && cam->enabled) return cam;
    }
    return nullptr;
}

// At least 1, as is the height, so that aspect and the conversions never divide by zero.
int Camera::pixelWidth() const {
    return std::max(1, scene().input.screenWidth());
}
int Camera::pixelHeight() const {
    return std::max(1, scene().input.screenHeight());
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float ndcX = screen.x / pixelWidth() * 2 - 1;
    const float ndcY = screen.y / pixelHeight() * 2 - 1;
    // Half the view's height at distance z is z * tanHalf: with a 60 degree field of view and z =
    // 10, the top edge (ndcY = 1) lies about 5.77 above the centre.
    const Vec3 local(ndcX * screen.z * tanHalf * aspect(), ndcY * screen.z * tanHalf, screen.z);
    return transform().position() + transform().rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // A point level with the camera has no screen position; keep the numbers finite.
    const float z = std::fabs(local.z) < 1e-6f ? 1e-6f : local.z;
    const float ndcX = local.x / (z * tanHalf * aspect());
    const float ndcY = local.y / (z * tanHalf);
    // z is the true distance, not the clamped one, and is negative for a point behind the camera.
    return Vec3((ndcX + 1) * 0.5f * pixelWidth(), (ndcY + 1) * 0.5f * pixelHeight(), local.z);
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    // Needs a near plane other than 0, or the point falls on the camera and leaves no direction to
    // normalise.
    const Vec3 nearPoint = ScreenToWorldPoint(Vec3(screen, nearClipPlane));
    return Ray{nearPoint, glm::normalize(nearPoint - transform().position())};
}

Mat4 Camera::worldToCameraMatrix() const {
    const Mat4 cameraToWorld =
        glm::translate(Mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    // The mirror comes after the move into camera space: a point 5 units ahead has z = 5 there and
    // -5 for OpenGL. The transform's scale plays no part.
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

Mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

std::vector<PostEffect*> Camera::PostEffects() const {
    std::vector<PostEffect*> out;
    for (const auto& c : gameObject().Components())
        if (auto* effect = dynamic_cast<PostEffect*>(c.get())) out.push_back(effect);
    return out;
}

}  // namespace engine
