#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider;
class Rigidbody;
struct PhysicsState;

// The scene's rigid-body world, on Bullet. Colliders and rigid bodies join it when the scene
// registers them and leave it when they are destroyed; `scene.System<PhysicsWorld>()` reaches it.
//
// One FixedStep: bring the world up to date with the scene (membership, shapes, moved
// transforms), advance exactly one step, write the dynamic bodies' poses back to their
// transforms, then report what happened in that step:
//   - OnTriggerEnter / OnTriggerExit on the components of both the trigger's object and the
//     other collider's object (and its body's object), once per overlap;
//   - OnContact on the components of both objects when two solid colliders start touching.
// Everything is collected before the first callback runs, so callbacks may move, enable,
// disable or queue objects for destruction freely.
//
// A collider that is disabled, deactivated or switched between trigger and solid leaves its
// overlaps and contacts without an exit (the game counts trigger exits as runs, and a ball
// hidden inside a volume has not left it); when it is back, a fresh enter follows.
// `triggerExitOnDisable` reports an exit instead.
class PhysicsWorld : public SceneSystem {
  public:
    static constexpr float kNoLimit = 100000;  // cast length when none is given

    explicit PhysicsWorld(Scene& scene);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    Vec3 gravity() const { return gravityVector; }
    void SetGravity(const Vec3& g);

    bool triggerExitOnDisable = false;
    // Pairs of simple shapes that touched nothing at the last step and are now plainly apart
    // are not handed to Bullet's near phase, which would find nothing and keep nothing for them
    // (see NearPhase.h). Off hands every pair to Bullet, for comparison; the results are the same.
    bool passOverFarPairs = true;
    // The world's named layers, which its queries' masks are made from.
    LayerTable layers;

    void FixedStep(float dt) override;

    // Every collider that a sphere of `radius` touches when swept from `origin` along
    // `direction` for `maxDistance`, including those it already overlaps at the origin
    // (distance 0, listed first); the rest by distance. Each collider once.
    std::vector<RaycastHit> SphereCastAll(
        const Vec3& origin, float radius, const Vec3& direction, float maxDistance = kNoLimit,
        int layerMask = LayerMask::All,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // The nearest collider the ray meets; false (and `hit` untouched) when none.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kNoLimit,
                 int layerMask = LayerMask::All, RaycastHit* hit = nullptr,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // Every collider the ray meets, nearest first.
    std::vector<RaycastHit> RaycastAll(
        const Vec3& origin, const Vec3& direction, float maxDistance = kNoLimit,
        int layerMask = LayerMask::All,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // Every collider touching or inside the sphere.
    std::vector<Collider*> OverlapSphere(
        const Vec3& center, float radius, int layerMask = LayerMask::All,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

  private:
    friend class Collider;
    friend class Rigidbody;
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    Vec3 gravityVector{0, -9.81f, 0};
    std::unique_ptr<PhysicsState> state;
};

}  // namespace engine
