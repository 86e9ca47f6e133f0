// The world skips bringing Bullet up to date for colliders that did not change, and skips
// Bullet's near phase for pairs plainly apart. Neither may miss a change or alter an outcome.
#include <algorithm>
#include <cstring>
#include <functional>

#include "PhysicsFixture.h"

namespace engine::physics_test {
namespace {

// Each case changes, without moving the trigger's own object, something that brings the
// trigger onto a ball floating beside it; the next step must see it.
TEST(ColliderSync, ATriggerChangedInPlaceIsSeenAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(BoxCollider&)> before;  // before the start
        std::function<void(BoxCollider&, GameObject& holder)> change;
    };
    const auto nothing = [](BoxCollider&) {};
    const std::vector<Case> cases = {
        {"grown", nothing,
         [](BoxCollider& t, GameObject&) {
             t.size = {5, 1, 6};
         }},
        {"centre moved onto the ball", nothing,
         [](BoxCollider& t, GameObject&) {
             t.center = {-2, 0, 0};
         }},
        {"holder moved", nothing,
         [](BoxCollider&, GameObject& h) {
             h.transform.SetPosition({0, 0, 0});
         }},
        {"holder turned", nothing,
         [](BoxCollider&, GameObject& h) {
             h.transform.SetEulerAngles({0, 90, 0});
         }},
        {"holder scaled", nothing,
         [](BoxCollider&, GameObject& h) {
             h.transform.SetLocalScale({10, 1, 1});
         }},
        {"enabled where it reaches",
         [](BoxCollider& t) {
             t.enabled = false;
             t.size = {5, 1, 6};
         },
         [](BoxCollider& t, GameObject&) { t.enabled = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        // A long thin trigger 2 to the right of a floating ball, held by an object at its centre.
        GameObject& holder = s.scene.CreateObject("holder");
        holder.transform.SetPosition({2, 0, 0});
        GameObject& volume = s.scene.CreateObject("volume", &holder.transform);
        auto& trigger = volume.AddComponent<BoxCollider>();
        trigger.size = {0.5f, 0.5f, 6};
        trigger.isTrigger = true;
        c.before(trigger);
        Recorder& log = Stage::Record(trigger);
        Rigidbody& ball = s.Ball("ball", {0, 0, 0});
        ball.SetUseGravity(false);
        s.scene.Start();
        s.Frames(30);
        ASSERT_TRUE(log.entered.empty());
        c.change(trigger, holder);
        s.Frames(3);
        EXPECT_EQ(log.entered.size(), 1u);
    }
}

TEST_F(PhysicsTest, AGroundMadeDeadBetweenBouncesStopsTheBall) {
    BoxCollider& ground = Ground();
    ground.bounciness = 1;
    Rigidbody& ball = Ball("ball", {0, 1, 0}, 0.05f, 1);
    Recorder& log = Record(ball);
    scene.Start();
    while (log.contacts.empty()) Frames(1);
    Frames(20);  // well up again after the first bounce
    EXPECT_GT(ball.position().y, 0.3f);
    ground.bounciness = 0;
    ball.gameObject().GetComponent<SphereCollider>()->bounciness = 0;
    Frames(240);
    EXPECT_NEAR(ball.position().y, 0.05f, 0.01f);
    EXPECT_LT(glm::length(ball.velocity()), 0.05f);
}

// Everything a run shows to the game: every body's pose to the bit, every callback and when.
struct Recording {
    std::vector<std::string> events;
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
};

struct NamedRecorder : Component {
    std::vector<std::string>* events = nullptr;
    void OnContact(const Collision& c) override { Note("contact", *c.collider); }
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void Note(const char* what, Collider& other) {
        events->push_back(std::to_string(scene().time.frameCount) + " " + gameObject().name + " " +
                          what + " " + other.gameObject().name);
    }
};

// A busy little field: turned trigger boxes sweeping past each other and past the bodies, balls
// and boxes thrown about, a capsule and a cylinder, a trigger that comes and goes, and large
// volumes that the bodies fly about inside and now and then leave.
Recording Play(bool passOverFarPairs) {
    Recording run;
    Stage s;
    s.world().passOverFarPairs = passOverFarPairs;
    s.Ground();
    std::vector<GameObject*> sweepers;
    for (int i = 0; i < 6; ++i) {
        BoxCollider& t = s.Box("sweeper" + std::to_string(i), {-4.0f + 1.6f * i, 0.6f, 0},
                               {0.3f, 1.2f, 2.5f}, true);
        t.transform().SetEulerAngles({0, 45.0f + 20 * i, 0});
        sweepers.push_back(&t.gameObject());
    }
    auto& post = s.scene.CreateObject("post");
    post.transform.SetPosition({0, 0.5f, 3});
    post.AddComponent<CylinderCollider>().radius = 0.2f;
    auto& pillar = s.scene.CreateObject("pillar");
    pillar.transform.SetPosition({2, 0.5f, -3});
    pillar.AddComponent<CapsuleCollider>().radius = 0.3f;
    auto& paddock = s.scene.CreateObject("paddock");
    paddock.transform.SetPosition({0, 1, 0});
    auto& paddockVolume = paddock.AddComponent<CylinderCollider>();
    paddockVolume.radius = 3.5f;
    paddockVolume.height = 3;
    paddockVolume.isTrigger = true;
    auto& dome = s.scene.CreateObject("dome");
    dome.transform.SetPosition({-2, 1.5f, 0});
    auto& domeVolume = dome.AddComponent<SphereCollider>();
    domeVolume.radius = 2.5f;
    domeVolume.isTrigger = true;
    s.Box("hall", {1, 2, 0}, {5, 3, 4}, true).transform().SetEulerAngles({0, 25, 0});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 5; ++i) {
        Rigidbody& b =
            s.Ball("ball" + std::to_string(i), {-3.0f + 1.5f * i, 2.0f + i, -1}, 0.1f, 0.6f);
        b.SetVelocity({1.5f - 0.7f * i, 2, 1.2f + 0.3f * i});
        b.SetCollisionDetection(CollisionDetectionMode::Continuous);
        bodies.push_back(&b);
    }
    for (int i = 0; i < 3; ++i) {
        BoxCollider& box =
            s.Box("crate" + std::to_string(i), {-1.0f + i, 3, 1.5f}, {0.4f, 0.4f, 0.4f});
        box.transform().SetEulerAngles({20.0f * i, 30, 10});
        Rigidbody& b = box.gameObject().AddComponent<Rigidbody>();
        b.SetVelocity({0.5f, 0, -1});
        bodies.push_back(&b);
    }
    // Slow movers: their first touch must fall on the very step Bullet would see it.
    BoxCollider& creeper = s.Box("creeper", {-6, 0.3f, -2}, {0.2f, 0.2f, 0.2f});
    creeper.transform().SetEulerAngles({0, 30, 0});
    BoxCollider& gate = s.Box("gate", {0, 0.3f, -2}, {0.3f, 0.6f, 0.3f}, true);
    gate.transform().SetEulerAngles({0, 60, 0});
    Rigidbody& glider = s.Ball("glider", {0, 0.3f, -5}, 0.1f);
    glider.SetUseGravity(false);
    glider.SetVelocity({0, 0, 0.35f});
    bodies.push_back(&glider);
    for (auto& o : s.scene.Objects())
        if (o->GetComponent<Collider>()) o->AddComponent<NamedRecorder>().events = &run.events;
    s.scene.Start();
    for (int frame = 0; frame < 600; ++frame) {
        for (size_t i = 0; i < sweepers.size(); ++i) {
            const float t = frame / 60.0f;
            sweepers[i]->transform.SetPosition(
                {-4.0f + 1.6f * i + 2 * std::sin(t * (1 + 0.3f * i)), 0.6f, 2 * std::cos(t)});
            sweepers[i]->transform.SetEulerAngles({0, 45.0f + 20 * i + 40 * t, 0});
        }
        if (frame % 150 == 75) sweepers[2]->SetActive(!sweepers[2]->activeSelf());
        creeper.transform().Translate({0.021f, 0, 0});
        if (frame % 120 == 0)
            for (Rigidbody* b : bodies) b->AddForce({0.3f, 4, -0.2f}, ForceMode::VelocityChange);
        s.Frames(1);
        for (Rigidbody* b : bodies) {
            run.positions.push_back(b->position());
            run.rotations.push_back(b->rotation());
        }
    }
    return run;
}

// Which side of a pair hears first follows where the two objects happen to sit in memory, which
// differs from one scene to the next; within a frame the callbacks are compared as a set.
std::vector<std::string> ByFrame(std::vector<std::string> events) {
    std::stable_sort(events.begin(), events.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a) < std::stoi(b) || (std::stoi(a) == std::stoi(b) && a < b);
    });
    return events;
}

TEST(NearPhase, PassingOverFarPairsChangesNothingTheGameSees) {
    const Recording bullet = Play(false);
    const Recording passed = Play(true);
    EXPECT_GT(bullet.events.size(), 20u);
    EXPECT_EQ(ByFrame(passed.events), ByFrame(bullet.events));
    ASSERT_EQ(passed.positions.size(), bullet.positions.size());
    EXPECT_EQ(std::memcmp(passed.positions.data(), bullet.positions.data(),
                          bullet.positions.size() * sizeof(Vec3)),
              0);
    EXPECT_EQ(std::memcmp(passed.rotations.data(), bullet.rotations.data(),
                          bullet.rotations.size() * sizeof(Quat)),
              0);
}

}  // namespace
}  // namespace engine::physics_test
