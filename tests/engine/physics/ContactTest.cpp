// Solid contacts: reported once when two colliders start touching, with their points.
#include "PhysicsFixture.h"

namespace engine::physics_test {
namespace {

TEST_F(PhysicsTest, BallComingToRestOnABoxReportsOneContactToEachSide) {
    BoxCollider& ground = Ground();
    Rigidbody& ball = Ball("ball", {0, 1, 0});
    Recorder& ballLog = Record(ball);
    Recorder& groundLog = Record(ground);
    scene.Start();

    Frames(360);  // long enough to settle and fall asleep

    EXPECT_TRUE(ball.IsSleeping());
    EXPECT_NEAR(ball.position().y, 0.05f, 0.01f);
    ASSERT_EQ(ballLog.contacts.size(), 1u);
    ASSERT_EQ(groundLog.contacts.size(), 1u);

    const Collision& seenByBall = ballLog.contacts[0];
    EXPECT_EQ(seenByBall.collider, &ground);
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    EXPECT_EQ(seenByBall.gameObject, &ground.gameObject());
    ASSERT_GE(seenByBall.contactCount(), 1);
    const ContactPoint& p = seenByBall.GetContact(0);
    // Midway between the surfaces, which overlap a little on the step they meet.
    EXPECT_NEAR(p.point.y, 0, 0.05f);
    EXPECT_NEAR(p.normal.y, 1, 1e-3f);  // out of the ground, toward the ball
    EXPECT_EQ(p.thisCollider, &ColliderOf(ball));
    EXPECT_EQ(p.otherCollider, &ground);
    // The ground does not move; the ball came down at about sqrt(2 g h).
    EXPECT_NEAR(seenByBall.relativeVelocity.y, 4.3f, 0.3f);

    const Collision& seenByGround = groundLog.contacts[0];
    EXPECT_EQ(seenByGround.collider, &ColliderOf(ball));
    EXPECT_EQ(seenByGround.rigidbody, &ball);
    ASSERT_GE(seenByGround.contactCount(), 1);
    EXPECT_NEAR(seenByGround.GetContact(0).normal.y, -1, 1e-3f);
    EXPECT_NEAR(seenByGround.relativeVelocity.y, -4.3f, 0.3f);
}

TEST_F(PhysicsTest, BouncingBallReportsEveryBounceSeparately) {
    Ground().bounciness = 0.8f;
    Rigidbody& ball = Ball("ball", {0, 1, 0}, 0.05f, 0.8f);
    Recorder& log = Record(ball);
    scene.Start();

    Frames(90);

    ASSERT_GE(log.contacts.size(), 2u);
    // Each report is a landing after a flight, not the same touch counted again.
    for (size_t i = 1; i < log.contactFrames.size(); ++i)
        EXPECT_GT(log.contactFrames[i] - log.contactFrames[i - 1], 5);
}

TEST_F(PhysicsTest, ContactOfAChildColliderReachesTheBodysObjectToo) {
    Ground();
    GameObject& body = scene.CreateObject("body");
    body.transform.SetPosition({0, 1, 0});
    body.AddComponent<Rigidbody>();
    Recorder& bodyLog = body.AddComponent<Recorder>();
    GameObject& part = scene.CreateObject("part", &body.transform);
    part.transform.SetLocalPosition({0.3f, 0, 0});
    auto& sphere = part.AddComponent<SphereCollider>();
    sphere.radius = 0.1f;
    Recorder& partLog = part.AddComponent<Recorder>();
    scene.Start();

    Frames(60);

    ASSERT_EQ(partLog.contacts.size(), 1u);
    ASSERT_EQ(bodyLog.contacts.size(), 1u);
    EXPECT_EQ(bodyLog.contacts[0].GetContact(0).thisCollider, &sphere);
    // The offset collider carries the body: it rests on its sphere, 0.1 above the ground.
    EXPECT_NEAR(part.transform.position().y, 0.1f, 0.02f);
}

// The bat is a trigger until the swing makes it solid, and a trigger again after the shot.
TEST_F(PhysicsTest, BoxSwitchedBetweenTriggerAndSolidLetsThroughThenStopsTheBall) {
    BoxCollider& bat = Box("bat", {0, 0, 0}, {1, 0.2f, 1}, true);
    Rigidbody& ball = Ball("ball", {0, 1, 0});
    Recorder& ballLog = Record(ball);
    scene.Start();

    Frames(60);
    EXPECT_LT(ball.position().y, -0.5f);
    EXPECT_EQ(ballLog.entered.size(), 1u);
    EXPECT_EQ(ballLog.exited.size(), 1u);
    EXPECT_TRUE(ballLog.contacts.empty());

    bat.isTrigger = false;
    ball.SetPosition({0, 1, 0});
    ball.SetVelocity({0, 0, 0});
    Frames(60);
    EXPECT_NEAR(ball.position().y, 0.15f, 0.01f);  // on top of the box
    EXPECT_EQ(ballLog.contacts.size(), 1u);
    EXPECT_EQ(ballLog.entered.size(), 1u);

    // Back to a trigger while the ball lies on it: it drops through, entering afresh.
    bat.isTrigger = true;
    Frames(60);
    EXPECT_LT(ball.position().y, -0.5f);
    EXPECT_EQ(ballLog.entered.size(), 2u);
    EXPECT_EQ(ballLog.contacts.size(), 1u);
}

// The ball is 0.1 across and flies at up to 40 units a second: 0.8 units a step.
TEST(ContinuousDetection, FastSmallBallDoesNotPassAThinBox) {
    struct Case {
        CollisionDetectionMode mode;
        float speed;
        Vec3 direction;
        bool stopped;
    };
    const std::vector<Case> cases = {
        {CollisionDetectionMode::Continuous, 40, {0, 0, 1}, true},
        {CollisionDetectionMode::Continuous, 80, {0, 0, 1}, true},
        {CollisionDetectionMode::Continuous, 40, glm::normalize(Vec3(0.3f, 0, 1)), true},
        // The same throw without continuous detection goes straight through: the case is real.
        {CollisionDetectionMode::Discrete, 40, {0, 0, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " continuous "
                                        << (c.mode == CollisionDetectionMode::Continuous));
        Stage s;
        s.Box("bat", {0, 0, 2}, {2, 2, 0.05f});
        Rigidbody& ball = s.Ball("ball", {0, 0, 0}, 0.05f, 0.5f);
        ball.SetUseGravity(false);
        ball.SetCollisionDetection(c.mode);
        Recorder& log = Stage::Record(ball);
        s.scene.Start();
        ball.SetVelocity(c.direction * c.speed);
        s.Steps(20);
        if (c.stopped) {
            EXPECT_LT(ball.position().z, 2 - 0.025f);
            EXPECT_LT(ball.velocity().z, 0);  // bounced back
            EXPECT_EQ(log.contacts.size(), 1u);
        } else {
            EXPECT_GT(ball.position().z, 2);
            EXPECT_TRUE(log.contacts.empty());
        }
    }
}

// Callbacks may tear the scene apart: nothing they do can reach the step's own state.
struct Wrecker : Component {
    Collider* toDisable = nullptr;
    void OnContact(const Collision& c) override {
        if (toDisable) toDisable->enabled = false;
        c.gameObject->SetActive(false);
        scene().Destroy(gameObject());
        // A query from inside a callback brings the world up to date on the spot.
        scene().System<PhysicsWorld>().OverlapSphere(transform().position(), 1);
    }
};

TEST_F(PhysicsTest, CallbacksMayDisableDeactivateAndDestroyWhatTheyTouch) {
    Ground();
    BoxCollider& block = Box("block", {0, 0.1f, 0}, {0.2f, 0.2f, 0.2f});
    Rigidbody& a = Ball("a", {0, 0.6f, 0});
    Rigidbody& b = Ball("b", {0.02f, 1.2f, 0});
    a.gameObject().AddComponent<Wrecker>().toDisable = &ColliderOf(b);
    b.gameObject().AddComponent<Wrecker>();
    scene.Start();

    Frames(120);

    EXPECT_EQ(scene.FindIncludingInactive("a"), nullptr);
    EXPECT_FALSE(block.gameObject().activeSelf());
    // b lost its collider before it arrived, so it fell past where the block stood.
    EXPECT_LT(b.position().y, 0);
}

}  // namespace
}  // namespace engine::physics_test
