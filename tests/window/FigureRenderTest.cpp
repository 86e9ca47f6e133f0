#include <gtest/gtest.h>

#include "GlFixture.h"
#include "TestWorld.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "scene/figures/Skeleton.h"
#include "scene/look/Figures.h"
#include "scene/look/LookAssets.h"

namespace window_test {
namespace {

using engine::Vec3;

// Pixels that are not the sky.
bool IsFigure(const Vec3& c) {
    return !(c.b > c.r + 0.2f && c.b > 0.6f);
}

// A figure facing the camera, its parts on its bones: a clip that raises the right arm puts
// the arm's pixels above the shoulder, where there were none.
TEST_F(GlTest, FigurePartsFollowTheBonesTheirClipPoses) {
    TestWorld world({0, 1.1f, 3.5f}, {0, 1.1f, 0});
    scene::look::PrepareLook(world.scene, {true});
    auto& figure = world.scene.CreateObject("Fielder");
    scene::BuildSkeleton(world.scene, figure.transform);
    const scene::look::FigureMeshes parts = scene::look::DressFigure(world.scene, figure.transform);
    EXPECT_FALSE(parts.shirt.empty());
    auto& raise =
        world.scene.System<engine::AssetStore>().Add<engine::AnimationClip>("Raise", 0.5f);
    raise.AddEulerKey(scene::bone::RightArm, 0, Vec3(0, 0, 0));
    raise.AddEulerKey(scene::bone::RightArm, 0.5f, Vec3(0, 0, 170));
    auto& anim = figure.AddComponent<engine::Animation>();
    anim.AddClip(raise);
    world.Settle();

    // The figure faces the camera: its right side is on the picture's left, and the top of
    // its head is about 60 rows down.
    const Picture rest = Draw(world.scene);
    EXPECT_GT(rest.Share(145, 60, 175, 130, IsFigure), 0.3f);
    const float before = rest.Share(130, 30, 156, 56, IsFigure);
    anim.Play("Raise");
    for (int i = 0; i < 40; ++i) world.scene.Step(1.0f / 60);
    const Picture raised = Draw(world.scene);
    EXPECT_LT(before, 0.01f);
    EXPECT_GT(raised.Share(130, 30, 156, 56, IsFigure), 0.025f);
    if (HasFailure()) {
        rest.Save("figure-rest");
        raised.Save("figure-raised");
    }
}

}  // namespace
}  // namespace window_test
