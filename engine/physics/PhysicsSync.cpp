// Bringing the Bullet world up to date with the scene before each step: which colliders and
// bodies take part, their shapes and compounds, moved transforms, and the bodies' settings.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Bullet scales velocity by (1 - damping)^dt each step; drag scales it by 1 / (1 + drag * dt).
float DragToDamping(float drag) {
    // With drag 1 and a step of 0.02 this gives 1 - 1.02^-50, about 0.63; Bullet then scales
    // velocity by 0.37^0.02, about 0.98, which is 1 / 1.02. The match holds only for steps of
    // fixedDeltaTime. Zero or negative drag means no damping.
    if (drag <= 0) return 0;
    const float dt = Time::fixedDeltaTime;
    return std::clamp(1 - std::pow(1 + drag * dt, -1 / dt), 0.0f, 1.0f);
}

// One multiplier per axis, 0 where the axis is frozen and 1 where it is free.
btVector3 Factor(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y,
                 RigidbodyConstraints z) {
    return {HasConstraint(set, x) ? 0.0f : 1.0f, HasConstraint(set, y) ? 0.0f : 1.0f,
            HasConstraint(set, z) ? 0.0f : 1.0f};
}

}  // namespace

// The order matters. Syncing a collider reads the owner resolved first, and syncing a body reads
// the shapes, live flags and rebuild requests the colliders leave behind. A body that a collider
// takes out of the world on the way is put back by SyncBody in the same call.
void PhysicsState::Sync() {
    if (attachmentsChanged) ResolveAttachments();
    for (Collider* c : colliders)
        if (!Unchanged(*c)) SyncCollider(*c);
    for (Rigidbody* r : bodies) SyncBody(*r);
}

void PhysicsState::ResolveAttachments() {
    attachmentsChanged = false;
    for (Collider* c : colliders) {
        Rigidbody* r = c->gameObject().GetComponentInParent<Rigidbody>();
        // A Rigidbody that has no world counts as no owner, so its colliders are treated as
        // static.
        if (r && !r->world) r = nullptr;
        ColliderBody& cb = *c->body;
        if (r == cb.owner) continue;
        // Unchanged does not compare owners, so a new owner must clear this itself or the collider
        // would be skipped.
        c->synced.current = false;
        // The old body gives up all its members, not just this one; those that still belong to it
        // are gathered again by Rebuild.
        if (cb.memberOf) BreakCompound(*cb.memberOf);
        if (r) r->body->needsRebuild = true;
        cb.owner = r;
    }
}

// Solid colliders under a Rigidbody never get `current` set, so they go through SyncCollider on
// each sync; the shortcut is for colliders with an object of their own.
bool PhysicsState::Unchanged(const Collider& c) const {
    // A static collider or trigger that is in the world as it was at the last sync.
    const Collider::Synced& last = c.synced;
    if (!last.current || c.isTrigger != last.trigger) return false;
    const GameObject& go = c.gameObject();
    if (!c.enabled || !go.activeInHierarchy() || go.transform.worldStamp() != last.stamp)
        return false;
    if (!SameBits(c.friction, last.friction) || !SameBits(c.bounciness, last.bounciness))
        return false;
    return c.ShapeIs(last.shape);
}

void PhysicsState::SyncCollider(Collider& c) {
    c.synced.current = false;  // until it is an object of its own in the world again
    ColliderBody& cb = *c.body;
    const bool want = c.enabled && c.gameObject().activeInHierarchy();
    const bool trigger = c.isTrigger;
    // Must run before live and liveTrigger are overwritten, as it compares the last sync with this
    // one. Switching between solid and trigger ends the old pairs just as leaving the world does.
    if (cb.live && (!want || trigger != cb.liveTrigger)) DropPairs(c, owner.triggerExitOnDisable);
    cb.live = want;
    cb.liveTrigger = trigger;
    if (!want) {
        RemoveObject(cb);
        if (cb.memberOf) BreakCompound(*cb.memberOf);
        return;
    }

    const ColliderShape shape = c.Shape();
    const Vec3 scale = c.transform().lossyScale();
    if (!cb.shape || !(shape == cb.builtShape) || scale != cb.builtScale) {
        // Neither a body's compound nor an object may keep pointing at the old shape.
        if (cb.memberOf) BreakCompound(*cb.memberOf);
        // Assigning the new shape below frees the old one, so the object has to be out of the
        // world by then. The object itself is kept, and is handed the new shape further down.
        RemoveObject(cb);
        cb.shape = BuildShape(shape, scale);
        // ColliderOf finds its way back from a contact to the collider through this pointer, also
        // for a child of a compound.
        cb.shape->setUserPointer(&c);
        cb.builtShape = shape;
        cb.builtScale = scale;
        cb.inscribedRadius = InscribedRadius(shape, scale);
        if (cb.object) cb.object->setCollisionShape(cb.shape.get());
    }

    // A solid collider with an owner has no object of its own. It only asks for a rebuild here;
    // SyncBody does the joining once all colliders are up to date. A trigger with an owner goes on
    // to SyncStandalone.
    if (cb.owner && !trigger) {
        RemoveObject(cb);
        if (cb.memberOf != cb.owner) {
            if (cb.memberOf) BreakCompound(*cb.memberOf);
            cb.owner->body->needsRebuild = true;
        }
        return;
    }
    if (cb.memberOf) BreakCompound(*cb.memberOf);
    SyncStandalone(c, shape, scale);
}

