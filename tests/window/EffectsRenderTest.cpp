#include <gtest/gtest.h>

#include "GlFixture.h"
#include "TestWorld.h"
#include "engine/render/ParticleSystem.h"

namespace window_test {
namespace {

using engine::Color;
using engine::Vec3;

// Over a black sky even a fading particle shows its warm colour.
bool IsYellow(const Vec3& c) {
    return c.r > 0.25f && c.g > 0.2f && c.b < 0.5f * c.r;
}

// A ball flying across the view with its trail of particles in their start colour: the trail
// stays behind where the ball has been, and fades once the emission stops.
TEST_F(GlTest, ATrailOfParticlesFollowsAMovingEmitter) {
    TestWorld world({0, 1, -8}, {0, 1, 0});
    engine::Camera::Main(world.scene)->backgroundColor = Color{0, 0, 0, 1};
    auto& ball = world.scene.CreateObject("Ball");
    ball.transform.SetPosition(Vec3(-3, 1, 0));
    auto& trail = ball.AddComponent<engine::ParticleSystem>();
    trail.startColor = Color{1, 0.9f, 0.1f, 1};
    trail.startSpeed = 0;
    trail.startSize = 0.3f;
    trail.startLifetime = 0.3f;
    trail.emissionRate = 120;
    world.Settle();
    trail.Play();
    for (int i = 0; i < 30; ++i) {
        ball.transform.Translate(Vec3(0.2f, 0, 0));
        world.scene.Step(1.0f / 60);
        renderer().Observe(world.scene);
    }
    // The ball is now at x = 3: particles lie along its last 0.3 s of flight, none ahead of it.
    const Picture p = Draw(world.scene);
    // The share of yellow pixels in a 7x7 box around where the flight passed x.
    const auto yellowAt = [&](float x) {
        const Vec3 s = engine::Camera::Main(world.scene)->WorldToScreenPoint(Vec3(x, 1, 0));
        const int px = static_cast<int>(s.x), py = static_cast<int>(180 - s.y);
        return p.Share(px - 3, py - 3, px + 3, py + 3, IsYellow);
    };
    EXPECT_GT(yellowAt(1.5f), 0.3f);  // behind the ball
    EXPECT_EQ(yellowAt(4.5f), 0.0f);  // ahead of it
    // Older than their lifetime: gone from where the flight began.
    EXPECT_EQ(yellowAt(-2.5f), 0.0f);
    trail.Stop();
    for (int i = 0; i < 40; ++i) world.scene.Step(1.0f / 60);
    EXPECT_EQ(Draw(world.scene).Share(0, 0, 319, 179, IsYellow), 0.0f);
    if (HasFailure()) p.Save("particle-trail");
}

// A celebration burst throws confetti up and about; Clear takes it away at once.
TEST_F(GlTest, BurstsScatterConfettiThatClearRemoves) {
    TestWorld world({0, 2, -10}, {0, 2, 0});
    auto& popper = world.scene.CreateObject("Popper");
    popper.transform.SetPosition(Vec3(0, 0, 0));
    auto& burst = popper.AddComponent<engine::ParticleSystem>();
    burst.looping = false;
    burst.emissionRate = 0;
    burst.burstCount = 80;
    burst.startSpeed = 6;
    burst.startSize = 0.25f;
    burst.startLifetime = 2;
    world.Settle();
    const Picture before = Draw(world.scene);
    burst.Play();
    for (int i = 0; i < 30; ++i) world.scene.Step(1.0f / 60);
    const Picture during = Draw(world.scene);
    // Many bright colours scattered about the popper.
    EXPECT_GT(during.DifferenceFrom(before), 320.0 * 180 * 0.5);
    int coloured = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            if (glm::length(during.At(x, y) - before.At(x, y)) > 0.2f) ++coloured;
    EXPECT_GT(coloured, 100);
    if (HasFailure()) during.Save("confetti");
    burst.Clear();
    world.scene.Step(1.0f / 60);
    EXPECT_EQ(Draw(world.scene).DifferenceFrom(before), 0.0);
}

TEST_F(GlTest, ATrailRendererLeavesARibbonThatShortensWhenTheObjectStops) {
    TestWorld world({0, 0, -4}, {0, 0, 0});
    auto& pen = world.scene.CreateObject("Pen");
    pen.transform.SetPosition(Vec3(-1.5f, 0, 0));
    auto& ribbon = pen.AddComponent<engine::TrailRenderer>();
    ribbon.time = 0.3f;
    ribbon.startWidth = 0.2f;
    ribbon.endWidth = 0.05f;
    world.Settle();
    for (int i = 0; i < 15; ++i) {
        pen.transform.Translate(Vec3(0.2f, 0, 0));
        world.scene.Step(1.0f / 60);
        renderer().Observe(world.scene);
    }
    auto ink = [](const Vec3& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };
    const Picture moving = Draw(world.scene);
    // The ribbon spans the last 0.3 s of the path: from about x = -0.3 to x = 1.5.
    EXPECT_GT(moving.Share(170, 88, 210, 92, ink), 0.5f);
    for (int i = 0; i < 30; ++i) world.scene.Step(1.0f / 60);
    renderer().Observe(world.scene);
    EXPECT_EQ(Draw(world.scene).Share(0, 0, 319, 179, ink), 0.0f);
}

}  // namespace
}  // namespace window_test

