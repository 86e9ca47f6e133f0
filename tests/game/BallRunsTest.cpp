// Runs: the run layers the ball leaves, the run decision four seconds after the hit, the
// change of strike and the boundary celebrations.
#include <functional>

#include "BallFixture.h"
#include "engine/physics/CylinderCollider.h"
#include "game/My_Scripts/MinorScripts/CollisionDetection.h"

namespace game::test {
namespace {

class RunsTest : public ::testing::Test {
  protected:
    void SetUp() override { Begin(fx); }

    static void Begin(BallFixture& f) {
        f.AcceptChallenge({.over = 3, .runs = 40, .wicketsInHand = 8, .target = 150});
        f.HoldDeliveries();
        f.batsmanManager->firstBatmanIndex = 2;
        f.batsmanManager->secondBatsmanIndex = 3;
    }

    // Ring-shaped run layers, as nested trigger cylinders about the origin.
    void BuildLayers(BallFixture& f, std::initializer_list<float> radii) {
        for (float r : radii) {
            auto& layer = f.scene.CreateObject("Layer" + std::to_string(static_cast<int>(r)));
            auto& volume = layer.AddComponent<engine::CylinderCollider>();
            volume.isTrigger = true;
            volume.radius = r;
            volume.height = 200;
            layer.AddComponent<CollisionDetection>();
        }
    }

