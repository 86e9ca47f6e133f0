#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffect.h"
#include "game/My_Scripts/VisualEnhancemmentManager.h"

namespace game::test {
namespace {

// A camera with its ambient-occlusion effect and the guard watching it.
struct GuardScene {
    engine::Scene scene{1};
    engine::AmbientOcclusionEffect* effect = nullptr;
    VisualEnhancemmentManager* guard = nullptr;

    GuardScene() {
        auto& camera = scene.CreateObject("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<engine::Camera>();
        effect = &camera.AddComponent<engine::AmbientOcclusionEffect>();
        guard = &camera.AddComponent<VisualEnhancemmentManager>();
        guard->ambientEffect = effect;
        scene.Start();
    }

    // Frames of real duration 1 / (fps + 0.5), so each truncates to fps, with the k-th rate
    // used while game time is in the k-th two seconds: the frame in which a sample is taken
    // is the last of its spell.
    void PlayAtRates(const std::array<int, 3>& fps, double until = 7) {
        while (scene.time.time < until) {
            const int k = std::min(2, static_cast<int>(scene.time.time / 2));
            scene.Step(1.0f / (static_cast<float>(fps[static_cast<size_t>(k)]) + 0.5f));
        }
    }
};

struct SamplesCase {
    std::array<int, 3> fps;
    bool effectStays;
};

class FrameRateGuard : public ::testing::TestWithParam<SamplesCase> {};

TEST_P(FrameRateGuard, SwitchesTheEffectOffOnlyWhenEverySampleIsSlow) {
    GuardScene g;
    g.PlayAtRates(GetParam().fps);
    EXPECT_EQ(g.effect->enabled, GetParam().effectStays);
    // The effect stays on the camera, switched off or not.
    EXPECT_EQ(g.guard->gameObject().GetComponent<engine::AmbientOcclusionEffect>(), g.effect);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, FrameRateGuard,
    ::testing::Values(SamplesCase{{29, 31, 29}, true}, SamplesCase{{29, 29, 29}, false},
                      SamplesCase{{31, 29, 29}, true}, SamplesCase{{29, 29, 31}, true},
                      // 30 is not slow.
                      SamplesCase{{29, 30, 29}, true}, SamplesCase{{60, 60, 60}, true},
                      SamplesCase{{5, 12, 29}, false}));

TEST(FrameRateGuardSamples, AFrameOfNoDurationIsTheSlowestSample) {
    GuardScene g;
    g.scene.Step(0);
    EXPECT_EQ(g.guard->GetFPS(), std::numeric_limits<int>::min());
    g.scene.Step(1.0f / 29.5f);
    EXPECT_EQ(g.guard->GetFPS(), 29);
    // A frame too short for an int still reads as fast, not as a wrapped-round slow one.
    g.scene.Step(1e-12f);
    EXPECT_EQ(g.guard->GetFPS(), std::numeric_limits<int>::max());
}

TEST(FrameRateGuardSamples, SamplesRealTimeSoAPauseDelaysThemButDoesNotSlowThem) {
    GuardScene g;
    // Ten seconds of slow frames with the game paused: game time stands still, no sample.
    g.scene.time.timeScale = 0;
    for (int i = 0; i < 295; ++i) g.scene.Step(1.0f / 29.5f);
    EXPECT_TRUE(g.effect->enabled);
    g.scene.time.timeScale = 1;
    g.PlayAtRates({29, 29, 29});
    EXPECT_FALSE(g.effect->enabled);

    // A slowed game (time scale 0.5) at a fast real rate: the samples read the real frame.
    GuardScene slowed;
    slowed.scene.time.timeScale = 0.5f;
    for (int i = 0; i < 60 * 14; ++i) slowed.scene.Step(1.0f / 60);
    EXPECT_TRUE(slowed.effect->enabled);
}

TEST(FrameRateGuardSamples, ActsOnceAndNeverSwitchesTheEffectBackOn) {
    GuardScene g;
    g.PlayAtRates({20, 20, 20});
    ASSERT_FALSE(g.effect->enabled);
    EXPECT_FALSE(g.guard->IsSequenceRunning("SampleFPSAndDeActivateFilters"));
    g.PlayAtRates({60, 60, 60}, 20);
    EXPECT_FALSE(g.effect->enabled);

    // A guard without an effect to watch (the effect held by the command line) does nothing.
    GuardScene held;
    held.guard->ambientEffect = nullptr;
    held.PlayAtRates({20, 20, 20});
    EXPECT_TRUE(held.effect->enabled);
}

}  // namespace
}  // namespace game::test
