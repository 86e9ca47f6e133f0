/*
 * Checks the camera's mapping between screen pixels and world points, its choice of main camera
 * and its list of post effects. The fixture provides a 1280 by 720 screen and one tagged camera,
 * which the tests pose through its transform. The mapping is tested against itself in both
 * directions, against the transform's forward vector, against values worked out by hand and
 * against the matrices. A new screen size counts only after a scene step.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffect.h"

using namespace engine;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A new fixture is built for each test, so a disabled camera or a changed screen size does not
// reach the next one.
struct CameraFixture : ::testing::Test {
    Scene scene;
    GameObject* go = nullptr;
    Camera* cam = nullptr;
    void SetUp() override {
        scene.input.SetScreenSize(1280, 720);
        scene.Step(0);  // the screen size is applied with the frame's input
        go = &scene.CreateObject("Main Camera");
        go->tag = "MainCamera";
        cam = &go->AddComponent<Camera>();
    }
};

// Camera poses: the bowling pose, a turned and tilted one, and a look straight down.
const Vec3 kPoses[][2] = {
    {{1.3f, 4, -13}, {25, 0, 0}},
    {{-20, 6, 40}, {-10, 135, 5}},
    {{0, 50, 0}, {90, 0, 0}},
};

TEST_F(CameraFixture, RayThroughTheScreenCentreIsTheCameraForward) {
    for (const auto& pose : kPoses) {
        go->transform.SetPosition(pose[0]);
        go->transform.SetEulerAngles(pose[1]);
        const Ray ray = cam->ScreenPointToRay(Vec2(640, 360));
        ExpectNear(ray.direction, go->transform.forward(), 1e-5f);
        // The ray starts on the near plane, not at the camera's own position.
        ExpectNear(ray.origin, pose[0] + go->transform.forward() * cam->nearClipPlane);
    }
}

TEST_F(CameraFixture, ScreenAndWorldPointsMapBackAndForth) {
    // x and y are pixels and z is the depth. The points take in two opposite corners, the centre
    // and depths from 0.5 to 75.
    const Vec3 screenPoints[] = {{0, 0, 1}, {640, 360, 10}, {1280, 720, 0.5f}, {100, 650, 75}};
    for (const auto& pose : kPoses) {
        go->transform.SetPosition(pose[0]);
        go->transform.SetEulerAngles(pose[1]);
        for (const Vec3& s : screenPoints) {
            const Vec3 world = cam->ScreenToWorldPoint(s);
            ExpectNear(cam->WorldToScreenPoint(world), s, 1e-2f);
            // The depth is the distance along the view direction.
            EXPECT_NEAR(glm::dot(world - pose[0], go->transform.forward()), s.z, 1e-3f);
        }
    }
}

TEST_F(CameraFixture, ScreenEdgesFollowTheFieldOfViewAndAspect) {
    cam->fieldOfView = 90;  // tan(45) = 1: the top edge at depth d is d above the axis
    ExpectNear(cam->ScreenToWorldPoint(Vec3(640, 720, 5)), Vec3(0, 5, 5));
    // The half width is the half height times the aspect: 5 * 16 / 9, about 8.89 at depth 5. The
    // camera is still unturned at the origin, so world and view axes agree.
    ExpectNear(cam->ScreenToWorldPoint(Vec3(1280, 360, 5)), Vec3(5 * 16.f / 9, 0, 5));
    // Left-handed: +x is to the right of a camera looking along +z.
    EXPECT_GT(cam->WorldToScreenPoint(Vec3(1, 0, 5)).x, 640);
    EXPECT_GT(cam->WorldToScreenPoint(Vec3(0, 1, 5)).y, 360);
}

TEST_F(CameraFixture, MatricesAgreeWithTheScreenMapping) {
    go->transform.SetPosition(Vec3(-20, 6, 40));
    go->transform.SetEulerAngles(Vec3(-10, 135, 5));
    const Vec3 world = cam->ScreenToWorldPoint(Vec3(300, 500, 20));
    const Vec4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix() * Vec4(world, 1);
    // Dividing by w brings the visible range to -1..1, which the checks scale back to pixels: x =
    // 300 corresponds to -0.53125, and (-0.53125 + 1) / 2 * 1280 = 300.
    const Vec2 ndc = Vec2(clip) / clip.w;
    EXPECT_NEAR((ndc.x + 1) * 0.5f * 1280, 300, 0.05f);
    EXPECT_NEAR((ndc.y + 1) * 0.5f * 720, 500, 0.05f);
}

TEST_F(CameraFixture, AspectFollowsTheScreenSize) {
    scene.input.SetScreenSize(720, 1280);
    scene.Step(0);
    EXPECT_FLOAT_EQ(cam->aspect(), 720.f / 1280.f);
}

TEST_F(CameraFixture, MainIsTheFirstEnabledCameraOnAnActiveTaggedObject) {
    EXPECT_EQ(Camera::Main(scene), cam);
    auto& other = scene.CreateObject("Other Camera");
    other.tag = "MainCamera";
    Camera& second = other.AddComponent<Camera>();
    // The first camera drops out through its own flag and the second through its object, so both
    // conditions are tried separately. The last camera is enabled and active but has no tag, and
    // must not be picked.
    cam->enabled = false;
    EXPECT_EQ(Camera::Main(scene), &second);
    other.SetActive(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
    scene.CreateObject("Untagged Camera").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene), nullptr);
}

TEST_F(CameraFixture, AmbientOcclusionIsAPostEffectThatCanBeSwitchedOff) {
    // Adding the component to the camera's object is enough for the camera to list it. Disabled
    // effects stay in the list, so whoever walks it has to check the enabled flag.
    auto& ao = go->AddComponent<AmbientOcclusionEffect>();
    ASSERT_EQ(cam->PostEffects().size(), 1u);
    EXPECT_EQ(cam->PostEffects().front(), &ao);
    ao.enabled = false;
    EXPECT_EQ(cam->PostEffects().size(), 1u);  // switched off, still there
    EXPECT_FALSE(cam->PostEffects().front()->enabled);
}

}  // namespace
