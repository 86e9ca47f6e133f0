#include "app/PlayStart.h"

#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/UIManager.h"

namespace app {

namespace {

// A practice innings: no runs, no wickets, the first over, the full match's target.
void StartPractice() {
    game::UIManager* ui = game::UIManager::instance;
    game::OverManager* overs = game::OverManager::instance;
    game::ChallengeCreator* challenges = game::ChallengeCreator::instance;
    if (!ui || !overs || !challenges) return;
    overs->currentRuns = 0;
    overs->currentWickets = 0;
    overs->currentOver = 0;
    overs->targetRuns = challenges->fullMatchTargetRun;
    overs->CalculateRemainingBallsForFullMatch();
    ui->UpdateScores();
    challenges->ResetAllFoursSixesAndRuns();
    ui->matchMode = "PracticeMode";
    ui->StartTheMatch();
}

}  // namespace

void StartPlay(const std::string& play) {
    if (play == "practice") StartPractice();
}

}  // namespace app
