// The heads-up display's teams, its side arrows and its hiding.
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/UIManager.h"
#include "game/My_Scripts/UIManagerWidgets.h"

namespace game {

using namespace ui_widgets;

void UIManager::HideGameHUD() {
    SetActive(gameHUDPanel, false);
}

// The display shows the two teams as they stand: the player's choice is never rewritten here.
void UIManager::ApplyTeamUIToInGame() {
    // Without a dressing room the badges, names and stored indices keep what they last had.
    if (!dressingRoom) return;
    const int p = dressingRoom->playerTeamIndex;
    const int o = dressingRoom->opponentTeamIndex;
    tempPlayerIndex = p;
    tempOppoIndex = o;
    ShowLogo(inGamePlayerTeamLogo, teamLogos, p);
    ShowLogo(inGameOppoTeamLogo, teamLogos, o);
    const auto& names = dressingRoom->teamNames;
    // An index outside the name list, such as -1, leaves the label's old text standing instead of
    // reading past the vector; the opponent's name below is guarded the same way.
    if (p >= 0 && p < static_cast<int>(names.size()))
        SetText(inGamePlayerTeamText, names[static_cast<size_t>(p)]);
    if (o >= 0 && o < static_cast<int>(names.size()))
        SetText(inGameOpponentTeamText, names[static_cast<size_t>(o)]);
}

// Undoes either side's selection: both arrows come back, and both take the normal colour, since
// the pick before left one tinted and the other hidden.
void UIManager::EnableInputUI() {
    SetActive(arrowLeft, true);
    SetActive(arrowRight, true);
    if (leftArrow) leftArrow->color = normalArrowColor;
    if (rightArrow) rightArrow->color = normalArrowColor;
}

// The picked arrow stays on screen in the selected colour while the other is hidden, until
// EnableInputUI restores the pair.
void UIManager::SelectedLeftArrow() {
    if (leftArrow) leftArrow->color = selectedArrowColor;
    if (rightArrow) rightArrow->color = normalArrowColor;
    SetActive(arrowRight, false);
}

void UIManager::SelectedRightArrow() {
    if (rightArrow) rightArrow->color = selectedArrowColor;
    if (leftArrow) leftArrow->color = normalArrowColor;
    SetActive(arrowLeft, false);
}

}  // namespace game
