/*
 * Turns OverManager's counters and the dressing room's team into label text, plays the run-rate
 * clips and trades the match display for the result screen. Registration publishes the static
 * instance; wiring then picks up the other services from their own instances. UpdateScores reads
 * the counters afresh and keeps no copy, so a label follows a changed counter only at the next
 * call.
 */
#include "game/My_Scripts/UIManager.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/ThemeManager.h"
#include "game/My_Scripts/UIManagerWidgets.h"

namespace game {

UIManager* UIManager::instance = nullptr;

namespace {

using ui_widgets::SetActive;
using ui_widgets::SetText;

}  // namespace

UIManager::UIManager() {
    // Invoke finds an operation by its name, so this text must match the one ShowRunRate passes.
    BindOperation("HideRunRate", [this] { HideRunRate(); });
    BindOperation("ShowScoreBottomPanel", [this] { ShowScoreBottomPanel(); });
}

UIManager::~UIManager() {
    if (instance == this) instance = nullptr;
}

void UIManager::OnRegister() {
    instance = this;
}

void UIManager::OnWire() {
    // Without a main camera both start values stay at zero.
    if (Camera* main = Camera::Main(scene())) {
        initMainCamPos = main->transform().position();
        initMainCamRot = main->transform().eulerAngles();
    }
    challengeCreator = ChallengeCreator::instance;
    overManager = OverManager::instance;
    bowlingManager = BowlingManager::instance;
    dressingRoom = DressingRoom::instance;
}

void UIManager::UpdateCountryFlagUI() {
    // Index 0 is the first team, so only the forward controls show; at any other index the
    // controls are left as they were.
    if (currentJerseyIndex == 0) {
        SetActive(nextJerseyButton, true);
        SetActive(nextRegionButton, true);
        SetActive(prevJerseyButton, false);
        SetActive(prevRegionButton, false);
    }
    // An index outside teamLogos leaves the previous picture in place.
    for (engine::Image* logo : {chosenPlayerLogo, selectRegionLogo})
        if (logo && currentJerseyIndex >= 0 &&
            currentJerseyIndex < static_cast<int>(teamLogos.size()))
            logo->sprite = teamLogos[static_cast<size_t>(currentJerseyIndex)];
}

// With 45 runs, 3 wickets, over 4 and 2 balls counted, the street theme shows "45/3" and the
// counter "4.3"; the pro theme puts the team's name before the score. Without an OverManager the
// labels keep their old text.
void UIManager::UpdateScores() {
    if (!overManager) return;
    const std::string score = std::to_string(overManager->currentRuns) + "/" +
                              std::to_string(overManager->currentWickets);
    const bool street = ThemeManager::instance && ThemeManager::instance->isStreetModeSelected;
    if (street) {
        SetText(currentRunAndWicket, score);
    } else {
        std::string team;
        if (dressingRoom) {
            const int index = dressingRoom->playerTeamIndex;
            // The index is checked against the list because it comes from another service; out of
            // range, the name stays empty.
            if (index >= 0 && index < static_cast<int>(dressingRoom->teamNames.size()))
                team = dressingRoom->teamNames[static_cast<size_t>(index)];
        }
        SetText(currentRunAndWicket, team + " " + score);
    }
    // The counter names the ball about to be bowled; past the innings' last over (a full
    // match's own, not only a challenge's 20) there is none.
    if (overManager->currentOver <= overManager->targetOver)
        SetText(currentOver, std::to_string(overManager->currentOver) + "." +
                                 std::to_string(overManager->currentOverBallCount + 1));
    else
        SetText(currentOver, "");
    SetText(targetRuns, "TARGET : " + std::to_string(overManager->targetRuns));
}

void UIManager::ShowRunRate() {
    if (scoreBottomPanelAnim) scoreBottomPanelAnim->Play("ShowRunRate");
    Invoke("HideRunRate", 5);
}

void UIManager::HideRunRate() {
    if (scoreBottomPanelAnim) scoreBottomPanelAnim->Play("HideRunRate");
}

void UIManager::ShowYouWinScreen() {
    SetActive(gameHUDPanel, false);
    SetActive(BatsmanScoreBreakUpGameObj, true);
    SetActive(breakupYouWin, true);
    // Win and loss are parts of the same result screen, so each method also switches the other
    // part off, in case an earlier result left it on.
    SetActive(breakupYouLose, false);
}

void UIManager::ShowYouLostScreen() {
    SetActive(gameHUDPanel, false);
    SetActive(BatsmanScoreBreakUpGameObj, true);
    SetActive(breakupYouLose, true);
    SetActive(breakupYouWin, false);
}

}  // namespace game
