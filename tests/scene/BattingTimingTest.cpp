// The swing meets the ball: in the whole stadium, every delivery routine bowled with the game's
// own run-up, and a finger swiping on the delivery's side while the ball is still in the air
// before it pitches. The bat must meet the ball on at least 95 deliveries in 100.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DeliveryScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/PreferenceStore.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "scene/Stadium.h"

namespace scene::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kDeliveriesPerRoutine = 9;

struct Routine {
    const char* side;
    int index;
};

// Every routine of the two delivery lists.
const Routine kRoutines[] = {{"Left", 0},  {"Left", 1},  {"Left", 2},  {"Left", 3},
                             {"Left", 4},  {"Left", 5},  {"Left", 6},  {"Right", 0},
                             {"Right", 1}, {"Right", 2}, {"Right", 3}, {"Right", 4}};

class Innings {
  public:
    explicit Innings(std::uint32_t seed) : scene(seed), draws(seed) {
        // Past the tutorial: ordinary deliveries from the first ball.
        scene.prefs().SetInt("Tutorial", 1);
        BuildStadium(scene);
        scene.Start();
        bowling = game::BowlingManager::instance;
        batting = game::BatsmanManager::instance;
        ball = scene.FindWithTag("Ball")->GetComponent<game::BallCollision>();
    }

    // Bowls one delivery of the routine with the game's chooser and run-up, swipes on its side
    // before it pitches, and says whether the bat met it.
    bool Deliver(const Routine& routine, std::string& why, bool swipe = true) {
        // The chooser arms the gate, places the field and readies the batsman; the routine asked
        // for then takes the delivery over, as the chooser would have run it.
        bowling->ChooseBowlingType();
        const bool left = std::string(routine.side) == "Left";
        auto& list = left ? bowling->leftBowlingFunctions : bowling->rightBowlingFunctions;
        bowling->randomBowlingIndex = routine.index;
        list.at(static_cast<size_t>(routine.index))();
        bowling->bowledForThisSide = routine.side;
        bowling->WicketKeeperPositioner();
        bowling->AutoAim();

        int frames = 0;
        while (bowling->IsSequenceRunning("CalculateVelocityAndBowlWithDelay")) {
            Frames(1);
            if (++frames > 600) {
                why = "never released";
                return false;
            }
        }
        // Somewhere in the first three quarters of the flight to the pitch.
        Frames(std::uniform_int_distribution<int>(0, 42)(draws));
        if (!swipe) {
            Frames(150);
            return ball->noOfTimesBallCollidedWithBat > 0;
        }
        Swipe(left);
        if (ball->noOfTimesItBounced != 0) {
            why = "swipe ended after the bounce";
            return false;
        }
        if (batting->playerChoseToHitThisSide != routine.side) {
            why = "swipe not registered on " + std::string(routine.side);
            return false;
        }
        for (int i = 0; i < 150 && ball->noOfTimesBallCollidedWithBat == 0; ++i) Frames(1);
        if (ball->noOfTimesBallCollidedWithBat > 0) return true;
        std::ostringstream out;
        out << "missed: swung '" << batting->batsManHittedOn << "', ball at "
            << ball->transform().position().x << ", " << ball->transform().position().y << ", "
            << ball->transform().position().z;
        why = out.str();
        return false;
    }

  private:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Step(kFrame);
    }

    // A quick flick across the screen: to the right for "Left", to the left for "Right", at an
    // angle a player's thumb might take.
    void Swipe(bool toTheRight) {
        const float angle = std::uniform_real_distribution<float>(-50, 50)(draws);
        const float radians = glm::radians(toTheRight ? angle : 180 - angle);
        const engine::Vec2 start(640, 300);
        const engine::Vec2 end =
            start + engine::Vec2(std::cos(radians), std::sin(radians)) * 380.0f;
        scene.input.TouchDown(0, start);
        Frames(1);
        scene.input.TouchMove(0, (start + end) * 0.5f);
        Frames(1);
        scene.input.TouchUp(0, end);
        Frames(1);
    }

    engine::Scene scene;
    std::mt19937 draws;
    game::BowlingManager* bowling = nullptr;
    game::BatsmanManager* batting = nullptr;
    game::BallCollision* ball = nullptr;
};

// One routine per test, so that ctest spreads the 108 fresh stadiums over the cores. Each
// routine's swipes meet the ball all but once at most.
class BattingTimingRoutine : public ::testing::TestWithParam<size_t> {};

TEST_P(BattingTimingRoutine, ASwipeOnTheDeliverysSideMeetsTheBall) {
    const size_t r = GetParam();
    const Routine& routine = kRoutines[r];
    int hits = 0;
    std::ostringstream misses;
    for (int i = 0; i < kDeliveriesPerRoutine; ++i) {
        // A fresh stadium for every delivery, so what followed the last ball (a catch, the
        // wicket panel, the next batsman walking in) cannot get in the way of this one.
        Innings innings(static_cast<std::uint32_t>(1000 + 100 * r + i));
        std::string why;
        if (innings.Deliver(routine, why))
            ++hits;
        else
            misses << "  " << routine.side << " " << routine.index << " #" << i << ": " << why
                   << "\n";
    }
    EXPECT_GE(hits, kDeliveriesPerRoutine - 1)
        << hits << " of " << kDeliveriesPerRoutine << " met\n"
        << misses.str();
}

