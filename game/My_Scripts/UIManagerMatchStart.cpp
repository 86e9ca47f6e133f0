// The common start of every match, the heads-up display's entrance and the panels the delivery
// cycle shows and hides.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/BGMManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/PlayerPrefsX.h"
#include "game/My_Scripts/UIManager.h"
#include "game/My_Scripts/UIManagerWidgets.h"

namespace game {

namespace {

using ui_widgets::SetActive;

// An index outside the list leaves the label's present text alone, unlike the score line, which
// falls back to an empty name.
void SetTeamName(engine::Text* label, const DressingRoom* teams, int index) {
    if (!label || !teams) return;
    if (index >= 0 && index < static_cast<int>(teams->teamNames.size()))
        label->text = teams->teamNames[static_cast<size_t>(index)];
}

}  // namespace

void UIManager::StartTheMatch() {
    if (!canInteract) return;
    // Only an innings that is a challenge counts as playing one: a practice or full match
    // leaves the challenge list's record alone.
    if (matchMode == "ChallengeMode" && challengeCreator) {
        auto& statuses = challengeCreator->challengesStatus;
        const int i = currentChallengeIndex;
        if (i >= 0 && i < static_cast<int>(statuses.size())) {
            std::string& status = statuses[static_cast<size_t>(i)];
            if (status != "Won" && status != "Lost") {
                status = "Played";
                PlayerPrefsX::SetStringArray(prefs(), "challengesStatus", statuses);
            }
        }
    }
    if (overManager) {
        overManager->matchIsOver = false;
        overManager->EraseAllRunTexts();
    }
    // The menus' camera drift gives way to the match camera's own pose.
    CamToInitPos();
    if (bowlingManager) bowlingManager->StartTheMatch();
    ShowGameHUD();
    if (bowlingManager) bowlingManager->ShowBowler(true);
    if (overManager) overManager->UpdateOverBallUI();
    if (dressingRoom) {
        SetTeamName(inGamePlayerTeamText, dressingRoom, dressingRoom->playerTeamIndex);
        SetTeamName(inGameOpponentTeamText, dressingRoom, dressingRoom->opponentTeamIndex);
    }
    // The display's team strip shows the two sides' badges beside their names.
    ApplyTeamUIToInGame();
    if (scoreBottomPanelAnim) scoreBottomPanelAnim->Play("HideRunRate");
    if (sendLocalNotificationOnce) sendLocalNotificationOnce = false;
    scene().events.Emit("match", matchMode);
}

void UIManager::ShowGameHUD() {
    SetActive(normalRateUs, false);
    SetActive(gameHUDPanel, true);
    if (BGMManager::instance) BGMManager::instance->PlayMatchAmbience();
    Invoke("ShowScoreBottomPanel", 5);
}

// Usually runs late, 5 seconds after ShowGameHUD or 8 after ShowScoreBreakup, when the display may
// have been hidden again. The clip is then skipped but the flag is still set, so the next
// HideScoreBottomPanel does its work.
void UIManager::ShowScoreBottomPanel() {
    if (gameHUDPanel && gameHUDPanel->activeSelf() && scoreBottomPanelAnim)
        scoreBottomPanelAnim->Play("ShowMainScoreHUD");
    bottomScorePanelShowing = true;
}

void UIManager::HideScoreBottomPanel() {
    // Keeps the hide clip from playing twice: a second call with no ShowScoreBottomPanel in
    // between ends here.
    if (!bottomScorePanelShowing) return;
    if (scoreBottomPanelAnim) scoreBottomPanelAnim->Play("HideMainScoreHUD");
    bottomScorePanelShowing = false;
}

void UIManager::ShowScoreBreakup(bool show) {
    SetActive(lastWicketBreakupRuns, show);
    // Hiding touches only the last-wicket panel; the bottom panel comes back through the call
    // scheduled when it was shown.
    if (!show) return;
    HideScoreBottomPanel();
    Invoke("ShowScoreBottomPanel", 8);
}

void UIManager::DisableInputUI() {
    SetActive(arrowLeft, false);
    SetActive(arrowRight, false);
}

}  // namespace game
