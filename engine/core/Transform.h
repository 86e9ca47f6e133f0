#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object, relative to its parent.
//
// The world pose is worked out from the parents on first use and kept until this transform or
// a parent changes, so reading it many times a frame (physics, figures, the game) costs little.
// Kept or not, it is computed the same way, so it is the same to the bit.
class Transform {
  public:
    explicit Transform(GameObject& owner) : gameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject;

    // World space.
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    void SetEulerAngles(const Vec3& e) { SetRotation(EulerToQuat(e)); }
    Vec3 lossyScale() const;

    // Parent space.
    Vec3 localPosition() const { return localPos; }
    void SetLocalPosition(const Vec3& p);
    Quat localRotation() const { return localRot; }
    void SetLocalRotation(const Quat& q);
    Vec3 localEulerAngles() const { return QuatToEuler(localRot); }
    void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(EulerToQuat(e)); }
    Vec3 localScale() const { return localScl; }
    void SetLocalScale(const Vec3& s);

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }

    // Turns so that forward points at the target's position.
    void LookAt(const Transform& target, const Vec3& worldUp = Vec3(0, 1, 0));
    void LookAt(const Vec3& worldPoint, const Vec3& worldUp = Vec3(0, 1, 0));
    void Translate(const Vec3& worldOffset) { SetPosition(position() + worldOffset); }
    void Rotate(const Vec3& eulerDegrees);

    Mat4 localToWorldMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }

    Transform* parent() const { return parentTransform; }
    // Re-parents; with worldPositionStays the world pose is kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const { return children.at(static_cast<size_t>(index)); }
    // The direct child of that name, or a path "a/b/c" of children; nullptr when absent.
    Transform* Find(std::string_view path) const;
    const std::vector<Transform*>& Children() const { return children; }
    bool IsChildOf(const Transform& other) const;

    // Changes whenever the world pose (or scale) of this transform may have changed since it
    // was last read: a reader that remembers it after reading the pose can tell whether it needs
    // to read again.
    std::uint64_t worldStamp() const { return stamp; }

  private:
    // The kept world pose of this transform and every descendant is out of date.
    void Invalidate();
    // Works out the world position, rotation and scale from the parent's when out of date.
    void Refresh() const;
    // Refresh, and the world matrix too; kept apart as most objects read for their pose never
    // have their own matrix asked for (only their children's poses and point transforms need it).
    void RefreshMatrix() const;

    Vec3 localPos{0, 0, 0};
    Quat localRot{1, 0, 0, 0};
    Vec3 localScl{1, 1, 1};
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;

    // The kept world pose. While this transform is stale so is every descendant, which lets an
    // invalidation stop at a child already stale.
    mutable Mat4 worldMatrix{1};
    mutable Mat4 inverseWorldMatrix{1};
    mutable Vec3 worldPosition{0, 0, 0};
    mutable Quat worldRotation{1, 0, 0, 0};
    mutable Vec3 worldScale{1, 1, 1};
    mutable bool stale = true;
    mutable bool matrixStale = true;
    mutable bool inverseStale = true;
    std::uint64_t stamp = 0;
};

}  // namespace engine
