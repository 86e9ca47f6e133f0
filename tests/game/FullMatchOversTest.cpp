// A full match's innings lasts exactly the balls its need line counts, once its last over is
// the match's own number of overs rather than a challenge's 20.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/GameFixture.h"

namespace game::test {
namespace {

TEST(FullMatchOvers, InningsEndsWhenTheNeedLinesBallsAreBowled) {
    for (int overs : {5, 10, 15}) {
        SCOPED_TRACE(overs);
        GameFixture f;
        f.challengeCreator->fullMatchTotalOvers = overs;
        f.StartFullMatch(999);
        const int balls = f.overManager->remainingBalls;
        EXPECT_EQ(balls, 6 * overs + 6);
        EXPECT_EQ(f.needLine->text, "NEED 999 RUNS FROM " + std::to_string(balls) + " BALLS");

        for (int i = 1; i < balls; ++i) f.overManager->OverWatcher();
        EXPECT_FALSE(f.overManager->matchIsOver);
        EXPECT_EQ(f.overManager->remainingBalls, 1);
        EXPECT_EQ(f.overCounter->text, std::to_string(overs) + ".6");
        f.overManager->OverWatcher();
        EXPECT_TRUE(f.overManager->matchIsOver);
        EXPECT_EQ(f.overManager->remainingBalls, 0);
        // No ball follows the last over, so the counter names none.
        EXPECT_EQ(f.overCounter->text, "");
        EXPECT_EQ(f.needLine->text, "NEED 999 RUNS FROM 0 BALLS");
        f.Seconds(2.1);
        EXPECT_TRUE(f.breakupYouLose->activeSelf());
    }
}

}  // namespace
}  // namespace game::test
