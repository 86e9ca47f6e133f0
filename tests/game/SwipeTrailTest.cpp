// The swipe trail keeps to a plane facing the camera through its own position.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/SwipeTrail/SwipeTrail.h"

namespace game::test {
namespace {

// A small scene with a camera at z = -20 and a trail object whose starting position, chosen by
// each test, fixes the plane.
struct TrailScene {
    explicit TrailScene(Vec3 trailAt) {
        scene.input.SetScreenSize(1280, 720);
        GameObject& cameraObject = scene.CreateObject("MainCamera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform.SetPosition(Vec3(0, 2, -20));
        camera = &cameraObject.AddComponent<engine::Camera>();
        GameObject& trailObject = scene.CreateObject("SwipeTrail");
        trailObject.transform.SetPosition(trailAt);
        renderer = &trailObject.AddComponent<engine::MeshRenderer>();
        // Starts hidden, so a renderer found enabled later was switched on during the step.
        renderer->enabled = false;
        trail = &trailObject.AddComponent<SwipeTrail>();
        trail->tr = renderer;
        // Runs last, once the components exist and tr is set.
        scene.Start();
    }
    engine::Scene scene;
    // Borrowed pointers to components that belong to the scene above.
    engine::Camera* camera = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    SwipeTrail* trail = nullptr;
};

TEST(SwipeTrail, FollowsThePointerOnItsPlaneAndShows) {
    TrailScene s(Vec3(3, -1, 0));
    s.scene.input.PointerMove({900, 500});
    s.scene.Step(1 / 60.0f);
    const engine::Ray ray = s.camera->ScreenPointToRay({900, 500});
    // The plane faces the camera (normal -z) through z = 0, 20 units down the camera's axis.
    const Vec3 expected = ray.GetPoint(s.trail->rayDistance);
    EXPECT_NEAR(expected.z, 0, 1e-3);
    // The pointer is off the screen centre (640, 360), so its ray slants and needs more than the
    // straight 20 units to reach the plane.
    EXPECT_GT(s.trail->rayDistance, 20);
    EXPECT_NEAR(glm::distance(s.trail->transform().position(), expected), 0, 1e-3);
    EXPECT_TRUE(s.renderer->enabled);
}

TEST(SwipeTrail, BehindTheCameraStaysWhereItIsAndHidden) {
    // The plane at z = -30 lies 10 units behind the camera at z = -20. The ray through the screen
    // centre points along +z, so it meets the plane at a distance of about -10.
    TrailScene s(Vec3(0, 0, -30));
    s.scene.input.PointerMove({640, 360});
    s.scene.Step(1 / 60.0f);
    EXPECT_LT(s.trail->rayDistance, 0);
    EXPECT_EQ(s.trail->transform().position(), Vec3(0, 0, -30));
    EXPECT_FALSE(s.renderer->enabled);
}

}  // namespace
}  // namespace game::test