namespace window_test {
namespace {

// The touch trail is drawn on the screen where the finger went, whatever the camera looks at,
// and fades on real time: a frozen game does not keep it.
TEST_F(GlTest, AScreenTrailLiesWhereTheFingerWentAndFadesInAFrozenGame) {
    TestWorld world({0, 1, -8}, {0, 1, 0});
    engine::Camera::Main(world.scene)->backgroundColor = Color{0, 0, 0, 1};
    auto& pen = world.scene.CreateObject("TouchTrail");
    auto& ribbon = pen.AddComponent<engine::TrailRenderer>();
    ribbon.screenSpace = true;
    ribbon.time = 0.2f;
    ribbon.startWidth = 40;
    ribbon.endWidth = 40;
    world.Settle();
    auto ink = [](const Vec3& c) { return c.r > 0.5f && c.g > 0.5f && c.b > 0.5f; };
    // Across the middle of a 320 x 180 picture, from a quarter to three quarters of the way.
    for (int i = 0; i <= 8; ++i) {
        ribbon.screenPoint = {80.0f + 20 * i, 90};
        world.scene.Step(1.0f / 60);
        renderer().Observe(world.scene);
    }
    const Picture drawn = Draw(world.scene);
    if (HasFailure()) drawn.Save("screen-trail");
    EXPECT_GT(drawn.Share(150, 88, 235, 92, ink), 0.9f);
    EXPECT_EQ(drawn.Share(0, 0, 60, 179, ink), 0.0f);
    // The camera turning away leaves the ribbon where it lies on the screen.
    engine::Camera::Main(world.scene)->transform().SetEulerAngles(Vec3(0, 90, 0));
    EXPECT_GT(Draw(world.scene).Share(150, 88, 235, 92, ink), 0.9f);

    // Frozen, the trail still fades within its time.
    world.scene.time.timeScale = 0;
    ribbon.emitting = false;
    for (int i = 0; i < 20; ++i) {
        world.scene.Step(1.0f / 60);
        renderer().Observe(world.scene);
    }
    EXPECT_EQ(Draw(world.scene).Share(0, 0, 319, 179, ink), 0.0f);

    // Cleared, it is gone at once.
    ribbon.emitting = true;
    for (int i = 0; i <= 4; ++i) {
        ribbon.screenPoint = {80.0f + 30 * i, 60};
        world.scene.Step(1.0f / 60);
        renderer().Observe(world.scene);
    }
    EXPECT_GT(Draw(world.scene).Share(0, 0, 319, 179, ink), 0.0f);
    ribbon.Clear();
    ribbon.emitting = false;
    world.scene.Step(1.0f / 60);
    renderer().Observe(world.scene);
    EXPECT_EQ(Draw(world.scene).Share(0, 0, 319, 179, ink), 0.0f);
}

}  // namespace
}  // namespace window_test
