/*
 * Holds a body's settings and passes motion requests to its Bullet body. Velocities, forces and
 * sleep act on the Bullet body at once, whereas mass, drag, gravity use, constraints and detection
 * mode are stored and flagged for the physics world to apply at its next sync. A change of
 * kinematic state asks for a full rebuild instead. Position and rotation go through the transform,
 * where the sync notices the difference.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The body is built on the compound, so the compound has to be initialised first. There is no
// motion state (nullptr), so poses are copied by hand in both directions.
RigidbodyBody::RigidbodyBody()
    : compound(std::make_unique<btCompoundShape>(true, 0)),
      body(std::make_unique<btRigidBody>(
          btRigidBody::btRigidBodyConstructionInfo(1, nullptr, compound.get(), {1, 1, 1}))) {}

Rigidbody::Rigidbody() : body(std::make_unique<RigidbodyBody>()) {}

Rigidbody::~Rigidbody() {
    // The pointer is null if the body never registered or the physics state was destroyed first.
    if (world) world->Remove(*this);
}

void Rigidbody::OnRegister() {
    // A repeated call must not list the body twice.
    if (world) return;
    world = &scene().System<PhysicsWorld>();
    world->Add(*this);
}

void Rigidbody::SettingsChanged() {
    body->settingsChanged = true;
}

void Rigidbody::SetMass(float value) {
    // Kept above zero because Bullet treats zero mass as immovable and AddForce divides by this
    // value.
    massValue = std::max(value, 1e-6f);
    SettingsChanged();
}

void Rigidbody::SetDrag(float value) {
    linearDrag = std::max(value, 0.0f);
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float value) {
    angularDragValue = std::max(value, 0.0f);
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool value) {
    gravityOn = value;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool value) {
    // Motion is cleared even if the body was kinematic already; the rebuild below happens on a
    // real change only.
    if (value) {
        body->body->setLinearVelocity({0, 0, 0});
        body->body->setAngularVelocity({0, 0, 0});
        body->body->clearForces();
    }
    if (kinematic == value) return;
    kinematic = value;
    body->needsRebuild = true;
}

void Rigidbody::SetCollisionDetection(CollisionDetectionMode mode) {
    detection = mode;
    SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    frozen = value;
    SettingsChanged();
}

Vec3 Rigidbody::velocity() const {
    return ToVec3(body->body->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vec3& v) {
    body->body->setLinearVelocity(ToBt(v));
    // A zero velocity does not wake the body, so one at rest can be stopped again without
    // disturbing it.
    if (v != Vec3(0)) WakeUp();
}

Vec3 Rigidbody::angularVelocity() const {
    return ToVec3(body->body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    body->body->setAngularVelocity(ToBt(w));
    if (w != Vec3(0)) WakeUp();
}

Vec3 Rigidbody::position() const {
    return transform().position();
}
void Rigidbody::SetPosition(const Vec3& p) {
    transform().SetPosition(p);
}
Quat Rigidbody::rotation() const {
    return transform().rotation();
}
void Rigidbody::SetRotation(const Quat& q) {
    transform().SetRotation(q);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (kinematic) return;
    btRigidBody& b = *body->body;
    // Bullet does not integrate forces on a sleeping body, so it is woken first.
    WakeUp();
    switch (mode) {
        // Bullet divides the accumulated force by the mass during the next step.
        case ForceMode::Force:
            b.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Multiplied by the mass to cancel Bullet's division: acceleration 3 at mass 4 is
            // stored as force 12 and gives 3 again.
            b.applyCentralForce(ToBt(force * massValue));
            break;
        case ForceMode::Impulse:
            // Uses massValue, so a SetMass made just before counts although Bullet has not
            // received it. An impulse of 10 at mass 2 adds 5, and the factor removes the frozen
            // axes.
            b.setLinearVelocity(b.getLinearVelocity() +
                                ToBt(force / massValue) * b.getLinearFactor());
            break;
        case ForceMode::VelocityChange:
            b.setLinearVelocity(b.getLinearVelocity() + ToBt(force) * b.getLinearFactor());
            break;
    }
}

void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) {
    // The transform's rotation, so a turn made just before (in the same callback) counts.
    AddForce(transform().rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (kinematic) return;
    btRigidBody& b = *body->body;
    WakeUp();
    switch (mode) {
        case ForceMode::Force:
            b.applyTorque(ToBt(torque));
            break;
        case ForceMode::Acceleration:
            // Bullet would divide a torque by the inertia, so the change is added to the velocity
            // directly: 5 over a step of 0.02 adds 0.1 radians per second.
            b.setAngularVelocity(b.getAngularVelocity() +
                                 ToBt(torque * Time::fixedDeltaTime) * b.getAngularFactor());
            break;
        case ForceMode::Impulse:
            b.applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            b.setAngularVelocity(b.getAngularVelocity() + ToBt(torque) * b.getAngularFactor());
            break;
    }
}

void Rigidbody::Sleep() {
    btRigidBody& b = *body->body;
    b.setLinearVelocity({0, 0, 0});
    b.setAngularVelocity({0, 0, 0});
    b.clearForces();
    b.setActivationState(ISLAND_SLEEPING);
    // Tells the sync to keep the body asleep even if its transform is moved or it is rebuilt.
    body->sleepRequested = true;
}

bool Rigidbody::IsSleeping() const {
    return body->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    // Cleared so that a later rebuild does not put the body back to sleep.
    body->sleepRequested = false;
    body->body->activate(true);
}

}  // namespace engine
