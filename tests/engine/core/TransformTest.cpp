/*
 * Checks rotation conventions, parent and child poses, aiming and random draws against values
 * worked out by hand. Rotations are judged mainly by where they send the forward and up axes,
 * because those two directions fix a rotation completely while several sets of angles can describe
 * it. Tests with objects build their own scene and read poses straight after setting them, without
 * stepping it.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Transform, EulerAnglesRollThenPitchThenYaw) {
    struct Case {
        Vec3 euler;
        Vec3 forward;
        Vec3 up;
    };
    // The mixed rows pin the order. In {90, 90, 0} pitch sends up from +y to +z, then yaw carries
    // it on to +x; yaw first would leave it at +z.
    const Case cases[] = {
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},    // yaw right turns +z to +x
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},   // positive pitch looks down
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},   // roll tips up toward -x
        {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}},  // pitch before yaw
        {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}},   // roll before yaw
    };
    for (const auto& c : cases) {
        const Quat q = EulerToQuat(c.euler);
        ExpectNear(q * Vec3(0, 0, 1), c.forward);
        ExpectNear(q * Vec3(0, 1, 0), c.up);
    }
}

TEST(Transform, EulerRoundTripIn0To360) {
    const Vec3 angles[] = {{25, 0, 0}, {10, 200, 30}, {350, 45, 180}, {0, 0, 0}};
    for (const auto& e : angles) {
        const Vec3 back = QuatToEuler(EulerToQuat(e));
        // Compares directions, not angles, since the returned triple may differ from the one put
        // in.
        ExpectNear(EulerToQuat(back) * Vec3(0, 0, 1), EulerToQuat(e) * Vec3(0, 0, 1));
        ExpectNear(EulerToQuat(back) * Vec3(0, 1, 0), EulerToQuat(e) * Vec3(0, 1, 0));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0);
            EXPECT_LT(back[i], 360);
        }
    }
    ExpectNear(QuatToEuler(EulerToQuat({25, 0, 0})), {25, 0, 0});
}

TEST(Transform, ParentsCarryChildrenAndReparentingKeepsWorldPose) {
    Scene scene;
    auto& parent = scene.CreateObject("p");
    auto& child = scene.CreateObject("c", &parent.transform);
    child.transform.SetLocalPosition({0, 0, 2});
    parent.transform.SetPosition({1, 0, 0});
    parent.transform.SetEulerAngles({0, 90, 0});
    // The yaw turns the local offset (0, 0, 2) into (2, 0, 0), and the parent's position adds 1.
    ExpectNear(child.transform.position(), {3, 0, 0});
    ExpectNear(child.transform.forward(), {1, 0, 0});

    child.transform.SetParent(nullptr, true);
    ExpectNear(child.transform.position(), {3, 0, 0});
    EXPECT_EQ(parent.transform.childCount(), 0);
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
    Scene scene;
    auto& cam = scene.CreateObject("cam");
    cam.transform.SetPosition({0, 4, -10});
    cam.transform.LookAt(Vec3(0, 4, 0));
    ExpectNear(cam.transform.forward(), {0, 0, 1});
    cam.transform.LookAt(Vec3(10, 4, -10));
    ExpectNear(cam.transform.forward(), {1, 0, 0});
    ExpectNear(cam.transform.up(), {0, 1, 0});
}

TEST(RandomDraws, IntegersExcludeTheTopAndFloatsIncludeBothEnds) {
    Random r(7);
    bool sawLow = false, sawHigh = false;
    // Enough draws that both 1 and 3, the lowest and highest possible integers, should turn up.
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);
        sawLow |= v == 1;
        sawHigh |= v == 3;
        const float f = r.Range(2.0f, -2.0f);  // a above b is allowed
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty integer range yields its lower bound, although the top is otherwise excluded.
    EXPECT_EQ(r.Range(5, 5), 5);
    Random a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
