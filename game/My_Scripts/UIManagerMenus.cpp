// The front end: the menu screens and their slides, the camera's menu poses, the dressing room's
// team stepping, the challenge list and its card, and the interaction guard.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/My_Scripts/BGMManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/ThemeManager.h"
#include "game/My_Scripts/UIManager.h"
#include "game/My_Scripts/UIManagerWidgets.h"

namespace game {

using namespace ui_widgets;

namespace {

// A screen comes in by activating its object and playing its slide-in; it goes by its
// slide-out, at whose end the scene deactivates it.
void SlideIn(engine::Animation* screen, const char* clip) {
    if (!screen) return;
    screen->gameObject().SetActive(true);
    screen->Play(clip);
}

// A screen that is already inactive is left alone, so the hide methods can be called without first
// checking what is showing.
void SlideOut(engine::Animation* screen, const char* clip) {
    if (screen && screen->gameObject().activeSelf()) screen->Play(clip);
}

// Finds the main camera afresh on each call and gives null when there is none, which is why the
// callers test the result before playing or stopping a clip.
engine::Animation* CameraClips(const engine::Scene& scene) {
    Camera* main = Camera::Main(scene);
    return main ? main->gameObject().GetComponent<engine::Animation>() : nullptr;
}

// With no theme manager the answer is false, so the menus take the route through the dressing
// room.
bool StreetChosen() {
    return ThemeManager::instance && ThemeManager::instance->isStreetModeSelected;
}

// Reads one entry of a parallel list, or the fallback when the index is negative or past the end,
// so a short list still lets a card draw. String callers name T themselves: a bare "" would deduce
// a different type from the vector's and not compile.
template <class T>
T At(const std::vector<T>& values, int i, T fallback) {
    if (i < 0 || i >= static_cast<int>(values.size())) return fallback;
    return values[static_cast<size_t>(i)];
}

}  // namespace

void UIManager::ShowWelcomeScreen() {
    SlideIn(welcomeScreen, "WelcomeScreenSlideIn");
}

void UIManager::HideWelcomeScreen() {
    SlideOut(welcomeScreen, "WelcomeScreenSlideOut");
    // The scene's welcome screen leads to the theme choice.
    ShowThemeSelectScreen();
}

void UIManager::ShowThemeSelectScreen() {
    SlideIn(themeSelectScreen, "ThemeSelectScreenSlideIn");
}

void UIManager::HideThemeSelectScreen() {
    SlideOut(themeSelectScreen, "ThemeSelectScreenSlideOut");
}

// The menu that the back controls return to, so it also restores the menu state: menu music, the
// camera's intro clip, and the bowler hidden again after StartTheMatch has shown it.
void UIManager::ShowLevelSelectScreen() {
    if (BGMManager::instance) BGMManager::instance->PlayMenuBGM();
    SetActive(normalRateUs, true);
    PlayCamIntroAnim();
    if (bowlingManager) bowlingManager->ShowBowler(false);
    SlideIn(levelSelectScreen, "LevelSelectScreenSlideIn");
}

void UIManager::HideLevelSelectScreen() {
    SlideOut(levelSelectScreen, "LevelSelectScreenSlideOut");
}

void UIManager::ShowChallengesSelectScreen() {
    SlideIn(challengesScreen, "ChallengesScreenSlideIn");
}

void UIManager::HideChallengesSelectScreen() {
    SlideOut(challengesScreen, "ChallengesScreenSlideOut");
}

void UIManager::PlayCamIntroAnim() {
    if (engine::Animation* cam = CameraClips(scene())) cam->Play("Cam_Intro");
}

void UIManager::PlayDressingRoomAnim() {
    if (engine::Animation* cam = CameraClips(scene())) cam->Play("Cam_DressingRoomm");
}

void UIManager::CamToInitPos() {
    // The clip stops before the pose is set, as a clip still running could move the camera off it
    // again.
    if (engine::Animation* cam = CameraClips(scene())) cam->Stop();
    if (Camera* main = Camera::Main(scene())) {
        main->transform().SetPosition(initMainCamPos);
        main->transform().SetEulerAngles(initMainCamRot);
    }
}

// Challenges enter through the practice route; the flag is what later makes BackToDetailsUI open
// the challenge list. The mode stays "PracticeMode" until AcceptThisChallenge replaces it.
void UIManager::ShowChallenges() {
    // The flag must be set first: in street mode StartPracticeMode runs straight through
    // ShowDressingRoomUI into BackToDetailsUI, which reads it within the same call.
    IsChallengeActivated(true);
    StartPracticeMode();
}

void UIManager::ShowFullMatch() {
    // Cleared before the dressing room opens, for the same reason as in ShowChallenges; a flag
    // left from an earlier challenge visit would lead to the challenge list.
    IsChallengeActivated(false);
    // Level select gives way to the dressing room, as practice's entry does.
    HideLevelSelectScreen();
    ShowFullMatchDressingRoom();
}

void UIManager::StartPracticeMode() {
    if (!canInteract) return;
    HideLevelSelectScreen();
    matchMode = "PracticeMode";
    ShowDressingRoomUI();
}

void UIManager::IsChallengeActivated(bool activated) {
    isChallengeScreenActivated = activated;
}

void UIManager::ShowDressingRoomUI() {
    // Street mode has no team choice here, so it skips the dressing room and goes on to the
    // details screen at once.
    if (StreetChosen()) {
        BackToDetailsUI();
        return;
    }
    if (dressingRoom) dressingRoom->ApplyThisJerseyToPlayer(dressingRoom->playerTeamIndex);
    UpdateCountryFlagUI();
    ShowDressingUIScreenAnim();
}

// Leads onward from the dressing room, and is also the direct route in street mode, where the room
// may never have been shown. The flag set on leaving level select picks between the challenge list
// and the full-match details.
void UIManager::BackToDetailsUI() {
    if (!canInteract) return;
    engine::Log::Info(std::string("iSChallengActivated") +
                      (isChallengeScreenActivated ? "True" : "False"));
    // The team chosen here is the one the next launch starts with.
    if (dressingRoom) dressingRoom->SaveJerseyPlayerIndex();
    // The dressing room gives way to the screen it leads to.
    if (Shown(dressingRoomUI)) HideDressingUIScreenAnim();
    if (isChallengeScreenActivated)
        ShowChallengesUI();
    else
        ShowFullMatchDetailsUI();
}

void UIManager::ShowDressingUIScreenAnim() {
    // The reset comes before PlayDressingRoomAnim because it stops the camera's clip; in the other
    // order it would stop the dressing room clip just started.
    CamToInitPos();
    SetActive(playerInDressingRoom, true);
    SetActive(opponentInDressingRoom, true);
    PlayDressingRoomAnim();
    if (dressingRoomUI)
        if (auto* clips = dressingRoomUI->GetComponent<engine::Animation>()) clips->Play();
    SetActive(dressingRoomUI, true);
}

void UIManager::HideDressingUIScreenAnim() {
    SetActive(playerInDressingRoom, false);
    SetActive(opponentInDressingRoom, false);
    PlayCamIntroAnim();
    SetActive(dressingRoomUI, false);
}

void UIManager::BackToLevelSelectFromDressingRoom() {
    if (!canInteract) return;
    HideDressingUIScreenAnim();
    ShowLevelSelectScreen();
}

void UIManager::BackToLevelSelectFromChallengesMenu() {
    if (!canInteract) return;
    HideChallengesSelectScreen();
    ShowLevelSelectScreen();
}

void UIManager::BackToDressingRoomFromChallengesMenu() {
    if (!canInteract) return;
    HideChallengesSelectScreen();
    ShowDressingRoomUI();
}

void UIManager::ShowChallengesUI() {
    if (!canInteract) return;
    // The list opens on its first card each time. The index has to be reset before the card is
    // drawn, and AcceptThisChallenge later reads the same index, so the card on show is the
    // challenge played.
    currentChallengeIndex = 0;
    SetActive(nextChallengeButton, true);
    SetActive(prevChallengeButton, false);
    SetActive(loadMoreChallengesButton, false);
    ShowCurrentChallengeDetails();
    ShowMatchTeamLogos();
    ShowChallengesSelectScreen();
}

void UIManager::ShowCurrentChallengeDetails() {
    if (!challengeCreator) return;
    const ChallengeCreator& c = *challengeCreator;
    const int i = currentChallengeIndex;
    // The length of targetCategory is the number of challenges, here and in both stepping methods.
    // With 12 entries, index 0 is labelled "1/12".
    const int count = static_cast<int>(c.targetCategory.size());
    SetText(challengesIndexText, std::to_string(i + 1) + "/" + std::to_string(count));
    // An empty status means no badge. StartTheMatch writes "Played" for a challenge without a
    // result, and any other text that is neither "Lost" nor "Won" gets the played badge too.
    const std::string status = At<std::string>(c.challengesStatus, i, "");
    if (status == "Lost")
        ShowLostStatusChallengeUI();
    else if (status == "Won")
        ShowWonStatusChallengeUI();
    else if (status.empty())
        HideAllStatusChallengeUI();
    else
        ShowPlayedStatusChallengeUI();
    SetText(targetCategoryText, At<std::string>(c.targetCategory, i, "") + " MODE");
    SetText(targetRunsText, std::to_string(At(c.targetRuns, i, 0)));
    // A challenge plays its starting over through over 20, so 21 - over overs, as its need
    // line counts them.
    SetText(remainingOversText, std::to_string(21 - At(c.targetRemainingOvers, i, 0)));
    SetText(remainingWicketsText, std::to_string(At(c.targetRemainingWickets, i, 0)));
    SetText(currentRunsText, std::to_string(At(c.targetCurrentRuns, i, 0)));
}

// Moves one card on and sets the controls for the new place. With three cards, a step from index 1
// reaches 2, which hides the next control and keeps the previous one showing.
void UIManager::ShowNextChallenge() {
    const int count =
        challengeCreator ? static_cast<int>(challengeCreator->targetCategory.size()) : 0;
    // The controls hide at the ends; a press that still arrives there changes nothing.
    if (currentChallengeIndex >= count - 1) return;
    currentChallengeIndex += 1;
    if (currentChallengeIndex >= count - 1) SetActive(nextChallengeButton, false);
    if (currentChallengeIndex >= 1) SetActive(prevChallengeButton, true);
    if (currentChallengeIndex < count) ShowCurrentChallengeDetails();
}

void UIManager::ShowPrevChallenge() {
    SetActive(loadMoreChallengesButton, false);
    if (currentChallengeIndex <= 0) return;
    currentChallengeIndex -= 1;
    if (currentChallengeIndex <= 0)
        SetActive(prevChallengeButton, false);
    else
        SetActive(nextChallengeButton, true);
    // Stepping back from the last card brings the next control back with it.
    const int count =
        challengeCreator ? static_cast<int>(challengeCreator->targetCategory.size()) : 0;
    // With two cards, the step from 1 to 0 takes the first branch above, which doesn't touch the
    // next control; here 0 < 1 shows it again.
    if (currentChallengeIndex < count - 1) SetActive(nextChallengeButton, true);
    ShowCurrentChallengeDetails();
}

void UIManager::ShowLostStatusChallengeUI() {
    ShowOnlyStatusBadge(challengesStatusLost);
}

void UIManager::ShowWonStatusChallengeUI() {
    ShowOnlyStatusBadge(challengesStatusWon);
}

void UIManager::ShowPlayedStatusChallengeUI() {
    ShowOnlyStatusBadge(challengesStatusPlayed);
}

void UIManager::HideAllStatusChallengeUI() {
    ShowOnlyStatusBadge(nullptr);
}

// Sets all three badges in one pass, so none is left over from the card shown before. Passing null
// matches no assigned badge and hides them all.
void UIManager::ShowOnlyStatusBadge(GameObject* badge) {
    for (GameObject* each : {challengesStatusLost, challengesStatusWon, challengesStatusPlayed})
        SetActive(each, each == badge);
}

// The team list is as long as teamLogos. A press on the last team, or with no logos at all,
// returns before anything is applied.
void UIManager::ShowNextJersey() {
    const int count = static_cast<int>(teamLogos.size());
    if (currentJerseyIndex >= count - 1) return;
    currentJerseyIndex += 1;
    if (currentJerseyIndex >= count - 1) {
        SetActive(nextJerseyButton, false);
        SetActive(nextRegionButton, false);
    }
    if (currentJerseyIndex > 0) {
        SetActive(prevJerseyButton, true);
        SetActive(prevRegionButton, true);
    }
    ShowSteppedJersey();
}

void UIManager::ShowPrevJersey() {
    const int count = static_cast<int>(teamLogos.size());
    // A step back from the first team gives -1, which is clamped to 0 below; the method still runs
    // on and applies team 0 again.
    currentJerseyIndex -= 1;
    if (currentJerseyIndex <= 0) {
        currentJerseyIndex = 0;
        SetActive(prevJerseyButton, false);
        SetActive(prevRegionButton, false);
    } else {
        SetActive(nextJerseyButton, true);
        SetActive(nextRegionButton, true);
    }
    // Stepping back from the last team brings the next control back even onto the first.
    if (currentJerseyIndex < count - 1) {
        SetActive(nextJerseyButton, true);
        SetActive(nextRegionButton, true);
    }
    ShowSteppedJersey();
}

// What both jersey steps end with: the opponent's back control and the chosen team's kit and
// logos.
void UIManager::ShowSteppedJersey() {
    const int count = static_cast<int>(teamLogos.size());
    // With the player on team 0 and the opponent on team 1, the one team below the opponent is the
    // player's own, so there is nothing to step back to.
    if (dressingRoom && dressingRoom->playerTeamIndex == 0 && currentOppoJersey == 1)
        SetActive(prevOppoLogoButton, false);
    // Guards the empty list: ShowPrevJersey leaves the index at 0, and 0 < 0 fails, so no kit is
    // applied.
    if (currentJerseyIndex < count) {
        if (dressingRoom) dressingRoom->ApplyThisJerseyToPlayer(currentJerseyIndex);
        ShowLogo(chosenPlayerLogo, teamLogos, currentJerseyIndex);
        ShowLogo(selectRegionLogo, teamLogos, currentJerseyIndex);
    }
}

// Rebuilds both lists from the pro teams' textures. Clearing first keeps repeated calls from
// adding duplicates, and without a dressing room both lists end empty. They hold the same pointers
// in the same order, so one index fits both.
void UIManager::GetPlayerTexturesOptions() {
    playerUniformsOptions.clear();
    playerKitsOptions.clear();
    if (!dressingRoom) return;
    // A pro team's texture dresses shirt and trousers together, so it is its kit as well.
    for (const engine::Texture* kit : dressingRoom->proTeamJerseyTexs) {
        playerUniformsOptions.push_back(kit);
        playerKitsOptions.push_back(kit);
    }
}

void UIManager::CantInteract() {
    // Any earlier run is stopped so that its end can't lift the panel early. Calls at 0 and 1
    // second keep the panel up until about 2.54 seconds, not 1.54.
    StopSequence("DisableInteractionForSomeTime");
    StartSequence("DisableInteractionForSomeTime", DisableInteractionForSomeTime());
}

// Holds the click panel up across the wait. A run stopped during the wait never reaches its last
// line, so the panel stays active until a later run finishes; CantInteract starts that run
// straight after stopping the old one.
Sequence UIManager::DisableInteractionForSomeTime() {
    SetActive(interactiveClickPanel, true);
    co_await Wait(1.54);
    SetActive(interactiveClickPanel, false);
}

// Fills the badges of the challenge and full-match screens together, so either can open next. It
// reads the team indices as they stand, so a change of team after this call needs its own logo
// update, as the opponent steps do.
void UIManager::ShowMatchTeamLogos() {
    if (!dressingRoom) return;
    ShowLogo(challengesUIPlayerTeamLogo, teamLogos, dressingRoom->playerTeamIndex);
    ShowLogo(challengesUIOppoTeamLogo, teamLogos, dressingRoom->opponentTeamIndex);
    ShowLogo(fullMatchUIPlayerTeamLogo, teamLogos, dressingRoom->playerTeamIndex);
    ShowLogo(fullMatchUIOppoTeamLogo, teamLogos, dressingRoom->opponentTeamIndex);
}

}  // namespace game
