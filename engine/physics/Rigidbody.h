#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
struct RigidbodyBody;
struct PhysicsState;

// How AddForce changes a body's motion.
enum class ForceMode {
    Force,           // mass-scaled, over the next step: velocity += F / mass * step
    Acceleration,    // over the next step, ignoring mass: velocity += F * step
    Impulse,         // at once, mass-scaled: velocity += F / mass
    VelocityChange,  // at once: velocity += F
};

enum class CollisionDetectionMode {
    Discrete,    // contacts sampled once a step; a fast small body may pass a thin one
    Continuous,  // the body is swept along its path each step and stops at what it hits
};

// Axes a body may not move or turn about (bit flags).
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) ==
           static_cast<unsigned>(flag);
}

// Makes its object a simulated body: the colliders on the object and its children (down to
// the next Rigidbody) are its shape. Dynamic bodies move under gravity, forces and contacts,
// and the world writes their pose back to the transform after every step; kinematic bodies
// follow their transform and push dynamic ones. Moving the transform teleports the body.
class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return massValue; }
    void SetMass(float value);
    // Velocity shrinks by 1 / (1 + drag * step) every step.
    float drag() const { return linearDrag; }
    void SetDrag(float value);
    float angularDrag() const { return angularDragValue; }
    void SetAngularDrag(float value);
    bool useGravity() const { return gravityOn; }
    void SetUseGravity(bool value);
    // Turning kinematic drops all motion; a kinematic body ignores forces and gravity.
    bool isKinematic() const { return kinematic; }
    void SetIsKinematic(bool value);
    CollisionDetectionMode collisionDetection() const { return detection; }
    void SetCollisionDetection(CollisionDetectionMode mode);
    RigidbodyConstraints constraints() const { return frozen; }
    void SetConstraints(RigidbodyConstraints value);

    // World units per second.
    Vec3 velocity() const;
    void SetVelocity(const Vec3& v);
    // Radians per second about each world axis.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& w);

    // The body's pose is its transform's; setting it teleports the body, keeping its motion.
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    void MovePosition(const Vec3& p) { SetPosition(p); }
    void MoveRotation(const Quat& q) { SetRotation(q); }

    // A force along world axes; wakes the body.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // A force along the axes of the transform's current rotation.
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // A torque about world axes (Force and Acceleration over the next step, the others at once).
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    // Stops the body and lets it rest until something touches it or a force wakes it.
    void Sleep();
    bool IsSleeping() const;
    void WakeUp();

    void OnRegister() override;

  private:
    friend class PhysicsWorld;
    friend struct PhysicsState;
    void SettingsChanged();

    std::unique_ptr<RigidbodyBody> body;
    PhysicsWorld* world = nullptr;
    float massValue = 1;
    float linearDrag = 0;
    float angularDragValue = 0.05f;
    bool gravityOn = true;
    bool kinematic = false;
    CollisionDetectionMode detection = CollisionDetectionMode::Discrete;
    RigidbodyConstraints frozen = RigidbodyConstraints::None;
};

}  // namespace engine
