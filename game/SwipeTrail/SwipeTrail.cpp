/*
 * Each frame lays a plane through the trail, facing the main camera, and moves the trail to where
 * the pointer's ray meets it. In between, FollowFinger feeds a screen-space ribbon straight from
 * touch or mouse and remembers the camera's last pose to notice cuts. Without a main camera the
 * whole frame is skipped.
 */
#include "game/SwipeTrail/SwipeTrail.h"

#include <cmath>
#include <string>

#include "engine/core/FixedPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {
// Shorter forward vectors have no usable direction.
constexpr float kMinNormalLength = 0.00001f;
// Below this the ray and the plane count as parallel.
constexpr float kParallelTolerance = 1e-6f;

// "(normal:(x, y, z), distance:d)", one decimal each. Every frame writes it, so it is built
// without printf into a buffer kept from frame to frame.
void LogPlane(const Vec3& normal, float distance) {
    static thread_local std::string line;
    line.assign("(normal:(");
    AppendOneDecimal(line, normal.x);
    line += ", ";
    AppendOneDecimal(line, normal.y);
    line += ", ";
    AppendOneDecimal(line, normal.z);
    line += "), distance:";
    AppendOneDecimal(line, distance);
    line += ')';
    Log::Info(line);
}
}  // namespace

void SwipeTrail::OnFrame() {
    const Camera* camera = Camera::Main(scene());
    if (!camera) return;

    const Vec3 back = -camera->transform().forward();
    const float length = glm::length(back);
    // A zero normal makes along 0 as well, so the parallel test below ends the frame before
    // anything is divided by it.
    const Vec3 normal = length < kMinNormalLength ? Vec3(0) : back / length;
    const float distance = -glm::dot(normal, transform().position());
    LogPlane(normal, distance);

    // This comes before the ray test, whose early return would otherwise leave the ribbon without
    // this frame's finger.
    FollowFinger(*camera);

    const Ray ray = camera->ScreenPointToRay(input().mousePosition());
    const float along = glm::dot(ray.direction, normal);
    if (std::fabs(along) < kParallelTolerance) {
        rayDistance = 0;
        return;
    }
    // With the camera at the origin looking along +z and the trail at z = 5, normal is (0, 0, -1)
    // and distance is 5. A ray straight ahead has along = -1, which gives -(0 + 5) / -1 = 5.
    rayDistance = -(glm::dot(ray.origin, normal) + distance) / along;
    if (rayDistance > 0) {
        transform().SetPosition(ray.GetPoint(rayDistance));
        if (tr) tr->enabled = true;
    }
}

void SwipeTrail::FollowFinger(const Camera& camera) {
    const Vec3 position = camera.transform().position();
    const Vec3 forward = camera.transform().forward();
    const bool cut =
        seenCamera && (glm::distance(position, lastCameraPosition) > kCutDistance ||
                       glm::dot(forward, lastCameraForward) < std::cos(glm::radians(kCutDegrees)));
    seenCamera = true;
    lastCameraPosition = position;
    lastCameraForward = forward;

    auto* ribbon = dynamic_cast<TrailRenderer*>(tr);
    if (!ribbon || !ribbon->screenSpace) return;
    const Input& in = input();
    bool down = in.GetMouseButton(0);
    bool ended = in.GetMouseButtonUp(0);
    Vec2 finger = in.mousePosition();
    if (in.touchCount() > 0) {
        const Touch touch = in.GetTouch(0);
        finger = touch.position;
        ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        down = !ended;
    }
    // Here emitting still holds last frame's value, so a release that came without an up event
    // clears the ribbon too. Clearing before the new point is set keeps an old swipe from being
    // joined to it.
    if (cut || ended || (!down && ribbon->emitting)) ribbon->Clear();
    ribbon->screenPoint = finger;
    ribbon->emitting = down;
}

}  // namespace game
