#include <gtest/gtest.h>

#include "GlFixture.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Renderer.h"
#include "scene/look/MeshBuilder.h"

namespace window_test {
namespace {

using engine::Color;
using engine::Vec3;

// A ball on a lawn under the sun, seen from behind and above like the bowling camera.
struct BallOnGrass {
    engine::Scene scene{1};
    engine::GameObject* ball = nullptr;
    engine::GameObject* camera = nullptr;
    engine::AmbientOcclusionEffect* occlusion = nullptr;

    BallOnGrass() {
        auto& assets = scene.System<engine::AssetStore>();
        scene::look::MeshBuilder ground;
        ground.Grid({40, 40}, 4, 4, {1, 1});
        auto& groundMesh = assets.Add<engine::Mesh>(ground.Build("ground"));
        scene::look::MeshBuilder sphere;
        sphere.Sphere(0.5f, 24, 12);
        auto& ballMesh = assets.Add<engine::Mesh>(sphere.Build("ball"));
        auto& grass = assets.Add<engine::Material>("grass");
        grass.color = Color{0.25f, 0.55f, 0.2f, 1};
        auto& leather = assets.Add<engine::Material>("leather");
        leather.color = Color{0.75f, 0.08f, 0.06f, 1};

        auto& g = scene.CreateObject("Ground");
        auto& gr = g.AddComponent<engine::MeshRenderer>();
        gr.mesh = &groundMesh;
        gr.sharedMaterial = &grass;

        ball = &scene.CreateObject("Ball");
        ball->transform.SetPosition(Vec3(0, 0.5f, 0));
        auto& br = ball->AddComponent<engine::MeshRenderer>();
        br.mesh = &ballMesh;
        br.sharedMaterial = &leather;

        camera = &scene.CreateObject("Main Camera");
        camera->tag = "MainCamera";
        camera->transform.SetPosition(Vec3(0, 2.5f, -6));
        camera->transform.LookAt(Vec3(0, 0.5f, 0));
        auto& cam = camera->AddComponent<engine::Camera>();
        cam.backgroundColor = Color{0.45f, 0.65f, 0.9f, 1};
        occlusion = &camera->AddComponent<engine::AmbientOcclusionEffect>();

        auto& sun = scene.CreateObject("Sun");
        sun.transform.SetEulerAngles(Vec3(50, 30, 0));
        sun.AddComponent<engine::Light>();
        scene.input.SetScreenSize(320, 180);
        scene.Start();
        scene.Step(1.0f / 60);
    }
};

TEST_F(GlTest, RedBallSitsOnGreenGrassUnderTheSky) {
    BallOnGrass world;
    const Picture p = Draw(world.scene);
    p.Save("ball-on-grass");
    // The camera looks at the ball: it fills the middle of the picture.
    EXPECT_GT(p.Share(154, 83, 166, 95, IsRed), 0.9f);
    // Grass below it, sky above the horizon.
    EXPECT_GT(p.Share(0, 150, 319, 179, IsGreen), 0.9f);
    const Vec3 sky = p.Mean(0, 0, 319, 10);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(sky.b, 0.6f);
    // Nothing red away from the ball.
    EXPECT_LT(p.Share(0, 0, 100, 179, IsRed), 0.01f);
}

}  // namespace
}  // namespace window_test
