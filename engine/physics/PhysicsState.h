#pragma once
// The physics world's private state; included only by the physics sources.
#include <vector>

#include "engine/physics/NearPhase.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

class PhysicsWorld;

// Two colliders, the lower address first, so a pair has one spelling.
struct ColliderPair {
    Collider* a;
    Collider* b;
    auto operator<=>(const ColliderPair&) const = default;
};
inline ColliderPair MakePair(Collider* x, Collider* y) {
    return std::less<Collider*>()(x, y) ? ColliderPair{x, y} : ColliderPair{y, x};
}

// Bullet's world with speculative contacts switched off. They stop a fast body dead at the
// surface (no bounce) before it is ever seen touching, which would cost the ball both its
// bounce and its contact report; the swept-sphere clamp still keeps it from tunnelling, and
// the ordinary contact of the next step then bounces it and is reported.
class SceneDynamicsWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  protected:
    void createPredictiveContacts(btScalar) override {}
};

// Events found in one step, delivered after the step.
struct TriggerEvent {
    ColliderPair pair;
    bool enter;
};
struct ContactEvent {
    ColliderPair pair;
    std::vector<ContactPoint> pointsForA;  // normals point from b toward a
    Vec3 velocityA;                        // at the start of the step
    Vec3 velocityB;
};

struct PhysicsState {
    explicit PhysicsState(PhysicsWorld& owner);
    PhysicsState(const PhysicsState&) = delete;
    PhysicsState& operator=(const PhysicsState&) = delete;
    ~PhysicsState();

    // Brings Bullet up to date with the scene; cheap when nothing changed.
    void Sync();
    void StepAndReport(float dt);

    // Lifecycle of the components.
    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& r);
    void Remove(Rigidbody& r);
    void ApplyGravity(const Vec3& g);

    PhysicsWorld& owner;
    // Bullet's default pools hold 4096 contact manifolds and pair algorithms (about 4 MB) up
    // front. A scene here touches a few dozen pairs at most; past the pool Bullet allocates
    // each one on its own, so only memory changes, never a result.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    NearPhaseDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SceneDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    bool attachmentsChanged = false;

    // Pairs touching (solid) or overlapping (trigger) after the last step, sorted.
    std::vector<ColliderPair> contacts;
    std::vector<ColliderPair> overlaps;
    // Overlaps ended by a collider leaving the world, reported at the next step when asked.
    std::vector<ColliderPair> pendingExits;
    // Static objects woken for one step because they were added or moved.
    std::vector<btCollisionObject*> woken;

  private:
    void ResolveAttachments();
    // True when a sync of the collider would find nothing to do.
    bool Unchanged(const Collider& c) const;
    // Brings a collider that is not Unchanged up to date.
    void SyncCollider(Collider& c);
    void SyncStandalone(Collider& c, const ColliderShape& shape, const Vec3& scale);
    void SyncBody(Rigidbody& r);
    void Rebuild(Rigidbody& r);
    void ApplySettings(Rigidbody& r);
    void TakeOutOfWorld(Rigidbody& r);
    void BreakCompound(Rigidbody& r);
    void RemoveObject(ColliderBody& cb);
    void Wake(btCollisionObject& object);
    void DropPairs(Collider& c, bool reportExits);
    void WriteBack();
    void Collect();
    // True when the step's touching pairs are those of the last step, in the same order, with
    // none newly touching and the kept pairs not edited since: nothing begins or ends.
    bool SameAsLastStep() const;
    void RememberSeen();
    void Dispatch();

    // Scratch reused from step to step.
    struct Seen {
        ColliderPair pair;
        bool trigger;
        float minDistance;
        const btPersistentManifold* manifold;
    };
    std::vector<Seen> seen;
    // The last step's seen pairs, and whether each was kept as overlapping or touching.
    struct Kept {
        ColliderPair pair;
        bool trigger;
        bool member;
    };
    std::vector<Kept> lastSeen;
    // contacts or overlaps changed outside Collect since lastSeen was taken.
    bool pairsEdited = true;
    std::vector<ColliderPair> nextContacts;
    std::vector<ColliderPair> nextOverlaps;
    std::vector<TriggerEvent> triggerEvents;
    std::vector<ContactEvent> contactEvents;
};

}  // namespace engine
