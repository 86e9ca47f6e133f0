// The swipe trail keeps to a plane facing the camera through its own position.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/SwipeTrail/SwipeTrail.h"

namespace game::test {
namespace {

// The camera stands at z = -20 looking along +z, and trailAt decides whether the trail's plane
// lies in front of it or behind it.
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
        // Starts hidden, so a test that finds it enabled after a frame knows the component
        // switched it on.
        renderer->enabled = false;
        trail = &trailObject.AddComponent<SwipeTrail>();
        // Wired before Start, so the component has its renderer by the first frame.
        trail->tr = renderer;
        scene.Start();
    }
    engine::Scene scene;
    engine::Camera* camera = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    SwipeTrail* trail = nullptr;
};

TEST(SwipeTrail, FollowsThePointerOnItsPlaneAndShows) {
    TrailScene s(Vec3(3, -1, 0));
    s.scene.input.PointerMove({900, 500});
    s.scene.Step(1 / 60.0f);
    // Rebuilt after the frame from the same pixel. The camera has not moved, so the component's
    // own distance along this ray must give the trail's position.
    const engine::Ray ray = s.camera->ScreenPointToRay({900, 500});
    // The plane faces the camera (normal -z) through z = 0, 20 units down the camera's axis.
    const Vec3 expected = ray.GetPoint(s.trail->rayDistance);
    EXPECT_NEAR(expected.z, 0, 1e-3);
    // The pointer is 260 pixels to the side of the centre (640, 360) and 140 above or below it, so
    // its slanted ray runs further than the straight 20 units before it meets the plane.
    EXPECT_GT(s.trail->rayDistance, 20);
    EXPECT_NEAR(glm::distance(s.trail->transform().position(), expected), 0, 1e-3);
    EXPECT_TRUE(s.renderer->enabled);
}

TEST(SwipeTrail, BehindTheCameraStaysWhereItIsAndHidden) {
    TrailScene s(Vec3(0, 0, -30));
    s.scene.input.PointerMove({640, 360});
    s.scene.Step(1 / 60.0f);
    // The plane at z = -30 is 10 units behind the camera, so the ray through the screen's centre
    // meets it at a distance of about -10. Such a hit must neither move the trail nor show it.
    EXPECT_LT(s.trail->rayDistance, 0);
    EXPECT_EQ(s.trail->transform().position(), Vec3(0, 0, -30));
    EXPECT_FALSE(s.renderer->enabled);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// The match's touch trail: drawn on the screen, fed the finger's place by the component.
struct ScreenTrailScene {
    ScreenTrailScene() {
        scene.input.SetScreenSize(1280, 720);
        GameObject& cameraObject = scene.CreateObject("MainCamera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform.SetPosition(Vec3(0, 2, -20));
        camera = &cameraObject.AddComponent<engine::Camera>();
        GameObject& trailObject = scene.CreateObject("TouchTrail");
        ribbon = &trailObject.AddComponent<engine::TrailRenderer>();
        ribbon->screenSpace = true;
        ribbon->enabled = false;
        trailObject.AddComponent<SwipeTrail>().tr = ribbon;
        scene.Start();
        // One frame passes with no touch, so each test begins from a component that has already
        // updated once.
        scene.Step(1 / 60.0f);
    }
    void Frame() { scene.Step(1 / 60.0f); }
    engine::Scene scene;
    engine::Camera* camera = nullptr;
    engine::TrailRenderer* ribbon = nullptr;
};

TEST(TouchTrail, LiesUnderTheFingerWhileItIsDownAndIsDroppedWhenTheSwipeEnds) {
    ScreenTrailScene s;
    EXPECT_FALSE(s.ribbon->emitting);
    s.scene.input.TouchDown(0, {400, 300});
    s.Frame();
    EXPECT_TRUE(s.ribbon->emitting);
    EXPECT_EQ(s.ribbon->screenPoint, Vec2(400, 300));
    // Read after the touch-down frame, so a clear made when the swipe begins does not count
    // against the moves that follow.
    const auto clears = s.ribbon->clearCount();
    for (int i = 1; i <= 5; ++i) {
        // Steps of 60 pixels across and 10 along y, ending at (700, 350) for i = 5. The place is
        // checked after every frame, so a ribbon lagging one frame behind fails.
        s.scene.input.TouchMove(0, {400.0f + 60 * i, 300.0f + 10 * i});
        s.Frame();
        EXPECT_EQ(s.ribbon->screenPoint, Vec2(400.0f + 60 * i, 300.0f + 10 * i));
    }
    EXPECT_EQ(s.ribbon->clearCount(), clears);
    s.scene.input.TouchUp(0, {720, 350});
    s.Frame();
    EXPECT_FALSE(s.ribbon->emitting);
    // The points must go in the same frame as the release, not merely stop being added to.
    EXPECT_GT(s.ribbon->clearCount(), clears);

    // A mouse drag is a swipe too.
    s.scene.input.PointerDown(0, {100, 100});
    s.Frame();
    EXPECT_TRUE(s.ribbon->emitting);
    // A fresh baseline, since the touch swipe before has already raised the count.
    const auto dragged = s.ribbon->clearCount();
    s.scene.input.PointerUp(0, {200, 120});
    s.Frame();
    EXPECT_FALSE(s.ribbon->emitting);
    EXPECT_GT(s.ribbon->clearCount(), dragged);
}

// The finger stays down throughout, so no clear here can come from a swipe ending; the camera is
// the only thing that changes.
TEST(TouchTrail, ACameraCutDropsTheTrailAndASmoothCameraMoveDoesNot) {
    ScreenTrailScene s;
    s.scene.input.TouchDown(0, {400, 300});
    s.Frame();
    const auto clears = s.ribbon->clearCount();
    // The camera following a shot: a few centimetres and a degree a frame.
    for (int i = 0; i < 30; ++i) {
        s.camera->transform().SetPosition(Vec3(0.05f * static_cast<float>(i), 2, -20));
        s.camera->transform().SetEulerAngles(Vec3(0, static_cast<float>(i), 0));
        s.Frame();
    }
    // By now the camera has gone 1.45 units and turned 29 degrees in all. A cut therefore has to
    // be judged from one frame to the next, not from where the swipe began.
    EXPECT_EQ(s.ribbon->clearCount(), clears);
    EXPECT_TRUE(s.ribbon->emitting);
    // A cut to another view.
    s.camera->transform().SetPosition(Vec3(30, 10, 5));
    // The camera jumps nearly 39 units in this one frame while its heading stays at 29 degrees, so
    // position alone has to trigger the clear.
    s.Frame();
    EXPECT_GT(s.ribbon->clearCount(), clears);
    // Taken anew so that the turn below is judged apart from the jump.
    const auto afterMove = s.ribbon->clearCount();
    // A cut that only turns the camera.
    s.camera->transform().SetEulerAngles(Vec3(0, 120, 0));
    s.Frame();
    // The heading went from 29 to 120 degrees, 91 in one frame, with the position unchanged.
    EXPECT_GT(s.ribbon->clearCount(), afterMove);
}

}  // namespace
}  // namespace game::test
