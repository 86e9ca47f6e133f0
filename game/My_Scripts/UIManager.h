#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/GameNamespace.h"

namespace engine {
class Animation;
class Button;
class Text;
class Image;
class Texture;
}  // namespace engine

namespace game {

class ChallengeCreator;
class OverManager;
class BowlingManager;
class DressingRoom;

// The service behind every screen. Here: the match's heads-up display (score line, over
// counter, target, run-rate panel) and the result screens.
class UIManager : public Component {
  public:
    UIManager();
    ~UIManager() override;

    // The scene service; set in the registration phase.
    static UIManager* instance;
    // The panel that would let the player continue after a wicket.
    GameObject* rewardVideoPanelStumpOut = nullptr;
    // The bowled banner (its clip's length times both out sequences) and the caught banner.
    engine::Animation* bowledOutAnim = nullptr;
    engine::Animation* outAnim = nullptr;
    // The pause screen; while it is shown the game stays frozen.
    GameObject* pauseScreen = nullptr;
    // The challenge on the challenge card.
    int currentChallengeIndex = 0;
    // The main camera's position and Euler angles at scene start (wiring phase).
    Vec3 initMainCamPos{0, 0, 0};
    Vec3 initMainCamRot{0, 0, 0};
    // "PracticeMode", "ChallengeMode" or "FullMode"; empty until a mode is entered.
    std::string matchMode;
    // The menu's rating control; hidden in a match.
    GameObject* normalRateUs = nullptr;
    // The heads-up display.
    GameObject* gameHUDPanel = nullptr;
    // Score line, over counter and target of the heads-up display.
    engine::Text* currentRunAndWicket = nullptr;
    engine::Text* currentOver = nullptr;
    engine::Text* targetRuns = nullptr;
    // One indicator per ball of the over, lit for the balls bowled and the one now due.
    std::array<engine::Image*, 6> overBallsIndicator{};
    Color normalBallIndicatorColor{1, 1, 1, 1};
    Color fadedBallIndicatorColor{1, 1, 1, 0.3f};
    // The two side arrows of the match screen.
    GameObject* arrowLeft = nullptr;
    GameObject* arrowRight = nullptr;
    // The bottom panel's clips: "ShowMainScoreHUD", "HideMainScoreHUD", "ShowRunRate",
    // "HideRunRate".
    engine::Animation* scoreBottomPanelAnim = nullptr;
    // The two teams' names on the heads-up display.
    engine::Text* inGamePlayerTeamText = nullptr;
    engine::Text* inGameOpponentTeamText = nullptr;
    // The bottom panel is in (or due in while the display is hidden).
    bool bottomScorePanelShowing = false;
    // The loss and win parts of the result screen, and the per-batsman score table.
    GameObject* breakupYouLose = nullptr;
    GameObject* breakupYouWin = nullptr;
    GameObject* BatsmanScoreBreakUpGameObj = nullptr;
    // Dressing room and team choice: the team shown for the player and for the opponent
    // (indexes into teamLogos), one logo per team in team order, the images that show them and
    // the step controls.
    int currentJerseyIndex = 0;
    int currentOppoJersey = 1;
    std::vector<const engine::Texture*> teamLogos;
    engine::Image* chosenPlayerLogo = nullptr;
    engine::Image* selectRegionLogo = nullptr;
    engine::Image* chosenOpponentLogo = nullptr;
    engine::Image* opponentLogo = nullptr;
    engine::Image* challengesUIPlayerTeamLogo = nullptr;
    engine::Image* challengesUIOppoTeamLogo = nullptr;
    engine::Image* fullMatchUIPlayerTeamLogo = nullptr;
    engine::Image* fullMatchUIOppoTeamLogo = nullptr;
    GameObject* nextJerseyButton = nullptr;
    GameObject* prevJerseyButton = nullptr;
    GameObject* nextRegionButton = nullptr;
    GameObject* prevRegionButton = nullptr;
    GameObject* nextOppoLogoButton = nullptr;
    GameObject* prevOppoLogoButton = nullptr;
    // Services; fetched in the wiring phase.
    ChallengeCreator* challengeCreator = nullptr;
    OverManager* overManager = nullptr;
    BowlingManager* bowlingManager = nullptr;
    DressingRoom* dressingRoom = nullptr;
    // Interaction guard: the guarded operations do nothing while clear. Nothing clears it.
    const bool canInteract = true;
    // Cleared at the first match start.
    bool sendLocalNotificationOnce = true;
    // The last wicket's figures: name, balls faced, runs, fours and sixes.
    engine::Text* recentWicketBatsmanName = nullptr;
    engine::Text* recentWicketTotalBalls = nullptr;
    engine::Text* recentWicketTotalRuns = nullptr;
    engine::Text* recentWicketTotalFours = nullptr;
    engine::Text* recentWicketTotalSixes = nullptr;
    // The last-wicket panel.
    GameObject* lastWicketBreakupRuns = nullptr;