void PhysicsState::SyncStandalone(Collider& c, const ColliderShape& shape, const Vec3& scale) {
    ColliderBody& cb = *c.body;
    const Transform& t = c.transform();
    const Quat rotation = t.rotation();
    // The offset is scaled, then rotated, then moved: a centre of (1, 0, 0) at scale 2, turned
    // half round y at position (5, 0, 0), ends up at (3, 0, 0).
    const Vec3 centre = t.position() + rotation * (shape.center * scale);
    if (!cb.object) {
        cb.object = std::make_unique<btCollisionObject>();
        cb.object->setCollisionShape(cb.shape.get());
        cb.object->setUserPointer(&c);
    }
    btCollisionObject& object = *cb.object;
    object.setFriction(c.friction);
    object.setRestitution(c.bounciness);
    const bool owned = cb.owner != nullptr;
    // Bullet takes the group and mask when an object is added, so a change of kind or ownership
    // means removing and adding again. This has to come before the record below, because
    // RemoveObject clears `current`.
    if (cb.objectInWorld && (cb.objectIsTrigger != c.isTrigger || cb.objectHasOwner != owned))
        RemoveObject(cb);
    // Once it is in the world, below, this is what it was given. The pose has just been read.
    c.synced = {.shape = shape,
                .stamp = t.worldStamp(),
                .friction = c.friction,
                .bounciness = c.bounciness,
                .trigger = c.isTrigger,
                .current = true};

    if (!cb.objectInWorld) {
        int flags = object.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
        // Collect tells triggers from solid pairs by this flag.
        if (c.isTrigger)
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        else
            flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object.setCollisionFlags(flags);
        object.setWorldTransform(ToBt(centre, rotation));
        const int mask = !c.isTrigger ? group::StaticMask
                         : owned      ? group::TriggerMask
                                      : group::StaticTriggerMask;
        world.addCollisionObject(&object, c.isTrigger ? group::Trigger : group::Static, mask);
        cb.objectInWorld = true;
        cb.objectIsTrigger = c.isTrigger;
        cb.objectHasOwner = owned;
        cb.syncedCenter = centre;
        cb.syncedRotation = rotation;
        Wake(object);
        return;
    }
    if (centre != cb.syncedCenter || rotation != cb.syncedRotation) {
        object.setWorldTransform(ToBt(centre, rotation));
        // Refreshes the broadphase box at once, so that the object is found at its new place
        // without waiting for a step.
        world.updateSingleAabb(&object);
        cb.syncedCenter = centre;
        cb.syncedRotation = rotation;
        Wake(object);
    }
}

void PhysicsState::Wake(btCollisionObject& object) {
    // Static objects sleep so that Bullet neither refreshes their boxes nor tests them
    // against other sleepers every step; one that was added or moved is tested for one step.
    if (std::find(woken.begin(), woken.end(), &object) != woken.end()) return;
    // StepAndReport puts the object back to sleep after the next step and empties the list.
    object.setActivationState(ACTIVE_TAG);
    woken.push_back(&object);
}

void PhysicsState::RemoveObject(ColliderBody& cb) {
    if (!cb.objectInWorld) return;
    // Makes the next sync look at the collider again, even if nothing about it has changed.
    static_cast<Collider*>(cb.object->getUserPointer())->synced.current = false;
    world.removeCollisionObject(cb.object.get());
    cb.objectInWorld = false;
    // The list holds plain pointers that StepAndReport follows after the step, so a removed object
    // must not stay in it.
    std::erase(woken, cb.object.get());
}

