/*
 * Keeps each transform's local position, rotation and scale, and derives world values from them
 * lazily. A setter marks the transform and its descendants stale; the next read recomputes through
 * the parents and caches the result. World-space setters convert to the parent's space and go
 * through the local ones. The matrix and its inverse have flags of their own, so they are built
 * only when needed.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

void Transform::Invalidate() {
    // A stale transform has only stale descendants, so there is nothing further to do.
    if (stale) return;
    stale = true;
    matrixStale = true;
    // Advances once per change from fresh to stale: two setters with no read of this transform
    // between them move it by one.
    ++stamp;
    for (Transform* child : children) child->Invalidate();
}

void Transform::Refresh() const {
    if (!stale) return;
    if (parentTransform) {
        // Brings the parent's rotation and scale up to date as well, so the lines below can read
        // its fields directly.
        parentTransform->RefreshMatrix();
        worldPosition = Vec3(parentTransform->worldMatrix * Vec4(localPos, 1));
        worldRotation = parentTransform->worldRotation * localRot;
        worldScale = parentTransform->worldScale * localScl;
    } else {
        worldPosition = localPos;
        worldRotation = localRot;
        worldScale = localScl;
    }
    stale = false;
}

void Transform::RefreshMatrix() const {
    // Has to clear stale before the matrix is cached: with stale left set, a later Invalidate
    // would return early and the old matrix would be kept.
    Refresh();
    if (!matrixStale) return;
    // Scale applies first, then rotation, then translation: with scale 2 and position (5, 0, 0),
    // the point (1, 0, 0) goes to (7, 0, 0).
    const Mat4 local = glm::translate(Mat4(1), localPos) * glm::mat4_cast(localRot) *
                       glm::scale(Mat4(1), localScl);
    if (parentTransform) {
        parentTransform->RefreshMatrix();
        worldMatrix = parentTransform->worldMatrix * local;
    } else {
        worldMatrix = local;
    }
    matrixStale = false;
    inverseStale = true;
}

Vec3 Transform::position() const {
    Refresh();
    return worldPosition;
}

void Transform::SetPosition(const Vec3& p) {
    // Under an unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) is stored as local (2,
    // 0, 0).
    SetLocalPosition(parentTransform ? parentTransform->InverseTransformPoint(p) : p);
}

Quat Transform::rotation() const {
    Refresh();
    return worldRotation;
}

void Transform::SetRotation(const Quat& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(parentTransform ? glm::inverse(parentTransform->rotation()) * q : q);
}

Vec3 Transform::lossyScale() const {
    Refresh();
    return worldScale;
}

void Transform::SetLocalPosition(const Vec3& p) {
    // An unchanged value leaves the caches of the whole subtree valid.
    if (SameBits(p, localPos)) return;
    localPos = p;
    Invalidate();
}

void Transform::SetLocalRotation(const Quat& q) {
    if (SameBits(q, localRot)) return;
    localRot = q;
    Invalidate();
}

void Transform::SetLocalScale(const Vec3& s) {
    if (SameBits(s, localScl)) return;
    localScl = s;
    Invalidate();
}

void Transform::LookAt(const Transform& target, const Vec3& worldUp) {
    LookAt(target.position(), worldUp);
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& worldUp) {
    const Vec3 dir = worldPoint - position();
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(LookRotation(dir, worldUp));
}

void Transform::Rotate(const Vec3& eulerDegrees) {
    // Multiplying on the right turns about the transform's own axes.
    SetLocalRotation(localRot * EulerToQuat(eulerDegrees));
}

Mat4 Transform::localToWorldMatrix() const {
    RefreshMatrix();
    return worldMatrix;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    RefreshMatrix();
    return Vec3(worldMatrix * Vec4(local, 1));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    RefreshMatrix();
    if (inverseStale) {
        inverseWorldMatrix = glm::inverse(worldMatrix);
        inverseStale = false;
    }
    return Vec3(inverseWorldMatrix * Vec4(world, 1));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform || newParent == this) return;
    // Read while the old parent is still linked; afterwards these would give the pose under the
    // new one.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    if (parentTransform) {
        auto& siblings = parentTransform->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parentTransform = newParent;
    if (newParent) newParent->children.push_back(this);
    // Needed even when the pose is restored below, since those setters do nothing if the local
    // values come out the same. World scale is not restored.
    Invalidate();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    gameObject->HierarchyChanged();
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children) {
        if (child->gameObject->name != head) continue;
        if (slash == std::string_view::npos) return child;
        // A failed branch does not end the search: for "Arm/Hand" with two children named Arm, the
        // second is tried when the first has no Hand.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so a transform counts as a child of itself.
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == &other) return true;
    return false;
}

}  // namespace engine