    // The menu screens, each a clip player with a slide-in and a slide-out clip.
    engine::Animation* themeSelectScreen = nullptr;
    engine::Animation* welcomeScreen = nullptr;
    engine::Animation* levelSelectScreen = nullptr;
    engine::Animation* challengesScreen = nullptr;
    // Declared result clip players; the result screens are shown by their objects.
    engine::Animation* youLostScreen = nullptr;
    engine::Animation* youWinScreen = nullptr;
    // The rating prompt ("RateUsSlideIn", "RateUsSlideOut") and the exit prompt.
    engine::Animation* rateUsScreen = nullptr;
    GameObject* exitScreen = nullptr;
    // Which screen follows the dressing room: the challenge list (true) or the full match.
    bool isChallengeScreenActivated = false;
    // Overlay shown while interaction is blocked.
    GameObject* interactiveClickPanel = nullptr;
    // The challenge card.
    engine::Text* challengesIndexText = nullptr;
    engine::Text* targetCategoryText = nullptr;
    engine::Text* currentRunsText = nullptr;
    engine::Text* targetRunsText = nullptr;
    engine::Text* remainingOversText = nullptr;
    engine::Text* remainingWicketsText = nullptr;
    GameObject* nextChallengeButton = nullptr;
    GameObject* prevChallengeButton = nullptr;
    GameObject* loadMoreChallengesButton = nullptr;
    // Its status badges.
    GameObject* challengesStatusLost = nullptr;
    GameObject* challengesStatusWon = nullptr;
    GameObject* challengesStatusPlayed = nullptr;
    // The full-match details screen ("FullMatchScreenSlideIn", "FullMatchScreenSlideOut"), its
    // target, and the overs its overs selector shows.
    engine::Animation* fullMatchDetailsScreen = nullptr;
    engine::Text* fullMatchTargetRuns = nullptr;
    engine::Text* fullMatchTotalOversText = nullptr;
    GameObject* nextFullMatchOversButton = nullptr;
    GameObject* prevFullMatchOversButton = nullptr;
    engine::Image* chosenOpponentLogoFullMatch = nullptr;
    // The side arrows' pictures and colours, and the declared round arrow buttons.
    engine::Image* leftArrow = nullptr;
    engine::Image* rightArrow = nullptr;
    Color selectedArrowColor{1, 0.8f, 0.1f, 1};
    Color normalArrowColor{1, 1, 1, 0.6f};
    engine::Button* leftArrowRound = nullptr;
    engine::Button* rightArrowRound = nullptr;
    engine::Text* whyYouLostText = nullptr;
    // The dressing-room screen (its clip player sits on the object) and the two players
    // standing in the dressing room.
    GameObject* dressingRoomUI = nullptr;
    GameObject* playerInDressingRoom = nullptr;
    GameObject* opponentInDressingRoom = nullptr;
    // Copies of the pro teams' shirt and kit textures.
    std::vector<const engine::Texture*> playerUniformsOptions;
    std::vector<const engine::Texture*> playerKitsOptions;
    // The two teams' logos on the heads-up display.
    engine::Image* inGamePlayerTeamLogo = nullptr;
    engine::Image* inGameOppoTeamLogo = nullptr;
    // The teams last put on the heads-up display.
    int tempPlayerIndex = 0;
    int tempOppoIndex = 0;
    GameObject* twoBatsManCurrentRuns = nullptr;
    // The game's page in the store, opened by the rating prompt: the store's web address, so a
    // desktop's browser opens it as well as a phone's store.
    static constexpr const char* kRatingPage =
        "https://play.google.com/store/apps/details?id=com.brimwick.crease";

    void OnRegister() override;
    void OnWire() override;
    // Escape (the phone's back key) pauses a running match or offers to quit from a menu; P
    // pauses too, unless the test harness takes the last ball back with it.
    void OnFrame() override;