    BallFixture fx{3};
};

// Every row of the run decision: runs added, the label, the batsman's figures, who is on strike
// afterwards and which banner plays.
TEST_F(RunsTest, DecisionTable) {
    struct Row {
        const char* name;
        int layers, bounces;
        Vec3 velocity;
        int runs;
        const char* label;  // nullptr: the label is left alone
        int strikerRuns, fours, sixes;
        bool strikeChanges;
        int banner;  // index into banners, or -1
    };
    const Row rows[] = {
        {"never left the first layer", 0, 2, {0, 0, 0}, 0, "0", 0, 0, 0, false, -1},
        {"two layers", 2, 2, {5, 0, 5}, 2, "2", 2, 0, 0, false, 1},
        {"three layers, still rolling", 3, 2, {0, 0, 8}, 4, "4", 4, 1, 0, false, 3},
        {"three layers, rolling across", 3, 3, {-3, 0.5f, 0}, 4, "4", 4, 1, 0, false, 3},
        {"three layers, at rest", 3, 2, {0, 0, 0}, 3, "3", 3, 0, 0, true, 2},
        {"three layers, bouncing on the spot", 3, 4, {0.2f, -4, 0.2f}, 3, "3", 3, 0, 0, true, 2},
        {"four layers on the full", 4, 1, {0, -10, 20}, 6, "6", 6, 0, 1, false, 4},
        {"four layers after a bounce", 4, 2, {0, 0, 20}, 4, "4", 4, 1, 0, false, 3},
        // Past the rope and back off the wall before leaving again: still a boundary.
        {"back in and out again", 5, 2, {0, 0, 20}, 4, "4", 4, 1, 0, false, 3},
        {"back in and out again on the full", 7, 1, {0, 0, 20}, 6, "6", 6, 0, 1, false, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BallFixture f(7);
        Begin(f);
        f.runTexts[0]->text = "<before>";
        f.FloatBall({0, 20, -30}, row.velocity);
        f.StartRunDecision(row.layers, row.bounces);

        f.Seconds(3.95);
        EXPECT_EQ(f.overManager->currentRuns, 40);
        f.Seconds(0.1);

        EXPECT_EQ(f.overManager->currentRuns, 40 + row.runs);
        EXPECT_EQ(f.RunText(0), row.label ? row.label : "<before>");
        if (row.label) {
            EXPECT_EQ(f.overManager->lastRunInt, row.runs);
        }
        EXPECT_EQ(f.challengeCreator->individualPlayerRuns[2], row.strikerRuns);
        EXPECT_EQ(f.challengeCreator->individualPlayerNoOfFour[2], row.fours);
        EXPECT_EQ(f.challengeCreator->individualPlayerNoOfSix[2], row.sixes);
        EXPECT_EQ(f.batsmanManager->firstBatmanIndex, row.strikeChanges ? 3 : 2);
        EXPECT_EQ(f.batsmanManager->secondBatsmanIndex, row.strikeChanges ? 2 : 3);
        for (int b = 0; b < 5; ++b)
            EXPECT_EQ(f.banners[static_cast<size_t>(b)]->isPlaying(), b == row.banner) << b;
        // The score line is refreshed after every decision.
        EXPECT_EQ(f.scoreLine->text, "IND " + std::to_string(40 + row.runs) + "/2");
        // Confetti for a four or a six.
        const bool boundary = row.runs == 4 || row.runs == 6;
        f.Seconds(1);
        for (auto* particle : f.celebration) EXPECT_EQ(particle->isPlaying(), boundary);
    }
}

// One layer: a single run seven times in nine, with the strike changing; otherwise a dot.
TEST_F(RunsTest, OneLayerIsASingleOrADotAsTheDrawSays) {
    int singles = 0;
    const int trials = 180;
    for (int i = 0; i < trials; ++i) {
        BallFixture f(100 + static_cast<std::uint32_t>(i));
        Begin(f);
        f.FloatBall({0, 20, -30}, {0, 0, 0});
        f.StartRunDecision(1, 2);
        // Nothing else draws before the decision.
        engine::Random draws = f.scene.random;
        const bool single = draws.Range(1, 10) >= 3;
        f.Seconds(4.05);

        EXPECT_EQ(f.overManager->currentRuns, 40 + (single ? 1 : 0));
        EXPECT_EQ(f.RunText(0), single ? "1" : "0");
        EXPECT_EQ(f.overManager->lastRunInt, single ? 1 : 0);
        EXPECT_EQ(f.challengeCreator->individualPlayerRuns[2], single ? 1 : 0);
        EXPECT_EQ(f.batsmanManager->firstBatmanIndex, single ? 3 : 2);
        EXPECT_EQ(f.banners[0]->isPlaying(), single);
        singles += single;
    }
    EXPECT_GT(singles, trials * 0.65);
    EXPECT_LT(singles, trials * 0.9);
}

TEST_F(RunsTest, ThreeStopsTheApplauseBegunAtTheThirdLayer) {
    fx.sfxManager->thisAudioSource->clip = &fx.applause;
    fx.sfxManager->thisAudioSource->Play();
    fx.FloatBall({0, 20, -30}, {0, 0, 0});
    fx.StartRunDecision(3, 2);
    fx.Seconds(4.05);
    EXPECT_EQ(fx.RunText(0), "3");
    EXPECT_FALSE(fx.sfxManager->thisAudioSource->isPlaying());
}

TEST_F(RunsTest, StreetThemeSwapsKitsWithTheStrike) {
    fx.themeManager->isStreetModeSelected = true;
    fx.ball->SwapBatmanIndex();
    EXPECT_EQ(fx.batsmanManager->firstBatmanIndex, 3);
    EXPECT_EQ(fx.batsmanManager->secondBatsmanIndex, 2);
    fx.ball->SwapBatmanIndex();
    EXPECT_EQ(fx.batsmanManager->firstBatmanIndex, 2);
}

// A catch, or the end of the match, before the four seconds are up: no runs, no label, no
// score refresh.
TEST_F(RunsTest, CatchOrEndOfMatchSuppressesTheDecision) {
    const std::function<void(BallFixture&)> stops[] = {
        [](BallFixture& f) { f.bowlingManager->catchedAndOut = true; },
        [](BallFixture& f) { f.overManager->matchIsOver = true; },
    };
    for (const auto& stop : stops) {
        BallFixture f(9);
        Begin(f);
        f.runTexts[0]->text = "<before>";
        f.scoreLine->text = "<before>";
        f.FloatBall({0, 20, -30}, {0, 0, 30});
        f.StartRunDecision(4, 1);
        f.Seconds(2);
        stop(f);
        f.Seconds(2.1);
        EXPECT_EQ(f.overManager->currentRuns, 40);
        EXPECT_EQ(f.RunText(0), "<before>");
        EXPECT_EQ(f.scoreLine->text, "<before>");
        EXPECT_EQ(f.challengeCreator->individualPlayerRuns[2], 0);
        EXPECT_FALSE(f.banners[4]->isPlaying());
    }
}

TEST_F(RunsTest, ANewHitRestartsTheDecision) {
    fx.FloatBall({0, 20, -30}, {0, 0, 0});
    fx.batsmanManager->batsManHittedOn = "";
    fx.ball->runLayersHitCount = 2;
    fx.Touch(*fx.bat);
    fx.Seconds(3);
    // A new delivery's first contact: the first decision never comes.
    fx.ball->noOfTimesBallCollidedWithBat = 0;
    fx.Touch(*fx.bat);
    fx.Seconds(1.5);
    EXPECT_EQ(fx.overManager->currentRuns, 40);
    fx.Seconds(2.6);
    EXPECT_EQ(fx.overManager->currentRuns, 42);
}

// The ball carried out through real trigger volumes: each exit counts once, in order.
TEST_F(RunsTest, LeavingTheLayersCountsEachExitOnceInOrder) {
    BuildLayers(fx, {5, 10, 15, 20});
    fx.scene.Step(GameFixture::kFrame);  // the ball is seen inside every layer
    fx.FloatBall({0, 0, 0}, {0, 0, 0});
    fx.Frames(2);
    fx.batsmanManager->batsManHittedOn = "Left";
    fx.body->SetVelocity({30, 0, 0});

    std::vector<int> counts;
    for (int i = 0; i < 90; ++i) {
        fx.Frames(1);
        const int n = fx.ball->runLayersHitCount;
        if (counts.empty() || counts.back() != n) {
            counts.push_back(n);
            // The crowd starts cheering as the ball passes the third layer.
            EXPECT_EQ(fx.sfxSource->isPlaying(), n >= 3) << n;
        }
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3, 4}));

