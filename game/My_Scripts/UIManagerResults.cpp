// The result screens, pause and exit, leaving a match, and the rating prompt.
#include "engine/anim/Animation.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/PreferenceStore.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/UIManager.h"
#include "game/My_Scripts/UIManagerWidgets.h"

namespace game {

using namespace ui_widgets;

// Escape and P both open the pause screen while the HUD shows a started match, but only Escape
// opens the exit screen, and only with the HUD hidden. With the HUD up and no match started,
// neither key does anything. Tutorial mode ignores both.
void UIManager::OnFrame() {
    const bool back = input().GetKeyDown(Key::Escape);
    // Desktop players press P to pause; only the test harness takes the last ball back with it.
    const bool pauseKey =
        input().GetKeyDown(Key::P) && overManager && !overManager->takeBackLastBall;
    if (!back && !pauseKey) return;
    if (bowlingManager && bowlingManager->tutorialMode) return;
    const bool hudShown = Shown(gameHUDPanel);
    if (hudShown && bowlingManager && bowlingManager->isMatchStarted) {
        // A second press while paused leaves the pause screen as it is.
        if (!Shown(pauseScreen)) ShowPauseScreen();
    } else if (!hudShown && back) {
        ShowExitScreen();
    }
}

void UIManager::HideYouWinScreen() {
    SetActive(gameHUDPanel, false);
    SetActive(BatsmanScoreBreakUpGameObj, false);
    HideBreakUpGameWinStats();
}

void UIManager::HideYouLostScreen() {
    // Win and loss share one teardown: HideYouWinScreen already hides both breakup panels through
    // HideBreakUpGameWinStats, along with the HUD.
    HideYouWinScreen();
}

void UIManager::HideBreakUpGameWinStats() {
    SetActive(breakupYouLose, false);
    SetActive(breakupYouWin, false);
}

void UIManager::ShowBatsManBreakupScreen(bool show) {
    SetActive(BatsmanScoreBreakUpGameObj, show);
}

void UIManager::ShowPauseScreen() {
    // Scaled game time stands still until HidePauseScreen sets the scale back to 1, so the two
    // calls belong together. StumpOutAndContinue leaves the scale at 0 while this screen is
    // active.
    time().timeScale = 0;
    SetActive(pauseScreen, true);
}

void UIManager::HidePauseScreen() {
    time().timeScale = 1;
    SetActive(pauseScreen, false);
}

void UIManager::ShowExitScreen() {
    SetActive(exitScreen, true);
}

void UIManager::HideExitScreen() {
    SetActive(exitScreen, false);
}

void UIManager::QuitTheGame() {
    scene().System<engine::Application>().Quit();
}

void UIManager::StopMatch() {
    if (!canInteract) return;
    if (bowlingManager) bowlingManager->StopAllSequences();
    if (overManager) {
        overManager->matchIsOver = true;
        overManager->ResetOver();
    }
}

void UIManager::BackToMenu() {
    if (!canInteract) return;
    ShowRateUsScreen();
    // The delivery cycle stops with the match, so no ball is bowled behind the menus, and the
    // result screen goes with it.
    if (bowlingManager) bowlingManager->StopAllSequences();
    if (overManager) {
        overManager->StopAllSequences();
        overManager->matchIsOver = true;
    }
    HideYouWinScreen();
    SetActive(lastWicketBreakupRuns, false);
    // Leaving from the pause screen has to go through HidePauseScreen, since hiding the panel
    // alone would leave the time scale at 0 behind the menus.
    if (Shown(pauseScreen)) HidePauseScreen();
    if (bowlingManager) {
        // From here on OnFrame no longer opens the pause screen, which needs a started match.
        bowlingManager->isMatchStarted = false;
        bowlingManager->HideBall();
        bowlingManager->playerCanBowl = false;
        bowlingManager->canFollowBall = false;
        bowlingManager->ResetStumps();
    }
    PlayCamIntroAnim();
    if (bowlingManager) {
        bowlingManager->targetFOV = 60;
        if (bowlingManager->ballProps) bowlingManager->ballProps->ResetBallProps();
        bowlingManager->canFollowBall = false;
    }
    if (overManager) overManager->ResetOver();
    HideGameHUD();
    ShowThemeSelectScreen();
}

void UIManager::ShowRateUsScreen() {
    // The number is drawn before the other conditions are tested, so each call uses up one draw
    // even for a player who has already rated. A draw of 7 passes and 6 does not; a missing
    // "Rated" entry reads as 0, which counts as not rated.
    const int r = random().Range(0, 9);
    if (r >= 7 && prefs().GetInt("Rated", 0) == 0 && rateUsScreen) {
        rateUsScreen->gameObject().SetActive(true);
        rateUsScreen->Play("RateUsSlideIn");
    }
}

void UIManager::HideRateUsScreen() {
    if (rateUsScreen && rateUsScreen->gameObject().activeSelf())
        rateUsScreen->Play("RateUsSlideOut");
}

void UIManager::GoToRatingPage() {
    // Stored before the page is opened, so the prompt stays away afterwards even when OpenURL
    // fails and the error is only logged.
    prefs().SetInt("Rated", 1);
    if (!scene().System<engine::Application>().OpenURL(kRatingPage))
        engine::Log::Error(std::string("Rating page could not be opened: ") + kRatingPage);
    HideRateUsScreen();
}

}  // namespace game
