/*
 * Builds the objects that the physics tests work with and moves their scene forward frame by
 * frame. The builders return the component a test usually goes on to change, and Recorder stores
 * each contact together with its frame number, so the two lists share an index.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::physics_test {

void Recorder::OnContact(const Collision& c) {
    contacts.push_back(c);
    contactFrames.push_back(scene().time.frameCount);
}

BoxCollider& Stage::Box(const std::string& name, const Vec3& position, const Vec3& size,
                        bool trigger) {
    GameObject& go = scene.CreateObject(name);
    go.transform.SetPosition(position);
    auto& box = go.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
}

Rigidbody& Stage::Ball(const std::string& name, const Vec3& position, float radius,
                       float bounciness) {
    GameObject& go = scene.CreateObject(name);
    go.transform.SetPosition(position);
    auto& sphere = go.AddComponent<SphereCollider>();
    sphere.radius = radius;
    sphere.bounciness = bounciness;
    return go.AddComponent<Rigidbody>();
}

// A frame of this length need not hold exactly one physics step; Steps is for tests that count
// them.
void Stage::Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Step(1 / 60.f);
}

void Stage::Steps(int n) {
    for (int i = 0; i < n; ++i) scene.Step(Time::fixedDeltaTime);
}

}  // namespace engine::physics_test