    // Flying back in and out again counts again.
    fx.body->SetVelocity({-60, 0, 0});
    fx.Seconds(0.5);
    fx.body->SetVelocity({60, 0, 0});
    fx.Seconds(0.7);
    EXPECT_GE(fx.ball->runLayersHitCount, 5);
}

TEST_F(RunsTest, OnlyTheBallCountsAsLeavingALayer) {
    BuildLayers(fx, {5});
    auto& other = fx.scene.CreateObject("Fielder");
    other.transform.SetPosition({2, 0, 0});
    other.AddComponent<engine::SphereCollider>().radius = 0.3f;
    auto& otherBody = other.AddComponent<engine::Rigidbody>();
    otherBody.SetUseGravity(false);
    fx.FloatBall({-2, 0, 0}, {0, 0, 0});
    fx.Frames(2);
    otherBody.SetVelocity({30, 0, 0});
    fx.Seconds(0.5);
    EXPECT_EQ(fx.ball->runLayersHitCount, 0);
}

TEST_F(RunsTest, CelebrationsBurstInTurn) {
    fx.ball->PlayFourParticle();
    EXPECT_TRUE(fx.celebration[2]->isPlaying());  // bottom1 first
    EXPECT_FALSE(fx.celebration[3]->isPlaying());
    fx.Seconds(0.26);
    EXPECT_TRUE(fx.celebration[3]->isPlaying());
    EXPECT_FALSE(fx.celebration[0]->isPlaying());
    fx.Seconds(0.3);
    EXPECT_TRUE(fx.celebration[0]->isPlaying());
    EXPECT_TRUE(fx.celebration[1]->isPlaying());
}

}  // namespace
}  // namespace game::test
