// Colliders and bodies coming and going: activation, late additions, destruction, reshaping.
#include <memory>

#include "PhysicsFixture.h"

namespace engine::physics_test {
namespace {

TEST_F(PhysicsTest, InactiveBodyIsOutOfTheWorldUntilReactivated) {
    Ground();
    Rigidbody& ball = Ball("ball", {0, 2, 0});
    scene.Start();
    Frames(5);
    const Vec3 at = ball.position();
    ball.gameObject().SetActive(false);
    Frames(30);
    EXPECT_EQ(ball.position(), at);
    EXPECT_TRUE(world().OverlapSphere(at, 0.1f).empty());

    ball.gameObject().SetActive(true);
    Frames(90);
    EXPECT_NEAR(ball.position().y, 0.05f, 0.01f);
}

TEST_F(PhysicsTest, DisabledGroundLetsTheBallFallAndReenabledGroundHoldsItAgain) {
    BoxCollider& ground = Ground();
    Rigidbody& ball = Ball("ball", {0, 0.5f, 0});
    scene.Start();
    Frames(60);
    EXPECT_NEAR(ball.position().y, 0.05f, 0.01f);

    ground.enabled = false;
    Frames(6);
    EXPECT_LT(ball.position().y, 0);
    ground.enabled = true;
    ball.SetPosition({0, 0.5f, 0});
    ball.SetVelocity({0, 0, 0});
    Frames(60);
    EXPECT_NEAR(ball.position().y, 0.05f, 0.01f);
}

// The match ball between deliveries: collider off, parked, then shown and launched again.
TEST_F(PhysicsTest, BallHiddenForSecondsPlaysOnceShownAndLaunchedAgain) {
    BoxCollider& ground = Ground();
    Rigidbody& ball = Ball("ball", {0, 1, 0});
    Collider& ballCollider = ColliderOf(ball);
    Recorder& groundLog = Record(ground);
    scene.Start();
    Frames(60);
    ASSERT_EQ(groundLog.contacts.size(), 1u);

    ballCollider.enabled = false;
    ball.SetPosition({0, 2, -10});
    ball.SetVelocity({0, 0, 0});
    Frames(360);  // with no collider it falls through everything meanwhile

    ballCollider.enabled = true;
    ball.SetPosition({0, 2, -3});
    ball.SetVelocity({0, 0, 3});
    Frames(120);
    EXPECT_EQ(groundLog.contacts.size(), 2u);
    EXPECT_NEAR(ball.position().y, 0.05f, 0.01f);
    EXPECT_GT(ball.position().z, -2.5f);
}

TEST_F(PhysicsTest, CollidersAndBodiesAddedAfterStartJoinIn) {
    scene.Start();
    Frames(2);
    Ground();
    Rigidbody& ball = Ball("ball", {0, 1, 0});
    Recorder& log = Record(ball);
    Frames(60);
    EXPECT_NEAR(ball.position().y, 0.05f, 0.01f);
    EXPECT_EQ(log.contacts.size(), 1u);

    // A static crate that gains a body starts to fall.
    BoxCollider& crate = Box("crate", {3, 2, 0}, {0.5f, 0.5f, 0.5f});
    Frames(10);
    EXPECT_EQ(crate.transform().position().y, 2);
    crate.gameObject().AddComponent<Rigidbody>();
    Frames(90);
    EXPECT_NEAR(crate.transform().position().y, 0.25f, 0.01f);
}

TEST_F(PhysicsTest, ChangingAShapeAtRunTimeTakesEffect) {
    BoxCollider& ground = Ground();
    Rigidbody& ball = Ball("ball", {0, 1, 0});
    SphereCollider& sphere = *ball.gameObject().GetComponent<SphereCollider>();
    scene.Start();
    Frames(60);
    ground.size = {10, 2, 10};  // top now at 0.5
    sphere.radius = 0.2f;
    ball.SetPosition({0, 1, 0});
    Frames(60);
    EXPECT_NEAR(ball.position().y, 0.7f, 0.01f);
}

TEST_F(PhysicsTest, DestroyedObjectsLeaveTheWorld) {
    BoxCollider& ground = Ground();
    Rigidbody& resting = Ball("resting", {0, 0.5f, 0});
    Rigidbody& flying = Ball("flying", {2, 1, 0});
    Recorder& groundLog = Record(ground);
    scene.Start();
    Frames(60);
    ASSERT_EQ(groundLog.contacts.size(), 2u);

    flying.SetVelocity({0, 5, 0});
    scene.Destroy(flying.gameObject());
    scene.Destroy(ground.gameObject());
    Frames(30);
    EXPECT_LT(resting.position().y, 0);
    EXPECT_EQ(world().RaycastAll({2, 10, 0}, {0, -1, 0}).size(), 0u);
}

// Tearing a scene down destroys objects in any order: a body before its colliders, a parent
// before its children. Nothing may reach a component that has gone (the sanitizers check).
TEST(PhysicsTeardown, SceneWithNestedBodiesAndTriggersGoesCleanly) {
    for (int order = 0; order < 2; ++order) {
        auto stage = std::make_unique<Stage>();
        Scene& scene = stage->scene;
        // Objects go in creation order: children first in one case, the parent first in the other.
        GameObject* first = &scene.CreateObject(order == 0 ? "child" : "root");
        GameObject* second = &scene.CreateObject(order == 0 ? "root" : "child");
        GameObject& child = order == 0 ? *first : *second;
        GameObject& root = order == 0 ? *second : *first;
        child.transform.SetParent(&root.transform);
        if (order == 0) root.AddComponent<Rigidbody>();
        child.AddComponent<SphereCollider>();
        child.AddComponent<BoxCollider>().isTrigger = true;
        if (order == 1) root.AddComponent<Rigidbody>();
        stage->Ground();
        stage->Ball("ball", {0, 3, 0});
        scene.Start();
        stage->Frames(40);
        stage.reset();
    }
}

}  // namespace
}  // namespace engine::physics_test
