// Taking a wicket into the score, the last-wicket panel and the continue panel.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/UIManager.h"

namespace game {

namespace {

void SetText(engine::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

std::string Figure(const std::vector<int>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return "0";
    return std::to_string(list[static_cast<size_t>(index)]);
}

}  // namespace

void UIManager::StumpOutAndContinue() {
    BatsmanManager* batsman = BatsmanManager::instance;
    const int outBatsman = batsman ? batsman->firstBatmanIndex : -1;

    if (dressingRoom) dressingRoom->CopyBatsman1DressToOutAnim();
    ShowRewardVideoPanelStumpOut(false);
    if (!(pauseScreen && pauseScreen->activeSelf())) time().timeScale = 1;
    if (!overManager) return;
    overManager->currentWickets += 1;
    UpdateScores();
    overManager->UpdateRunText("w");
    overManager->CheckForLoseOrWin();
    overManager->OverWatcher();
    // The panel shows the batsman who is out, even when the over's end has just moved him to
    // the other end.
    ShowWicketFigures(outBatsman);
    if (batsman) {
        // A wicket on the last ball of an over whose end changed strike has moved the out
        // batsman to the other end; his partner, not him, stays in with the new batsman.
        if (batsman->secondBatsmanIndex == outBatsman)
            batsman->secondBatsmanIndex = batsman->firstBatmanIndex;
        batsman->firstBatmanIndex = overManager->currentWickets + 1;
    }
    if (bowlingManager) bowlingManager->StartBowlingAgain();
}

void UIManager::ShowRecentWicketBreakupScore() {
    ShowWicketFigures(BatsmanManager::instance ? BatsmanManager::instance->firstBatmanIndex : -1);
}

void UIManager::ShowWicketFigures(int position) {
    if (dressingRoom) {
        const auto& names = dressingRoom->GetCurrentCountryTeamPlayerNames();
        SetText(recentWicketBatsmanName, position >= 0 && position < static_cast<int>(names.size())
                                             ? names[static_cast<size_t>(position)]
                                             : "");
    }
    if (!challengeCreator) return;
    SetText(recentWicketTotalBalls,
            Figure(challengeCreator->individualPlayerBallsPlayed, position));
    SetText(recentWicketTotalRuns, Figure(challengeCreator->individualPlayerRuns, position));
    SetText(recentWicketTotalFours, Figure(challengeCreator->individualPlayerNoOfFour, position));
    SetText(recentWicketTotalSixes, Figure(challengeCreator->individualPlayerNoOfSix, position));
}

void UIManager::ContinueSameBallAfterRewardVideo() {
    ShowRewardVideoPanelStumpOut(false);
    if (!(pauseScreen && pauseScreen->activeSelf())) time().timeScale = 1;
    if (bowlingManager) bowlingManager->BowlAfterRewardVideo();
}

void UIManager::ShowRewardVideoPanelStumpOut(bool show) {
    time().timeScale = 0;
    if (rewardVideoPanelStumpOut) rewardVideoPanelStumpOut->SetActive(show);
}

}  // namespace game
