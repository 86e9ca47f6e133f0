// The scripted person of `--autoplay person`, watched delivery by delivery in a seeded
// challenge: every swipe goes to the side the aim cursor shows, and the finger lifts as the
// ball pitches, give or take the 80 ms of a person's timing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "app/AutoplayBatter.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"

namespace {

namespace fs = std::filesystem;

TEST(AutoplayPerson, SwipesToTheCursorsSideAsTheBallPitches) {
    const fs::path dir = fs::temp_directory_path() / "crease-autoplay-person";
    fs::remove_all(dir);
    fs::create_directories(dir);
    app::Options options;
    options.headless = true;
    options.play = "challenge";
    options.challengeNumber = 1;
    options.autoplay = options.autoplayPerson = true;
    options.seed = 11;
    options.prefsPath = (dir / "p.db").string();

    engine::LogCapture quiet;
    app::GameSession session(options);
    ASSERT_EQ(session.error(), "");
    engine::Scene& scene = session.scene();
    const app::AutoplayBatter* batter = nullptr;
    if (engine::GameObject* watcher = scene.Find("App"))
        batter = watcher->GetComponent<app::AutoplayBatter>();
    ASSERT_NE(batter, nullptr);

    // For each delivery: when the ball pitched and when the swipe was registered.
    std::vector<double> offsets;
    double pitchedAt = -1, swipedAt = -1;
    bool wasSwiped = false;
    int lastBounces = 0;
    for (long frame = 0; frame < 60L * 60 * 30 && offsets.size() < 40; ++frame) {
        scene.Step(1.0f / 60.0f);
        if (session.InningsDone()) break;
        const auto* bats = game::BatsmanManager::instance;
        const auto* ball = game::BowlingManager::instance->ballProps;
        const double now = scene.time.time;
        if (bats->isPlayerInputAvail && !wasSwiped) {
            swipedAt = now;
            EXPECT_EQ(bats->playerChoseToHitThisSide,
                      game::BowlingManager::instance->bowledForThisSide);
        }
        wasSwiped = bats->isPlayerInputAvail;
        if (ball->noOfTimesItBounced == 1 && lastBounces == 0 &&
            ball->noOfTimesBallCollidedWithBat == 0)
            pitchedAt = now;
        lastBounces = ball->noOfTimesItBounced;
        // The delivery is over once its ball is reset for the next: pair up what it saw.
        // The tutorial's deliveries wait for the swipe at a prompt instead.
        if (ball->noOfTimesItBounced == 0 && pitchedAt >= 0 && swipedAt >= 0) {
            if (!game::BowlingManager::instance->tutorialMode)
                offsets.push_back(swipedAt - pitchedAt);
            pitchedAt = swipedAt = -1;
        }
    }
    ASSERT_GE(offsets.size(), 20u);
    EXPECT_EQ(batter->swipesOnDeliverySide(), batter->swipes());

    double sum = 0, squares = 0;
    for (double d : offsets) sum += d;
    const double mean = sum / static_cast<double>(offsets.size());
    for (double d : offsets) squares += (d - mean) * (d - mean);
    const double spread = std::sqrt(squares / static_cast<double>(offsets.size()));
    // A frame either way for the moment of the bounce itself.
    EXPECT_LT(std::abs(mean), 0.05) << offsets.size() << " swipes";
    EXPECT_GT(spread, 0.04);
    EXPECT_LT(spread, 0.13);
    fs::remove_all(dir);
}

}  // namespace
