#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Two surfaces meet with the average of their friction and of their bounciness, so a bouncy
// ball bounces off any ground.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene&) : state(std::make_unique<PhysicsState>(*this)) {
    // These two callbacks are globals in Bullet, shared by every world in the process, not
    // settings of this one.
    gCalculateCombinedFrictionCallback = AverageFriction;
    gCalculateCombinedRestitutionCallback = AverageRestitution;
    state->ApplyGravity(gravityVector);
}

// Defined here because unique_ptr needs the complete PhysicsState to destroy it, and the header
// only declares that type.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(const Vec3& g) {
    gravityVector = g;
    state->ApplyGravity(g);
}

// Sync must come first, so that the step runs on the scene's current poses, shapes and settings.
void PhysicsWorld::FixedStep(float dt) {
    state->Sync();
    state->StepAndReport(dt);
}

void PhysicsWorld::Add(Collider& collider) {
    state->Add(collider);
}
void PhysicsWorld::Remove(Collider& collider) {
    state->Remove(collider);
}
void PhysicsWorld::Add(Rigidbody& body) {
    state->Add(body);
}
void PhysicsWorld::Remove(Rigidbody& body) {
    state->Remove(body);
}

PhysicsState::PhysicsState(PhysicsWorld& w) : owner(w) {
    // Static colliders refresh their boxes themselves when they move (see SyncStandalone).
    world.setForceUpdateAllAabbs(false);
}

PhysicsState::~PhysicsState() {
    // Normally every component has gone already; whatever is left must not call back in.
    for (Collider* c : colliders) {
        RemoveObject(*c->body);
        c->world = nullptr;
    }
    for (Rigidbody* r : bodies) {
        TakeOutOfWorld(*r);
        // With world null, the Rigidbody's destructor skips its call to Remove on a world that no
        // longer exists.
        r->world = nullptr;
    }
}

// Nothing is created in Bullet yet; the next Sync finds the owner and builds what is needed.
void PhysicsState::Add(Collider& c) {
    colliders.push_back(&c);
    attachmentsChanged = true;
}

void PhysicsState::Remove(Collider& c) {
    std::erase(colliders, &c);
    DropPairs(c, false);
    // Exits queued by an earlier DropPairs still hold this collider's pointer, so they are
    // discarded before it goes away.
    std::erase_if(pendingExits, [&](const ColliderPair& p) { return p.a == &c || p.b == &c; });
    ColliderBody& cb = *c.body;
    // The owner's compound, or the body itself, points at this collider's shape. Breaking it up
    // also clears the member list, which would otherwise keep a dangling entry.
    if (cb.memberOf) BreakCompound(*cb.memberOf);
    RemoveObject(cb);
    c.world = nullptr;
}

void PhysicsState::Add(Rigidbody& r) {
    bodies.push_back(&r);
    attachmentsChanged = true;
}

// The body's former colliders stay registered without an owner. The next Sync looks for another
// body above them, and failing that they stand alone.
void PhysicsState::Remove(Rigidbody& r) {
    std::erase(bodies, &r);
    BreakCompound(r);
    TakeOutOfWorld(r);
    // No object is touched here: during a scene's teardown its neighbours may be gone already.
    for (Collider* c : colliders)
        if (c->body->owner == &r) c->body->owner = nullptr;
    attachmentsChanged = true;
    r.world = nullptr;
}

void PhysicsState::ApplyGravity(const Vec3& g) {
    world.setGravity(ToBt(g));
    // Bullet only tells awake bodies; sleeping ones must fall the new way when they wake.
    for (Rigidbody* r : bodies)
        if (r->useGravity() && !r->isKinematic()) r->body->body->setGravity(ToBt(g));
}

// Forgets every contact and overlap of the collider. Exits are copied to pendingExits before the
// overlaps are erased; contacts leave without any report.
void PhysicsState::DropPairs(Collider& c, bool reportExits) {
    pairsEdited = true;
    const auto involves = [&](const ColliderPair& p) { return p.a == &c || p.b == &c; };
    std::erase_if(contacts, involves);
    if (reportExits)
        for (const ColliderPair& p : overlaps)
            if (involves(p)) pendingExits.push_back(p);
    std::erase_if(overlaps, involves);
}

}  // namespace engine