void PhysicsState::SyncBody(Rigidbody& r) {
    RigidbodyBody& rb = *r.body;
    if (!r.gameObject().activeInHierarchy()) {
        TakeOutOfWorld(r);
        return;
    }
    // Rebuild applies the settings itself, so one of the two is enough.
    if (rb.needsRebuild || !rb.inWorld)
        Rebuild(r);
    else if (rb.settingsChanged)
        ApplySettings(r);

    btRigidBody& b = *rb.body;
    if (b.isActive()) rb.sleepRequested = false;  // something woke it since
    // A frozen axis stays frozen even against a velocity set directly.
    b.setLinearVelocity(b.getLinearVelocity() * b.getLinearFactor());
    b.setAngularVelocity(b.getAngularVelocity() * b.getAngularFactor());
    // A Bullet body has a single friction and restitution, so the first member's values stand for
    // the whole body.
    if (!rb.members.empty()) {
        b.setFriction(rb.members.front()->friction);
        b.setRestitution(rb.members.front()->bounciness);
    }
    const Transform& t = r.transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    // An exact comparison works because WriteBack and Rebuild store the very pose the transform
    // reports; any difference is a move made by the game.
    if (p != rb.writtenPosition || q != rb.writtenRotation) {
        // Kinematic bodies follow their transform; Bullet derives their velocity from the
        // move. A dynamic body moved by the game is teleported with its velocity kept.
        const btTransform pose = ToBt(p, q);
        b.setWorldTransform(pose);
        // Bullet works out a kinematic body's velocity from the gap between its interpolation pose
        // and its world pose, so for those the old interpolation pose has to stay.
        if (!r.isKinematic()) {
            b.setInterpolationWorldTransform(pose);
            // A body asked to sleep may be moved without waking; only its box is refreshed.
            if (rb.sleepRequested)
                world.updateSingleAabb(&b);
            else
                b.activate(true);
        }
        rb.writtenPosition = p;
        rb.writtenRotation = q;
    }
    // Taken last, after any waking above. WriteBack uses it to still write the final pose of a
    // body that falls asleep during the step.
    rb.activeAtStepStart = b.isActive();
    // Contact events report this velocity, since the one after the step already includes the
    // bounce.
    rb.stepStartVelocity = b.getLinearVelocity();
}

void PhysicsState::TakeOutOfWorld(Rigidbody& r) {
    RigidbodyBody& rb = *r.body;
    if (!rb.inWorld) return;
    world.removeRigidBody(rb.body.get());
    rb.inWorld = false;
}

// Leaves the body out of the world and without members until SyncBody rebuilds it. It comes out
// first, so its shape never changes while Bullet is using it.
void PhysicsState::BreakCompound(Rigidbody& r) {
    RigidbodyBody& rb = *r.body;
    TakeOutOfWorld(r);
    while (rb.compound->getNumChildShapes() > 0)
        rb.compound->removeChildShapeByIndex(rb.compound->getNumChildShapes() - 1);
    // The body may have been using its only member's shape directly, and the caller may be about
    // to free that shape.
    rb.body->setCollisionShape(rb.compound.get());
    for (Collider* m : rb.members) m->body->memberOf = nullptr;
    rb.members.clear();
    rb.needsRebuild = true;
}

