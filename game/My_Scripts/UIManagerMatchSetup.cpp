// How a challenge and a full match set the innings up before the common match start.
#include <cstddef>
#include <string>
#include <vector>

#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/UIManager.h"

namespace game {
namespace {

// The last over of a challenge's innings: challenges are cut from a 20-over chase.
constexpr int kChallengeLastOver = 20;

int At(const std::vector<int>& values, int index, int fallback) {
    if (index < 0 || index >= static_cast<int>(values.size())) return fallback;
    return values[static_cast<std::size_t>(index)];
}

}  // namespace

void UIManager::AcceptThisChallenge() {
    if (!canInteract || !challengeCreator || !overManager) return;
    const int i = currentChallengeIndex;
    challengeCreator->currentChallengeIndex = i;
    overManager->currentOver = At(challengeCreator->targetRemainingOvers, i, 0);
    overManager->currentRuns = At(challengeCreator->targetCurrentRuns, i, 0);
    overManager->currentWickets = 10 - At(challengeCreator->targetRemainingWickets, i, 10);
    overManager->targetRuns = At(challengeCreator->targetRuns, i, 0);
    // A full match before may have shortened the innings; a challenge is a 20-over chase.
    overManager->targetOver = kChallengeLastOver;
    overManager->CalculateRemainingBalls();
    UpdateScores();
    challengeCreator->GetPrevPlayersRuns(overManager->currentRuns, overManager->currentWickets);
    HideChallengesSelectScreen();
    matchMode = "ChallengeMode";
    StartTheMatch();
}

void UIManager::StartFullMatch() {
    if (!canInteract || !challengeCreator || !overManager) return;
    HideFullMatchDetailsUI();
    StartChaseFromFirstBall("FullMode");
}

void UIManager::StartPracticeInnings() {
    if (!canInteract || !challengeCreator || !overManager) return;
    StartChaseFromFirstBall("PracticeMode");
}

void UIManager::StartChaseFromFirstBall(const std::string& mode) {
    overManager->currentRuns = 0;
    overManager->currentWickets = 0;
    overManager->currentOver = 0;
    overManager->targetRuns = challengeCreator->fullMatchTargetRun;
    // The need line counts the overs 0 to fullMatchTotalOvers; the innings must end with them.
    overManager->targetOver = challengeCreator->fullMatchTotalOvers;
    overManager->CalculateRemainingBallsForFullMatch();
    UpdateScores();
    matchMode = mode;
    challengeCreator->ResetAllFoursSixesAndRuns();
    StartTheMatch();
}

}  // namespace game
