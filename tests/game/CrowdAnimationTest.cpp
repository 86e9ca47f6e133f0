#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/UVAnimation.h"

namespace game::test {
namespace {

// One surface of the crowd: a renderer with its sheet and the animation stepping it.
struct CrowdScene {
    static constexpr float kFrame = 1.0f / 60;
    engine::Material sheet{"CrowdSheet"};
    engine::Scene scene{3};
    engine::MeshRenderer* renderer = nullptr;
    UVAnimation* crowd = nullptr;

    // Each change of the offset, with the game time it was first seen.
    struct Change {
        double time;
        Vec2 offset;
    };
    std::vector<Change> changes;

    explicit CrowdScene(Vec2 layout = {4, 2}, bool animateFromTheStart = true) {
        auto& stand = scene.CreateObject("CrowdSection");
        renderer = &stand.AddComponent<engine::MeshRenderer>();
        renderer->sharedMaterial = &sheet;
        crowd = &stand.AddComponent<UVAnimation>();
        crowd->textureMatrix = layout;
        crowd->animateCrowd = animateFromTheStart;
        scene.Start();
    }

    Vec2 offset() const { return renderer->activeMaterial()->mainTextureOffset; }

    void Seconds(double seconds) {
        const double end = scene.time.time + seconds - 1e-9;
        while (scene.time.time < end) {
            scene.Step(kFrame);
            if (!renderer->HasOwnMaterial()) continue;
            if (changes.empty() || changes.back().offset != offset())
                changes.push_back({scene.time.time, offset()});
        }
    }
};

const std::vector<Vec2> kFourByTwo = {{0, 0},     {0.25f, 0},     {0.5f, 0},     {0.75f, 0},
                                      {0, -0.5f}, {0.25f, -0.5f}, {0.5f, -0.5f}, {0.75f, -0.5f}};

TEST(CrowdAnimation, AFourByTwoSheetStepsThroughItsEightCellsInOrderAndStartsAgain) {
    // The switch set from the start: the frame step starts the animation in the first frame,
    // and the start-up sequence, finding it running, starts no second one that would show
    // the cells out of order.
    CrowdScene c;
    c.Seconds(0.1);
    EXPECT_TRUE(c.crowd->animate);
    c.Seconds(4);
    ASSERT_GE(c.changes.size(), 20u);
    for (size_t i = 0; i < c.changes.size(); ++i) {
        EXPECT_EQ(c.changes[i].offset, kFourByTwo[i % 8]) << "step " << i;
        if (i == 0) continue;
        const double step = c.changes[i].time - c.changes[i - 1].time;
        EXPECT_GE(step, 0.1 - 1e-6) << "step " << i;
        EXPECT_LE(step, 0.1 + CrowdScene::kFrame + 1e-6) << "step " << i;
    }
    // The first cell shows after the start delay.
    EXPECT_NEAR(c.changes.front().time, 0.5, 2 * CrowdScene::kFrame);
}

TEST(CrowdAnimation, ClearingTheSwitchEndsAfterThePassAndSettingItRestartsWithinAFrame) {
    CrowdScene c;
    c.Seconds(0.5 + 0.35);  // into the pass, at its fourth cell
    ASSERT_EQ(c.changes.size(), 4u);
    c.crowd->animateCrowd = false;
    c.Seconds(2);
    // The pass ran to its end, and no new one began.
    ASSERT_EQ(c.changes.size(), 8u);
    EXPECT_EQ(c.changes.back().offset, kFourByTwo.back());
    EXPECT_FALSE(c.crowd->animate);

    c.crowd->animateCrowd = true;
    c.Seconds(CrowdScene::kFrame);
    EXPECT_TRUE(c.crowd->animate);
    EXPECT_TRUE(c.crowd->IsSequenceRunning("Animate"));
    c.Seconds(1.2);
    ASSERT_GE(c.changes.size(), 10u);
    EXPECT_EQ(c.changes[8].offset, kFourByTwo[0]);
    EXPECT_EQ(c.changes[9].offset, kFourByTwo[1]);
}

TEST(CrowdAnimation, WithTheSwitchClearTheStartUpPassEndsAtOnceAndLeavesTheSheetAlone) {
    CrowdScene c({4, 2}, false);
    c.Seconds(0.6);
    EXPECT_TRUE(c.crowd->animate);  // the start-up sequence has begun the pass loop
    c.Seconds(1);
    EXPECT_FALSE(c.crowd->animate);
    EXPECT_FALSE(c.crowd->IsSequenceRunning("Animate"));
    EXPECT_TRUE(c.changes.empty());
    EXPECT_FLOAT_EQ(c.crowd->_xOffset, 0.25f);
    EXPECT_FLOAT_EQ(c.crowd->_yOffset, 0.5f);
}

TEST(CrowdAnimation, APauseFreezesTheCrowd) {
    CrowdScene c;
    c.Seconds(0.75);
    const size_t before = c.changes.size();
    c.scene.time.timeScale = 0;
    c.Seconds(0);
    for (int i = 0; i < 120; ++i) c.scene.Step(CrowdScene::kFrame);
    c.scene.time.timeScale = 1;
    c.Seconds(0.05);
    EXPECT_EQ(c.changes.size(), before);
}

// A sheet with no cell (fewer than one column or row) would loop through an empty pass for
// ever in one frame: the pass ends the animation instead and says so once.
class EmptySheet : public ::testing::TestWithParam<Vec2> {};

TEST_P(EmptySheet, EndsThePassAndLogsOneLine) {
    engine::LogCapture log;
    CrowdScene c(GetParam());
    c.Seconds(3);
    EXPECT_TRUE(c.changes.empty());
    EXPECT_EQ(log.Count("UVAnimation on CrowdSection"), 1);
    // The switch stays set: each restart ends the same way, without another line.
    c.crowd->animateCrowd = false;
    c.Seconds(2);
    EXPECT_FALSE(c.crowd->animate);
}

INSTANTIATE_TEST_SUITE_P(Layouts, EmptySheet,
                         ::testing::Values(Vec2(0, 0), Vec2(4, 0), Vec2(0, 2), Vec2(4, 0.5f)));

TEST(CrowdAnimation, ASheetOfThreeByThreeWalksEveryCellWithARaggedCellWidth) {
    CrowdScene c({3, 3});
    c.Seconds(0.5 + 0.9 + 0.05);
    ASSERT_EQ(c.changes.size(), 10u);  // nine cells, then the next pass's first
    const float third = 1.0f / 3;
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(c.changes[static_cast<size_t>(i)].offset.x, third * static_cast<float>(i % 3),
                    1e-5f);
        EXPECT_NEAR(c.changes[static_cast<size_t>(i)].offset.y, -third * static_cast<float>(i / 3),
                    1e-5f);
    }
    EXPECT_EQ(c.changes[9].offset, Vec2(0, 0));
}

}  // namespace
}  // namespace game::test
