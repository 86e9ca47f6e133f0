// The challenge list's card: what it shows for a challenge, its badges, its stepping, and the
// innings its accept control starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuScene.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/PlayerPrefsX.h"

namespace scene::test {
namespace {

// The first challenge: 150 to win, 90 on the board, 6 wickets in hand, from over 13.
void SetFirstChallenge(MenuScene& s) {
    s.challenges->targetCategory[0] = "MEDIUM";
    s.challenges->targetRuns[0] = 150;
    s.challenges->targetCurrentRuns[0] = 90;
    s.challenges->targetRemainingWickets[0] = 6;
    s.challenges->targetRemainingOvers[0] = 13;
}

void OpenChallenges(MenuScene& s) {
    ASSERT_TRUE(s.Tap("HideWelcomeScreen"));
    ASSERT_TRUE(s.Tap("EnableProMode"));
    ASSERT_TRUE(s.Tap("ShowChallenges"));
    ASSERT_TRUE(s.Tap("BackToDetailsUI"));
    ASSERT_TRUE(s.Shown("challengesScreen"));
}

std::vector<std::string> Badges(const MenuScene& s) {
    std::vector<std::string> shown;
    for (const char* badge :
         {"ChallengesStatusWon", "ChallengesStatusLost", "ChallengesStatusPlayed"})
        if (s.Shown(badge)) shown.push_back(badge);
    return shown;
}

TEST(ChallengeCard, OpensAtTheFirstChallengeWithItsFigures) {
    MenuScene s;
    SetFirstChallenge(s);
    OpenChallenges(s);
    EXPECT_EQ(s.ui->challengesIndexText->text, "1/9");
    EXPECT_EQ(s.ui->targetCategoryText->text, "MEDIUM MODE");
    EXPECT_EQ(s.ui->targetRunsText->text, "150");
    EXPECT_EQ(s.ui->currentRunsText->text, "90");
    EXPECT_EQ(s.ui->remainingWicketsText->text, "6");
    // From over 13 the innings plays overs 13 to 20: eight overs, as its need line counts.
    EXPECT_EQ(s.ui->remainingOversText->text, "8");
    EXPECT_TRUE(s.Shown("ShowNextChallenge"));
    EXPECT_FALSE(s.Shown("ShowPrevChallenge"));
    EXPECT_FALSE(s.Shown("LoadMoreChallenges"));
}

TEST(ChallengeCard, ShowsTheBadgeOfEachStatus) {
    MenuScene s;
    s.challenges->challengesStatus = {"", "Played", "Won", "Lost", "", "", "", "", ""};
    OpenChallenges(s);
    const std::vector<std::vector<std::string>> expected = {
        {}, {"ChallengesStatusPlayed"}, {"ChallengesStatusWon"}, {"ChallengesStatusLost"}, {}};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Badges(s), expected[i]);
        ASSERT_TRUE(s.Tap("ShowNextChallenge"));
    }
}

TEST(ChallengeCard, StepsToEitherEndAndHidesThatWaysControl) {
    MenuScene s;
    OpenChallenges(s);
    for (int i = 2; i <= 9; ++i) {
        ASSERT_TRUE(s.Tap("ShowNextChallenge"));
        EXPECT_EQ(s.ui->challengesIndexText->text, std::to_string(i) + "/9");
        EXPECT_EQ(s.ui->targetRunsText->text,
                  std::to_string(s.challenges->targetRuns[static_cast<size_t>(i - 1)]));
    }
    EXPECT_FALSE(s.Shown("ShowNextChallenge"));
    EXPECT_TRUE(s.Shown("ShowPrevChallenge"));
    for (int i = 8; i >= 1; --i) {
        ASSERT_TRUE(s.Tap("ShowPrevChallenge"));
        EXPECT_EQ(s.ui->challengesIndexText->text, std::to_string(i) + "/9");
    }
    EXPECT_FALSE(s.Shown("ShowPrevChallenge"));
    EXPECT_TRUE(s.Shown("ShowNextChallenge"));
    EXPECT_FALSE(s.Tap("ShowPrevChallenge"));
    EXPECT_EQ(s.ui->currentChallengeIndex, 0);
}

TEST(ChallengeCard, AcceptingStartsTheInningsWhereTheChallengeStands) {
    MenuScene s;
    SetFirstChallenge(s);
    OpenChallenges(s);
    ASSERT_TRUE(s.Tap("AcceptThisChallenge"));
    EXPECT_EQ(s.ui->matchMode, "ChallengeMode");
    EXPECT_EQ(s.overs->currentOver, 13);
    EXPECT_EQ(s.overs->currentRuns, 90);
    EXPECT_EQ(s.overs->currentWickets, 4);
    EXPECT_EQ(s.overs->targetRuns, 150);
    EXPECT_EQ(s.batsmen->firstBatmanIndex, 4);
    EXPECT_EQ(s.batsmen->secondBatsmanIndex, 5);
    // The card's eight overs are the need line's balls.
    EXPECT_EQ(s.overs->remainingBalls, 48);
    EXPECT_EQ(s.overs->remainingBallText->text, "NEED 60 RUNS FROM 48 BALLS");
    EXPECT_FALSE(s.Shown("challengesScreen"));
    EXPECT_TRUE(s.Shown("gameHUDPanel"));
    EXPECT_EQ(game::PlayerPrefsX::GetStringArray(*s.store, "challengesStatus")[0], "Played");
}

TEST(ChallengeCard, AWonChallengePlayedAgainStaysWon) {
    MenuScene s;
    s.challenges->challengesStatus[0] = "Won";
    OpenChallenges(s);
    EXPECT_EQ(Badges(s), std::vector<std::string>{"ChallengesStatusWon"});
    ASSERT_TRUE(s.Tap("AcceptThisChallenge"));
    EXPECT_EQ(s.challenges->challengesStatus[0], "Won");
}

}  // namespace
}  // namespace scene::test
