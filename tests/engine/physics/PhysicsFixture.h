#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics_test {

// Writes down every physics callback its object receives.
struct Recorder : Component {
    std::vector<Collision> contacts;
    std::vector<Collider*> entered;
    std::vector<Collider*> exited;
    std::vector<int> contactFrames;

    void OnContact(const Collision& c) override;
    void OnTriggerEnter(Collider& other) override { entered.push_back(&other); }
    void OnTriggerExit(Collider& other) override { exited.push_back(&other); }
};

// A scene and shortcuts to put colliders and bodies in it. Tables of cases build one per case.
struct Stage {
    Scene scene{7};

    PhysicsWorld& world() { return scene.System<PhysicsWorld>(); }

    BoxCollider& Box(const std::string& name, const Vec3& position, const Vec3& size,
                     bool trigger = false);

    // A dynamic sphere (the match ball's size by default).
    Rigidbody& Ball(const std::string& name, const Vec3& position, float radius = 0.05f,
                    float bounciness = 0);

    // A 10 x 10 floor whose top is at y = 0.
    BoxCollider& Ground() { return Box("ground", {0, -0.5f, 0}, {10, 1, 10}); }

    static Recorder& Record(Component& c) { return c.gameObject().AddComponent<Recorder>(); }
    static Collider& ColliderOf(Component& c) { return *c.gameObject().GetComponent<Collider>(); }

    // Frames of the game's usual length.
    void Frames(int n);
    // Frames of exactly one physics step each.
    void Steps(int n);
};

class PhysicsTest : public ::testing::Test, public Stage {};

}  // namespace engine::physics_test