    // Menu screens: each plays its slide clip.
    void ShowWelcomeScreen();
    void HideWelcomeScreen();
    void ShowThemeSelectScreen();
    void HideThemeSelectScreen();
    // Menu music, the rating control, the intro camera and no bowler, then the slide-in.
    void ShowLevelSelectScreen();
    void HideLevelSelectScreen();
    void ShowChallengesSelectScreen();
    void HideChallengesSelectScreen();
    // Camera poses of the menus.
    void PlayCamIntroAnim();
    void PlayDressingRoomAnim();
    void CamToInitPos();
    // Level select's two entries: practice via the challenge list or the full match.
    void ShowChallenges();
    void ShowFullMatch();
    // Mode entries and navigation.
    void StartPracticeMode();
    void IsChallengeActivated(bool activated);
    void ShowDressingRoomUI();
    void BackToDetailsUI();
    void ShowDressingUIScreenAnim();
    void HideDressingUIScreenAnim();
    void BackToLevelSelectFromDressingRoom();
    void BackToLevelSelectFromChallengesMenu();
    void BackToDressingRoomFromChallengesMenu();
    // The challenge list and its card.
    void ShowChallengesUI();
    void ShowCurrentChallengeDetails();
    void ShowNextChallenge();
    void ShowPrevChallenge();
    void ShowLostStatusChallengeUI();
    void ShowWonStatusChallengeUI();
    void ShowPlayedStatusChallengeUI();
    void HideAllStatusChallengeUI();
    // The player's team in the dressing room.
    void ShowNextJersey();
    void ShowPrevJersey();
    void GetPlayerTexturesOptions();
    // Blocks interaction for 1.54 seconds.
    void CantInteract();
    // The full-match details screen.
    void ShowFullMatchDetailsUI();
    void HideFullMatchDetailsUI();
    void GetRandomTargetRunsForFullMatch();
    void ShowFullMatchDressingRoom();
    void ShowDressingRoomUIForFullMatch();
    void ShowNextOppoJersey();
    void ShowPrevOppoJersey();
    void BackToLevelSelectFromFullDetailsUI();
    // The overs selector: moves it, makes its overs the full match's and draws a new target.
    void GetNextFullMatchTotalTargetOvers();
    void GetPrevFullMatchTotalTargetOvers();

    // Shows the player's team logo in the dressing room and sets its step controls.
    void UpdateCountryFlagUI();
    // Refreshes the score line, the over counter and the target from OverManager's counters.
    void UpdateScores();
    // The common start of every match; guarded.
    void StartTheMatch();
    // Starts the challenge at currentChallengeIndex from its stored position; guarded.
    void AcceptThisChallenge();
    // Starts a full match from the first ball against the full-match target; guarded.
    void StartFullMatch();
    // Starts a practice innings: the full match's chase (its target and overs, from the first
    // ball), played in "PracticeMode". Like every start it marks the shown challenge "Played",
    // and its result lands on the challenge last accepted; guarded.
    void StartPracticeInnings();
    // Shows the heads-up display; the bottom panel follows 5 seconds later.
    void ShowGameHUD();
    void ShowScoreBottomPanel();
    void HideScoreBottomPanel();
    // Shows (for 8 seconds of the bottom panel's absence) or hides the last-wicket panel.
    void ShowScoreBreakup(bool show);
    // Hides both side arrows.
    void DisableInputUI();
    // Takes a wicket into the score, counts the ball and sends the next batsman in.
    void StumpOutAndContinue();
    // Fills the last-wicket panel with the striker's figures.
    void ShowRecentWicketBreakupScore();
    // Shows or hides the continue panel; either way the game is frozen until someone resumes.
    void ShowRewardVideoPanelStumpOut(bool show);
    // Slides the run rates in; they slide out again 5 seconds later (scaled time).
    void ShowRunRate();
    void HideRunRate();
    // Replace the heads-up display by the result screen.
    void ShowYouWinScreen();
    void ShowYouLostScreen();
    void HideYouWinScreen();
    void HideYouLostScreen();
    void HideBreakUpGameWinStats();
    void ShowBatsManBreakupScreen(bool show);
    void HideGameHUD();
    // Puts the two teams' logos and names on the heads-up display as they are.
    void ApplyTeamUIToInGame();
    // The side arrows.
    void EnableInputUI();
    void SelectedLeftArrow();
    void SelectedRightArrow();
    // The continue panel's action: the wicket is not taken and the ball is bowled again.
    void ContinueSameBallAfterRewardVideo();
    // Pause and exit.
    void ShowPauseScreen();
    void HidePauseScreen();
    void ShowExitScreen();
    void HideExitScreen();
    void QuitTheGame();
    // Leaving a match.
    void StopMatch();
    void BackToMenu();
    // The rating prompt.
    void ShowRateUsScreen();
    void HideRateUsScreen();
    void GoToRatingPage();

  private:
    Sequence DisableInteractionForSomeTime();
    // Fills the last-wicket panel with the figures of the batsman at that position.
    void ShowWicketFigures(int position);
    // Shows the two teams' logos on the challenge and full-match screens.
    void ShowMatchTeamLogos();
    // The overs selector moved by step; a step past either end changes nothing.
    void MoveFullMatchOvers(int step);
    void ShowFullMatchTarget();
    // Sets up the full match's chase from the first ball and starts it in that mode.
    void StartChaseFromFirstBall(const std::string& mode);
    // Shows the one status badge given on the challenge card (none for null) and hides the rest.
    void ShowOnlyStatusBadge(GameObject* badge);
    // What both jersey steps end with: the opponent's back control, and the kit and logos of
    // the team stepped to.
    void ShowSteppedJersey();
};

}  // namespace game
