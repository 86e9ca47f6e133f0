// Trigger volumes: enter and exit once per overlap, on both sides, for every kind of mover.
#include <functional>

#include "PhysicsFixture.h"

namespace engine::physics_test {
namespace {

TEST_F(PhysicsTest, BallFallingThroughTriggerEntersAndLeavesOnceOnBothSides) {
    BoxCollider& gate = Box("gate", {0, 0, 0}, {2, 0.5f, 2}, true);
    Rigidbody& ball = Ball("ball", {0, 1, 0});
    Recorder& gateLog = Record(gate);
    Recorder& ballLog = Record(ball);
    scene.Start();

    int enteredAtFrame = 0;
    for (int f = 1; f <= 120; ++f) {
        Frames(1);
        if (enteredAtFrame == 0 && !gateLog.entered.empty()) enteredAtFrame = f;
    }

    Collider& ballCollider = ColliderOf(ball);
    EXPECT_EQ(gateLog.entered, std::vector<Collider*>{&ballCollider});
    EXPECT_EQ(gateLog.exited, std::vector<Collider*>{&ballCollider});
    EXPECT_EQ(ballLog.entered, std::vector<Collider*>{&gate});
    EXPECT_EQ(ballLog.exited, std::vector<Collider*>{&gate});
    EXPECT_GT(enteredAtFrame, 0);
    // A trigger stops nothing.
    EXPECT_LT(ball.position().y, -1.0f);
}

TEST_F(PhysicsTest, BodyRestingInsideTriggerEntersOnceEvenAfterFallingAsleep) {
    Ground();
    // Clear of the ground, which it would otherwise report too.
    BoxCollider& zone = Box("zone", {0, 0.55f, 0}, {3, 1, 3}, true);
    Rigidbody& ball = Ball("ball", {0, 0.3f, 0});
    Recorder& zoneLog = Record(zone);
    scene.Start();

    Frames(360);

    EXPECT_TRUE(ball.IsSleeping());
    EXPECT_EQ(zoneLog.entered, std::vector<Collider*>{&ColliderOf(ball)});
    EXPECT_TRUE(zoneLog.exited.empty());
}

// A body a hair outside a volume is already paired with it; jumping wholly inside in one step
// is still an entry, and leaving again an exit.
TEST_F(PhysicsTest, BodyJumpingFromJustOutsideToWhollyInsideEntersAndLeaves) {
    BoxCollider& zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
    Rigidbody& ball = Ball("ball", {1.0505f, 0, 0});
    ball.SetUseGravity(false);
    Recorder& log = Record(zone);
    scene.Start();
    Steps(3);
    ASSERT_TRUE(log.entered.empty());

    ball.transform().SetPosition({0, 0, 0});
    Steps(3);
    EXPECT_EQ(log.entered.size(), 1u);
    ball.transform().SetPosition({0.3f, 0.2f, 0});
    Steps(3);
    EXPECT_TRUE(log.exited.empty());
    ball.transform().SetPosition({3, 0, 0});
    Steps(3);
    EXPECT_EQ(log.exited.size(), 1u);
}

// A trigger sees every rigidbody that passes through it, however the body is moved. A trigger
// with no rigidbody is static: like two static colliders, it and a static collider never meet,
// whichever of them is moved, so a fielder's hand volume says nothing of the ground it sweeps.
// Given a rigidbody, the same trigger meets static colliders.
TEST(TriggerMovers, RigidbodiesEnterAndLeaveAndStaticsMeetOnlyARigidbodysTrigger) {
    struct Case {
        const char* name;
        // Builds the trigger and the mover; returns the mover's transform and the trigger.
        std::function<std::pair<Transform*, Collider*>(Stage&)> build;
        bool reported;
    };
    const auto staticIntoStaticTrigger = [](Stage& s) {
        Collider& t = s.Box("trigger", {0, 0, 0}, {1, 1, 1}, true);
        Collider& m = s.Box("mover", {5, 0, 0}, {0.2f, 0.2f, 0.2f});
        return std::pair{&m.transform(), &t};
    };
    const auto triggerOntoPost = [](Stage& s) {
        Collider& t = s.Box("trigger", {5, 0, 0}, {1, 1, 1}, true);
        s.Box("post", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
        return std::pair{&t.transform(), &t};
    };
    const std::vector<Case> cases = {
        {"dynamic body that starts inside",
         [](Stage& s) {
             Collider& t = s.Box("trigger", {0, 0, 0}, {1, 1, 1}, true);
             Rigidbody& b = s.Ball("mover", {0, 0, 0});
             b.SetUseGravity(false);
             return std::pair{&b.transform(), &t};
         },
         true},
        {"kinematic body moved by its transform",
         [](Stage& s) {
             Collider& t = s.Box("trigger", {0, 0, 0}, {1, 1, 1}, true);
             Rigidbody& b = s.Ball("mover", {5, 0, 0});
             b.SetIsKinematic(true);
             return std::pair{&b.transform(), &t};
         },
         true},
        {"static collider moved into a static trigger", staticIntoStaticTrigger, false},
        {"static trigger moved onto a static collider", triggerOntoPost, false},
        {"trigger of a kinematic body moved onto a static collider",
         [](Stage& s) {
             Collider& t = s.Box("trigger", {5, 0, 0}, {1, 1, 1}, true);
             t.gameObject().AddComponent<Rigidbody>().SetIsKinematic(true);
             s.Box("post", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
             return std::pair{&t.transform(), &t};
         },
         true},
    };
    const Vec3 inside{0, 0, 0}, outside{5, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        auto [mover, trigger] = c.build(s);
        Recorder& log = Stage::Record(*trigger);
        s.scene.Start();
        s.Frames(2);
        mover->SetPosition(inside);
        s.Frames(10);
        const size_t once = c.reported ? 1 : 0;
        EXPECT_EQ(log.entered.size(), once);
        EXPECT_TRUE(log.exited.empty());
        mover->SetPosition(outside);
        s.Frames(10);
        EXPECT_EQ(log.entered.size(), once);
        EXPECT_EQ(log.exited.size(), once);
    }
}

TEST_F(PhysicsTest, StaticTriggerGivenARigidbodyMeetsTheStaticColliderItStandsOn) {
    BoxCollider& trigger = Box("trigger", {0, 0, 0}, {1, 1, 1}, true);
    Box("post", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    Recorder& log = Record(trigger);
    scene.Start();
    Frames(5);
    EXPECT_TRUE(log.entered.empty());

    // Nothing moves: the rigidbody alone makes the trigger one that meets static colliders.
    trigger.gameObject().AddComponent<Rigidbody>().SetIsKinematic(true);
    Frames(5);
    EXPECT_EQ(log.entered.size(), 1u);
}

// Hiding a collider is not leaving the volume: the game counts trigger exits (runs), and a
// ball hidden inside a volume has not left it.
TEST(TriggerDisable, TakingAColliderAwayEndsTheOverlapAndBringingItBackEntersAgain) {
    struct Case {
        const char* name;
        std::function<void(Collider& trigger, Collider& ball, bool on)> toggle;
        bool exitOnDisable;
        size_t exits;
    };
    const auto disableBall = [](Collider&, Collider& ball, bool on) { ball.enabled = on; };
    const auto deactivateBall = [](Collider&, Collider& ball, bool on) {
        ball.gameObject().SetActive(on);
    };
    const auto disableTrigger = [](Collider& t, Collider&, bool on) { t.enabled = on; };
    const auto deactivateTrigger = [](Collider& t, Collider&, bool on) {
        t.gameObject().SetActive(on);
    };
    const std::vector<Case> cases = {
        {"ball collider disabled", disableBall, false, 0},
        {"ball object deactivated", deactivateBall, false, 0},
        {"trigger collider disabled", disableTrigger, false, 0},
        {"trigger object deactivated", deactivateTrigger, false, 0},
        {"ball collider disabled, exits asked for", disableBall, true, 1},
        {"trigger object deactivated, exits asked for", deactivateTrigger, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        Collider& trigger = s.Box("layer", {0, 0, 0}, {4, 4, 4}, true);
        Rigidbody& ball = s.Ball("ball", {0, 0, 0});
        ball.SetUseGravity(false);
        Collider& ballCollider = Stage::ColliderOf(ball);
        Recorder& triggerLog = Stage::Record(trigger);
        Recorder& ballLog = Stage::Record(ball);
        s.world().triggerExitOnDisable = c.exitOnDisable;
        s.scene.Start();
        s.Frames(5);
        ASSERT_EQ(triggerLog.entered.size(), 1u);

        c.toggle(trigger, ballCollider, false);
        s.Frames(5);
        EXPECT_EQ(triggerLog.exited.size(), c.exits);
        EXPECT_EQ(ballLog.exited.size(), c.exits);

        c.toggle(trigger, ballCollider, true);
        s.Frames(5);
        EXPECT_EQ(triggerLog.entered.size(), 2u);
        EXPECT_EQ(ballLog.entered.size(), 2u);
        EXPECT_EQ(triggerLog.exited.size(), c.exits);
    }
}

TEST_F(PhysicsTest, TriggersDoNotReportEachOther) {
    BoxCollider& outer = Box("outer", {0, 0, 0}, {10, 2, 10}, true);
    BoxCollider& inner = Box("inner", {0, 0, 0}, {1, 1, 1}, true);
    Recorder& outerLog = Record(outer);
    Recorder& innerLog = Record(inner);
    scene.Start();
    Frames(5);
    inner.transform().SetPosition({0.5f, 0, 0});
    Frames(5);
    EXPECT_TRUE(outerLog.entered.empty());
    EXPECT_TRUE(innerLog.entered.empty());
}

TEST_F(PhysicsTest, TriggerUnderABodyFollowsItAndReportsToTheBodysObject) {
    // A figure with a kinematic body and a hand trigger below it, as the fielders are built.
    GameObject& figure = scene.CreateObject("figure");
    figure.transform.SetPosition({5, 1, 0});
    figure.AddComponent<Rigidbody>().SetIsKinematic(true);
    Recorder& figureLog = figure.AddComponent<Recorder>();
    GameObject& hand = scene.CreateObject("hand", &figure.transform);
    hand.transform.SetLocalPosition({0, 0.5f, 0});
    auto& handTrigger = hand.AddComponent<SphereCollider>();
    handTrigger.radius = 0.3f;
    handTrigger.isTrigger = true;
    Recorder& handLog = hand.AddComponent<Recorder>();

    Rigidbody& ball = Ball("ball", {0, 1.5f, 0});
    ball.SetUseGravity(false);
    scene.Start();
    Frames(5);
    EXPECT_TRUE(handLog.entered.empty());

    figure.transform.SetPosition({0, 1, 0});
    Frames(3);
    ASSERT_EQ(handLog.entered.size(), 1u);
    EXPECT_EQ(handLog.entered[0], &ColliderOf(ball));
    EXPECT_EQ(figureLog.entered.size(), 1u);
}

}  // namespace
}  // namespace engine::physics_test
