// The full-match details screen: the target and its re-roll, the overs selector, and the
// opposing team's stepping.
#include <string>

#include "engine/anim/Animation.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/ThemeManager.h"
#include "game/My_Scripts/UIManager.h"
#include "game/My_Scripts/UIManagerWidgets.h"

namespace game {

using namespace ui_widgets;

namespace {

int PlayerTeam(const DressingRoom* teams) {
    return teams ? teams->playerTeamIndex : -1;
}

// The next team from `from` in steps of `step` that is not the player's, or -1 past the list.
int NextOpponent(int from, int step, int playerTeam, int count) {
    for (int i = from + step; i >= 0 && i < count; i += step)
        if (i != playerTeam) return i;
    return -1;
}

}  // namespace

void UIManager::ShowFullMatchDetailsUI() {
    ShowFullMatchTarget();
    // The dressing room may have drawn another opponent when the player took its team.
    if (dressingRoom && dressingRoom->opponentTeamIndex >= 0 &&
        dressingRoom->opponentTeamIndex != dressingRoom->playerTeamIndex)
        currentOppoJersey = dressingRoom->opponentTeamIndex;
    // The controls show only where a team other than the player's lies.
    const int count = static_cast<int>(teamLogos.size());
    const int player = PlayerTeam(dressingRoom);
    SetActive(nextOppoLogoButton, NextOpponent(currentOppoJersey, +1, player, count) >= 0);
    SetActive(prevOppoLogoButton, NextOpponent(currentOppoJersey, -1, player, count) >= 0);
    ShowMatchTeamLogos();
    if (fullMatchDetailsScreen) {
        fullMatchDetailsScreen->gameObject().SetActive(true);
        fullMatchDetailsScreen->Play("FullMatchScreenSlideIn");
    }
}

void UIManager::HideFullMatchDetailsUI() {
    if (fullMatchDetailsScreen && fullMatchDetailsScreen->gameObject().activeSelf())
        fullMatchDetailsScreen->Play("FullMatchScreenSlideOut");
}

void UIManager::GetRandomTargetRunsForFullMatch() {
    if (challengeCreator) challengeCreator->GetRandomTargetRunsForFullMatch();
    ShowFullMatchTarget();
}

void UIManager::ShowFullMatchDressingRoom() {
    ShowFullMatchTarget();
    SetActive(nextOppoLogoButton, true);
    SetActive(prevOppoLogoButton, false);
    ShowDressingRoomUI();
}

void UIManager::ShowDressingRoomUIForFullMatch() {
    if (dressingRoom) dressingRoom->ApplyThisJerseyToPlayer(dressingRoom->playerTeamIndex);
    if (currentJerseyIndex == 0) {
        SetActive(nextJerseyButton, true);
        SetActive(nextRegionButton, true);
        SetActive(prevJerseyButton, false);
        SetActive(prevRegionButton, false);
    }
    const bool street = ThemeManager::instance && ThemeManager::instance->isStreetModeSelected;
    if (!street && dressingRoom) dressingRoom->CurrentProTeamSelection();
    ShowLogo(chosenPlayerLogo, teamLogos, currentJerseyIndex);
    ShowLogo(selectRegionLogo, teamLogos, currentJerseyIndex);
    ShowDressingUIScreenAnim();
}

// The opponent never becomes the player's own team: a step lands on the next team that is not
// the player's, or does nothing when there is none that way, and each control shows only while
// such a team lies its way.
void UIManager::ShowNextOppoJersey() {
    const int count = static_cast<int>(teamLogos.size());
    const int player = PlayerTeam(dressingRoom);
    const int next = NextOpponent(currentOppoJersey, +1, player, count);
    if (next >= 0) {
        currentOppoJersey = next;
        if (dressingRoom) {
            dressingRoom->ApplyThisJerseyToOppo(next);
            dressingRoom->opponentTeamIndex = next;
        }
        ShowLogo(fullMatchUIOppoTeamLogo, teamLogos, next);
    }
    SetActive(nextOppoLogoButton, NextOpponent(currentOppoJersey, +1, player, count) >= 0);
    SetActive(prevOppoLogoButton, NextOpponent(currentOppoJersey, -1, player, count) >= 0);
}

void UIManager::ShowPrevOppoJersey() {
    const int count = static_cast<int>(teamLogos.size());
    const int player = PlayerTeam(dressingRoom);
    const int prev = NextOpponent(currentOppoJersey, -1, player, count);
    if (prev >= 0) {
        currentOppoJersey = prev;
        if (dressingRoom) {
            dressingRoom->ApplyThisJerseyToOppo(prev);
            dressingRoom->opponentTeamIndex = prev;
        }
        ShowLogo(fullMatchUIOppoTeamLogo, teamLogos, prev);
    }
    SetActive(nextOppoLogoButton, NextOpponent(currentOppoJersey, +1, player, count) >= 0);
    SetActive(prevOppoLogoButton, NextOpponent(currentOppoJersey, -1, player, count) >= 0);
}

void UIManager::BackToLevelSelectFromFullDetailsUI() {
    if (!canInteract) return;
    HideFullMatchDetailsUI();
    ShowLevelSelectScreen();
}

void UIManager::GetNextFullMatchTotalTargetOvers() {
    MoveFullMatchOvers(+1);
}

void UIManager::GetPrevFullMatchTotalTargetOvers() {
    MoveFullMatchOvers(-1);
}

// The overs picked are the full match's overs: its target is drawn for them and its innings
// lasts them.
void UIManager::MoveFullMatchOvers(int step) {
    if (!overManager || !challengeCreator) return;
    const int before = overManager->currentTotalTargetOversSelectionIndex;
    if (step > 0)
        overManager->GetNextFullMatchTotalTargetOvers();
    else
        overManager->GetPrevFullMatchTotalTargetOvers();
    if (overManager->currentTotalTargetOversSelectionIndex == before) return;
    challengeCreator->fullMatchTotalOvers = overManager->chosenFullMatchTotalOverToPlay;
    GetRandomTargetRunsForFullMatch();
}

void UIManager::ShowFullMatchTarget() {
    if (!challengeCreator) return;
    SetText(fullMatchTargetRuns, std::to_string(challengeCreator->fullMatchTargetRun));
    SetText(fullMatchTotalOversText, std::to_string(challengeCreator->fullMatchTotalOvers));
    if (overManager) {
        const int index = overManager->currentTotalTargetOversSelectionIndex;
        const int last = static_cast<int>(overManager->fullMatchTotalsOptions.size()) - 1;
        SetActive(prevFullMatchOversButton, index > 0);
        SetActive(nextFullMatchOversButton, index < last);
    }
}

}  // namespace game
