// The way through the menus, pressed control by control in the whole stadium: each control
// leads to the screen it should, in the pro and the street theme, and only controls that are
// shown and still can be pressed do anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuScene.h"
#include "engine/core/Log.h"

namespace scene::test {
namespace {

// Paths of named presses are replayed in a whole MenuScene, and after each press the list of
// screens that are up is compared with the one expected. The remaining tests look at single rules
// of the menus: when a control can be pressed, how large it is, what the camera does, and what a
// restart remembers. Tap stands for a player's press and reports whether it went through, while
// Under gives the control that can be reached at that moment, or null. Clicking a button directly
// is kept for moments in the middle of a slide.
struct Step {
    const char* press;
    const char* leadsTo;
};

// The steps run in order in one scene, each starting from the screen the previous one led to, so
// inserting or dropping a step changes what the later ones mean.
struct Path {
    const char* name;
    std::vector<Step> steps;
};

// Gives the names in the order of kScreens. Returning the whole list lets a caller demand that
// exactly one screen is up, which also catches an old screen left showing under the new one.
std::vector<std::string> ScreensUp(const MenuScene& s) {
    std::vector<std::string> up;
    for (const char* screen : kScreens)
        if (s.Shown(screen)) up.push_back(screen);
    return up;
}

// The parameterised runs are registered under the Themes prefix. The plain tests of the same suite
// name further down do not use this fixture and have no parameter.
class MenuFlow : public ::testing::TestWithParam<Path> {};

TEST_P(MenuFlow, EachControlLeadsToItsScreen) {
    MenuScene s;
    // The welcome screen gets half a second's worth of frames at 60 a second to settle before the
    // first look.
    s.Frames(30);
    ASSERT_EQ(ScreensUp(s), std::vector<std::string>{"welcomeScreen"});
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(step.press);
        // Fatal, because after a failed press the remaining steps would start from the wrong
        // screen.
        ASSERT_TRUE(s.Tap(step.press));
        EXPECT_EQ(ScreensUp(s), std::vector<std::string>{step.leadsTo});
    }
}

// Both detail screens are entered more than once, since each has several ways out and a path can
// take only one at a time. In the pro theme the challenges are left first for the dressing room
// and later for the level select.
INSTANTIATE_TEST_SUITE_P(
    Themes, MenuFlow,
    ::testing::Values(
        Path{"Pro",
             {{"HideWelcomeScreen", "themeSelectScreen"},
              {"EnableProMode", "levelSelectScreen"},
              {"ShowChallenges", "dressingRoomUI"},
              {"BackToDetailsUI", "challengesScreen"},
              {"BackToDressingRoomFromChallengesMenu", "dressingRoomUI"},
              {"BackToLevelSelectFromDressingRoom", "levelSelectScreen"},
              {"ShowChallenges", "dressingRoomUI"},
              {"BackToDetailsUI", "challengesScreen"},
              {"BackToLevelSelectFromChallengesMenu", "levelSelectScreen"},
              {"ShowFullMatch", "dressingRoomUI"},
              {"BackToDetailsUI", "fullMatchDetailsScreen"},
              {"BackToLevelSelectFromFullDetailsUI", "levelSelectScreen"},
              {"ShowFullMatch", "dressingRoomUI"},
              {"BackToDetailsUI", "fullMatchDetailsScreen"},
              {"StartFullMatch", "gameHUDPanel"}}},
        // The street theme has no dressing room: each way into it goes on to the screen after.
        Path{"Street",
             {{"HideWelcomeScreen", "themeSelectScreen"},
              {"EnableStreetMode", "levelSelectScreen"},
              {"ShowChallenges", "challengesScreen"},
              {"BackToDressingRoomFromChallengesMenu", "challengesScreen"},
              {"BackToLevelSelectFromChallengesMenu", "levelSelectScreen"},
              {"ShowFullMatch", "fullMatchDetailsScreen"},
              {"BackToLevelSelectFromFullDetailsUI", "levelSelectScreen"},
              {"ShowChallenges", "challengesScreen"},
              {"AcceptThisChallenge", "gameHUDPanel"}}}),
    [](const ::testing::TestParamInfo<Path>& info) { return std::string(info.param.name); });

TEST(MenuFlow, EveryControlIsAButtonOfItsNameLargeEnoughForAFinger) {
    MenuScene s;
    const char* controls[] = {"HideWelcomeScreen",
                              "EnableProMode",
                              "EnableStreetMode",
                              "ShowChallenges",
                              "ShowFullMatch",
                              "ShowNextJersey",
                              "ShowPrevJersey",
                              "BackToDetailsUI",
                              "BackToLevelSelectFromDressingRoom",
                              "ShowNextChallenge",
                              "ShowPrevChallenge",
                              "AcceptThisChallenge",
                              "BackToLevelSelectFromChallengesMenu",
                              "BackToDressingRoomFromChallengesMenu",
                              "GetRandomTargetRunsForFullMatch",
                              "ShowNextOppoJersey",
                              "ShowPrevOppoJersey",
                              "GetNextFullMatchTotalTargetOvers",
                              "GetPrevFullMatchTotalTargetOvers",
                              "StartFullMatch",
                              "BackToLevelSelectFromFullDetailsUI",
                              "HidePauseScreen",
                              "BackToMenu",
                              "QuitTheGame",
                              "HideExitScreen",
                              "GoToRatingPage",
                              "HideRateUsScreen",
                              "ContinueSameBallAfterRewardVideo"};
    for (const char* name : controls) {
        SCOPED_TRACE(name);
        // Most of these controls belong to screens that are down at the start, so the search has
        // to include inactive objects.
        engine::GameObject* go = s.scene.FindIncludingInactive(name);
        ASSERT_NE(go, nullptr);
        EXPECT_NE(go->GetComponent<engine::Button>(), nullptr);
        // At 1280x720 a canvas unit is a pixel.
        EXPECT_GE(go->GetComponent<engine::UiRect>()->ScreenRect().size().y, 48.0f);
    }
}

// The choice made on the level select is stored as a flag and read only later, when the dressing
// room is left. Both branches are run in one scene, so the second also shows that the flag is
// cleared again.
TEST(MenuFlow, LevelSelectSetsWhichScreenFollowsTheDressingRoomAndLogsIt) {
    MenuScene s;
    ASSERT_TRUE(s.Tap("HideWelcomeScreen"));
    ASSERT_TRUE(s.Tap("EnableProMode"));
    // Opened before the choice, so the line logged on leaving the dressing room falls inside the
    // capture.
    engine::LogCapture log;
    ASSERT_TRUE(s.Tap("ShowChallenges"));
    EXPECT_TRUE(s.ui->isChallengeScreenActivated);
    EXPECT_EQ(s.ui->matchMode, "PracticeMode");
    ASSERT_TRUE(s.Tap("BackToDetailsUI"));
    EXPECT_TRUE(log.Contains("iSChallengActivatedTrue"));
    ASSERT_TRUE(s.Tap("BackToLevelSelectFromChallengesMenu"));
    ASSERT_TRUE(s.Tap("ShowFullMatch"));
    EXPECT_FALSE(s.ui->isChallengeScreenActivated);
    ASSERT_TRUE(s.Tap("BackToDetailsUI"));
    EXPECT_TRUE(log.Contains("iSChallengActivatedFalse"));
}

TEST(MenuFlow, ControlsOfAScreenThatIsNotUpCannotBePressed) {
    MenuScene s;
    // The level select's control is not reachable from the welcome screen.
    EXPECT_EQ(s.Under("ShowChallenges"), nullptr);
    // The press must both report failure and leave the flag alone; a handler that ran unseen would
    // set it.
    EXPECT_FALSE(s.Tap("ShowChallenges"));
    EXPECT_FALSE(s.ui->isChallengeScreenActivated);
    ASSERT_TRUE(s.Tap("HideWelcomeScreen"));
    // The welcome screen slid away: its control is gone with it.
    EXPECT_EQ(s.Under("HideWelcomeScreen"), nullptr);
}

TEST(MenuFlow, AControlTakesNoPressWhileItsScreenSlides) {
    MenuScene s;
    ASSERT_TRUE(s.Tap("HideWelcomeScreen"));
    s.Frames(60);
    // Clicked directly, not through Tap, which lets time pass: the slide has to be caught after
    // only three frames.
    s.Under("EnableProMode")->Click();
    // Mid-slide the level select's controls are there but cannot be pressed yet.
    s.Frames(3);
    ASSERT_TRUE(s.Shown("levelSelectScreen"));
    engine::Button* entry = s.Under("ShowChallenges");
    ASSERT_NE(entry, nullptr);
    // The entry can already be found under its name, so finding a button does not mean that it can
    // be used. A click at this point must have no effect.
    EXPECT_FALSE(entry->interactable);
    entry->Click();
    EXPECT_FALSE(s.ui->isChallengeScreenActivated);
    // The same button is asked again once the slide is over, to show that the lock is lifted.
    s.Frames(30);
    EXPECT_TRUE(entry->interactable);
}

// The blocking panel lies over the whole menu, so the control beneath it cannot be found while the
// panel is up, although its own screen is still showing.
TEST(MenuFlow, WhileInteractionIsBlockedEveryPressIsSwallowed) {
    MenuScene s;
    ASSERT_TRUE(s.Tap("HideWelcomeScreen"));
    s.ui->CantInteract();
    s.Frames(1);
    EXPECT_TRUE(s.Shown("InteractiveClickPanel"));
    EXPECT_EQ(s.Under("EnableProMode"), nullptr);
    // The block must still hold after one frame and 1.5 seconds and be gone 0.1 seconds later,
    // which pins its length from both sides.
    s.Seconds(1.5);
    EXPECT_EQ(s.Under("EnableProMode"), nullptr);
    s.Seconds(0.1);
    EXPECT_FALSE(s.Shown("InteractiveClickPanel"));
    ASSERT_NE(s.Under("EnableProMode"), nullptr);
}

// Menus and match share one main camera and one stadium. The camera clips and the bowler must
// therefore be switched on the way in and switched back when play starts.
TEST(MenuFlow, TheMenusPoseTheCameraAndTheMatchPutsItBack) {
    MenuScene s;
    ASSERT_TRUE(s.Tap("HideWelcomeScreen"));
    ASSERT_TRUE(s.Tap("EnableProMode"));
    auto* cam = engine::Camera::Main(s.scene);
    auto* clips = cam->gameObject().GetComponent<engine::Animation>();
    EXPECT_TRUE(clips->IsPlaying("Cam_Intro"));
    // The bowler is hidden while the menus are up and returns with the match, as the last check
    // shows.
    EXPECT_FALSE(s.bowling->bowlerGameObj->activeSelf());
    ASSERT_TRUE(s.Tap("ShowChallenges"));
    EXPECT_TRUE(clips->IsPlaying("Cam_DressingRoomm"));
    EXPECT_TRUE(s.ui->playerInDressingRoom->activeSelf());
    ASSERT_TRUE(s.Tap("BackToDetailsUI"));
    // The figures belong to the dressing room's view alone and go as soon as it is left.
    EXPECT_FALSE(s.ui->playerInDressingRoom->activeSelf());
    ASSERT_TRUE(s.Tap("AcceptThisChallenge"));
    // A menu clip still playing would keep moving the camera during the match.
    EXPECT_FALSE(clips->IsPlaying("Cam_Intro"));
    EXPECT_TRUE(s.bowling->bowlerGameObj->activeSelf());
}

// The team a player confirms in the dressing room is the team the next launch starts with;
// one only browsed to and left behind is not.
TEST(MenuFlow, TheTeamConfirmedInTheDressingRoomSurvivesARestart) {
    // The store is declared first because each scene is handed only a plain pointer to it; it has
    // to outlive all three scenes, which stand for three launches.
    auto store = engine::MakeMemoryStore();
    {
        // Two steps lead from team 0 to team 2, and BackToDetailsUI confirms it. The block then
        // ends the scene, so the next launch can learn the team only from the store.
        MenuScene s(1, false, store.get());
        for (const char* press : {"HideWelcomeScreen", "EnableProMode", "ShowChallenges",
                                  "ShowNextJersey", "ShowNextJersey", "BackToDetailsUI"})
            ASSERT_TRUE(s.Tap(press)) << press;
        EXPECT_EQ(s.teams->playerTeamIndex, 2);
    }
    {
        // This launch starts on 2, browses on to 3 and leaves by the way back to the level select,
        // which must not save.
        MenuScene s(2, false, store.get());
        EXPECT_EQ(s.teams->playerTeamIndex, 2);
        for (const char* press : {"HideWelcomeScreen", "EnableProMode", "ShowChallenges",
                                  "ShowNextJersey", "BackToLevelSelectFromDressingRoom"})
            ASSERT_TRUE(s.Tap(press)) << press;
    }
    // A third launch is needed to see what the second one left in the store: 3 here would mean
    // that browsing alone had saved the team.
    MenuScene s(3, false, store.get());
    EXPECT_EQ(s.teams->playerTeamIndex, 2);
}

}  // namespace
}  // namespace scene::test