void PhysicsState::Rebuild(Rigidbody& r) {
    RigidbodyBody& rb = *r.body;
    btRigidBody& b = *rb.body;
    BreakCompound(r);

    const Transform& t = r.transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    const btTransform pose = ToBt(p, q);
    // Members keep the order of `colliders`, which is also the order of the compound's children.
    for (Collider* c : colliders) {
        ColliderBody& cb = *c->body;
        if (cb.owner != &r || !cb.live || cb.liveTrigger || !cb.shape) continue;
        rb.members.push_back(c);
        cb.memberOf = &r;
    }
    // A lone, centred collider on the body's own object shares the body's pose, so its shape can
    // serve without a compound. That also keeps its pairs on the short path in Collect.
    Collider* only = rb.members.size() == 1 ? rb.members.front() : nullptr;
    if (only && &only->gameObject() == &r.gameObject() &&
        only->body->builtShape.center == Vec3(0)) {
        b.setCollisionShape(only->body->shape.get());
    } else {
        const btTransform toBody = pose.inverse();
        for (Collider* c : rb.members) {
            const Transform& ct = c->transform();
            const Quat cr = ct.rotation();
            const Vec3 centre =
                ct.position() + cr * (c->body->builtShape.center * c->body->builtScale);
            // Child poses are relative to the body: with an unturned body at (10, 0, 0), a centre
            // at (12, 1, 0) becomes (2, 1, 0). The compound only borrows the shape; ColliderBody
            // owns it.
            rb.compound->addChildShape(toBody * ToBt(centre, cr), c->body->shape.get());
        }
    }
    b.setUserPointer(rb.members.empty() ? nullptr : rb.members.front());

    if (r.isKinematic()) {
        b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.forceActivationState(DISABLE_DEACTIVATION);
        b.setLinearVelocity({0, 0, 0});
        b.setAngularVelocity({0, 0, 0});
    } else {
        b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Plain setActivationState does not move a body out of DISABLE_DEACTIVATION, hence the
        // forced call when a body stops being kinematic.
        if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
    }
    // Needs the shape and members chosen above, for the inertia and the swept radius.
    ApplySettings(r);
    b.setWorldTransform(pose);
    b.setInterpolationWorldTransform(pose);
    b.setInterpolationLinearVelocity(b.getLinearVelocity());
    b.setInterpolationAngularVelocity(b.getAngularVelocity());
    if (r.isKinematic())
        world.addRigidBody(&b, group::Kinematic, group::KinematicMask);
    else
        world.addRigidBody(&b, group::Dynamic, group::DynamicMask);
    // Adding hands the body the world's gravity whatever it wants.
    b.setGravity(r.useGravity() && !r.isKinematic() ? ToBt(owner.gravity()) : btVector3(0, 0, 0));
    // A requested sleep outlasts the rebuild: the body is inactive when SyncBody checks it next,
    // so the request stays set.
    if (rb.sleepRequested && !r.isKinematic()) b.setActivationState(ISLAND_SLEEPING);
    rb.inWorld = true;
    rb.needsRebuild = false;
    // Keeps SyncBody from taking the pose just given for a move by the game.
    rb.writtenPosition = p;
    rb.writtenRotation = q;
}

void PhysicsState::ApplySettings(Rigidbody& r) {
    RigidbodyBody& rb = *r.body;
    btRigidBody& b = *rb.body;
    rb.settingsChanged = false;
    if (r.isKinematic()) {
        // Zero mass is Bullet's way of saying that forces and contacts cannot move the body.
        b.setMassProps(0, {0, 0, 0});
    } else {
        btVector3 inertia(0, 0, 0);
        const btCollisionShape* shape = b.getCollisionShape();
        if (shape->isCompound() &&
            static_cast<const btCompoundShape*>(shape)->getNumChildShapes() == 0)
            inertia =
                btVector3(1, 1, 1) * (r.mass() / 6);  // a unit cube's, for a body with no shape
        else
            shape->calculateLocalInertia(r.mass(), inertia);
        b.setMassProps(r.mass(), inertia);
    }
    b.updateInertiaTensor();
    b.setDamping(DragToDamping(r.drag()), DragToDamping(r.angularDrag()));
    using RC = RigidbodyConstraints;
    const RC set = r.constraints();
    b.setLinearFactor(Factor(set, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ));
    b.setAngularFactor(Factor(set, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ));

    int flags = b.getFlags();
    // The flag makes Bullet leave this body out when it hands out world gravity; setGravity below
    // sets what the body feels now.
    flags = r.useGravity() ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY;
    b.setFlags(flags);
    b.setGravity(r.useGravity() && !r.isKinematic() ? ToBt(owner.gravity()) : btVector3(0, 0, 0));

    // The thinnest member decides, and 0 means none has been seen yet. Radii of 0.3 and 0.1 give
    // 0.1, so the sweep starts at 0.05 of movement in a step, with a sphere of radius 0.09.
    float inscribed = 0;
    for (Collider* m : rb.members)
        inscribed = inscribed == 0 ? m->body->inscribedRadius
                                   : std::min(inscribed, m->body->inscribedRadius);
    if (r.collisionDetection() == CollisionDetectionMode::Continuous && inscribed > 0) {
        // Sweep once the body moves more than half its thickness in a step; the swept sphere
        // is a little smaller than the body so the next step sees it touching, not short.
        b.setCcdMotionThreshold(0.5f * inscribed);
        b.setCcdSweptSphereRadius(0.9f * inscribed);
    } else {
        // A zero threshold turns Bullet's sweep off for the body.
        b.setCcdMotionThreshold(0);
        b.setCcdSweptSphereRadius(0);
    }
}

}  // namespace engine