INSTANTIATE_TEST_SUITE_P(Routines, BattingTimingRoutine,
                         ::testing::Range(size_t{0}, std::size(kRoutines)), [](const auto& info) {
                             const Routine& r = kRoutines[info.param];
                             return std::string(r.side) + std::to_string(r.index);
                         });

TEST(BattingTiming, WithoutASwipeTheBallPassesThroughTheBat) {
    for (size_t r = 0; r < std::size(kRoutines); ++r) {
        Innings innings(static_cast<std::uint32_t>(2000 + r));
        std::string why;
        EXPECT_FALSE(innings.Deliver(kRoutines[r], why, false))
            << kRoutines[r].side << " " << kRoutines[r].index;
    }
}

// A fresh install: each of the four tutorial deliveries freezes at its swipe prompt; swiping
// the way the prompt shows lets the game go on, and the batsman meets the ball every time.
TEST(BattingTiming, EveryTutorialSwipeAtThePromptMeetsTheBall) {
    DeliveryScene s(7, true);
    s.StartPractice();
    const char* sides[] = {"Left", "Right", "Left", "Right"};
    for (const char* side : sides) {
        SCOPED_TRACE(side);
        for (int frames = 0; s.scene.time.timeScale != 0 && frames < 60 * 40; ++frames) s.Frames(1);
        ASSERT_EQ(s.scene.time.timeScale, 0) << "no prompt";
        const bool left = std::string(side) == "Left";
        ASSERT_EQ(s.bowling->leftSwipeUI_Tutorial->activeSelf(), left);
        ASSERT_EQ(s.bowling->rightSwipeUI_Tutorial->activeSelf(), !left);
        const engine::Vec2 start(640, 300);
        const engine::Vec2 end = start + engine::Vec2(left ? 400 : -400, 40);
        s.scene.input.TouchDown(0, start);
        s.Frames(1);
        s.scene.input.TouchMove(0, (start + end) * 0.5f);
        s.Frames(1);
        s.scene.input.TouchUp(0, end);
        s.Frames(1);
        EXPECT_EQ(s.scene.time.timeScale, 1);
        EXPECT_EQ(game::BatsmanManager::instance->playerChoseToHitThisSide, side);
        EXPECT_EQ(s.bowling->ballTimeState, "Perfect");
        for (int i = 0; i < 120 && s.ball->noOfTimesBallCollidedWithBat == 0; ++i) s.Frames(1);
        EXPECT_GT(s.ball->noOfTimesBallCollidedWithBat, 0);
        EXPECT_EQ(game::BatsmanManager::instance->batsManHittedOn, side);
        // Let the ball play out and the next tutorial delivery come.
        s.Frames(60 * 5);
    }
}

// Ball after ball of one practice innings, the game choosing every delivery: the batsman
// meets each one the finger swipes at on its side before it pitches, whatever the last ball
// left behind (a catch, a wicket, a boundary).
TEST(BattingTiming, DeliveryAfterDeliveryOfAnInningsTheSwipeMeetsTheBall) {
    DeliveryScene s(11);
    s.StartPractice();
    auto* batting = game::BatsmanManager::instance;
    std::mt19937 draws(11);
    int swiped = 0;
    int met = 0;
    std::ostringstream misses;
    for (int frame = 0; frame < 60 * 60 * 8 && swiped < 30; ++frame) {
        const bool inFlight = s.BallShown() && s.ball->noOfTimesItBounced == 0 &&
                              s.ball->noOfTimesBallCollidedWithBat == 0 && batting->giveInputOnce &&
                              s.body->velocity().z > 1;
        if (!inFlight) {
            s.Frames(1);
            continue;
        }
        s.Frames(std::uniform_int_distribution<int>(0, 30)(draws));
        const bool toTheRight = s.bowling->bowledForThisSide == "Left";
        const engine::Vec2 start(640, 300);
        const engine::Vec2 end = start + engine::Vec2(toTheRight ? 380.0f : -380.0f, 60.0f);
        s.scene.input.TouchDown(0, start);
        s.Frames(1);
        s.scene.input.TouchMove(0, (start + end) * 0.5f);
        s.Frames(1);
        s.scene.input.TouchUp(0, end);
        s.Frames(1);
        ++swiped;
        for (int i = 0; i < 150 && s.ball->noOfTimesBallCollidedWithBat == 0; ++i) s.Frames(1);
        if (s.ball->noOfTimesBallCollidedWithBat > 0)
            ++met;
        else
            misses << "  " << s.bowling->bowledForThisSide << " " << s.bowling->randomBowlingIndex
                   << " graded '" << s.bowling->ballTimeState << "'\n";
    }
    EXPECT_EQ(swiped, 30);
    EXPECT_GE(met * 100, swiped * 95) << met << " of " << swiped << " met\n" << misses.str();
}

}  // namespace
}  // namespace scene::test
