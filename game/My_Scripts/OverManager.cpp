/*
 * Turns each completed ball into score, over and result. OverWatcher moves the counters, rolls the
 * over at six and then has CheckForLoseOrWin settle the match; a decision stops the delivery
 * cycle, sets matchIsOver and starts a delayed sequence that records the result and brings up the
 * screen. The labels are not bound to the counters, so a step that changes a counter must also
 * refresh its text. Runs and the target are only read here.
 */
#include "game/My_Scripts/OverManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/PlayerPrefsX.h"
#include "game/My_Scripts/SFXManager.h"
#include "game/My_Scripts/ThemeManager.h"
#include "game/My_Scripts/UIManager.h"

namespace game {

OverManager* OverManager::instance = nullptr;

namespace {

// Labels are optional: a null one is skipped, so callers pass scene pointers unchecked.
void SetText(engine::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

// Keeps trailing zeros, so 7.5 reads "7.50".
std::string TwoDecimals(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

bool InRange(const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

OverManager::~OverManager() {
    // Clears the pointer only while it still names this object, so a manager registered later
    // stays reachable when an older one is destroyed.
    if (instance == this) instance = nullptr;
}

void OverManager::OnRegister() {
    instance = this;
}

void OverManager::OnWire() {
    // Fetched here rather than in OnRegister because the services set their instance pointers in
    // that earlier phase.
    uiManager = UIManager::instance;
    sfxManager = SFXManager::instance;
    challengeCreator = ChallengeCreator::instance;
    EraseAllRunTexts();
    matchIsOver = true;
}

void OverManager::OnFrame() {
    if (takeBackLastBall && input().GetKeyDown(Key::P)) PlayLastBallAgain();
}

void OverManager::OverWatcher() {
    // The indicators still show the ball just finished as the one due.
    UpdateOverBallUI();
    // From here until the rollover below the count can be 6, which is no valid index into
    // runTexts.
    currentOverBallCount += 1;
    if (uiManager) uiManager->UpdateScores();
    remainingBalls -= 1;
    UpdateNeedLine();

    // The score display is refreshed twice on a sixth ball: above with six balls in the old over,
    // and below with zero in the next. GetCurrentRunRate gives the same value on both sides of the
    // rollover, since over 3 with 6 balls and over 4 with 0 both make 24.
    if (currentOverBallCount >= 6) {
        if (uiManager) uiManager->ShowRunRate();
        if (BowlingManager::instance && BowlingManager::instance->ballProps)
            BowlingManager::instance->ballProps->ChooseRandomOverStatergy();
        currentOverBallCount = 0;
        currentOver += 1;
        if (uiManager) uiManager->UpdateScores();
        EraseAllRunTexts();
        if (DressingRoom* dressingRoom = DressingRoom::instance) {
            dressingRoom->SwapPlayerAtOverEnd();
            if (ThemeManager::instance && ThemeManager::instance->isStreetModeSelected)
                dressingRoom->ChangeBowlerDressStreet();
        }
    }

    // Must follow the rollover: the overs rule looks at currentOver, which passes targetOver only
    // once the sixth ball has closed the last over. With targetOver 20, that ball makes it 21 and
    // the innings ends.
    CheckForLoseOrWin();
    // Sent last, so listeners find the counters and matchIsOver already settled for this ball.
    scene().events.Emit("ball");
}

void OverManager::CheckForLoseOrWin() {
    // Lets a match be decided only once; a further call would start a second result sequence.
    if (matchIsOver) return;
    BowlingManager* bowling = BowlingManager::instance;

    // Overs first: a tenth wicket on the last ball with the target short is a loss by overs.
    if (currentOver >= targetOver + 1) {
        // Stops the sequences of BowlingManager; the result sequence is started on this component
        // instead.
        StopBowling();
        if (bowling) bowling->isMatchStarted = false;
        // Reaching the target exactly is a win: with a target of 50, 49 runs lose and 50 win.
        if (currentRuns < targetRuns)
            StartSequence("ShowYouLostScreenWithDelay", ShowYouLostScreenWithDelay());
        else
            StartSequence("ShowYouWonScreenWithDelay", ShowYouWonScreenWithDelay());
        matchIsOver = true;
    } else if (currentWickets >= 10) {
        if (bowling) bowling->isMatchStarted = false;
        Log::Info("All Out");
        StopBowling();
        matchIsOver = true;
        StartSequence("ShowYouLostScreenWithDelay", ShowYouLostScreenWithDelay());
    } else if (currentRuns >= targetRuns) {
        StopBowling();
        matchIsOver = true;
        if (bowling) bowling->isMatchStarted = false;
        StartSequence("ShowYouWonScreenWithDelay", ShowYouWonScreenWithDelay());
    }
}

void OverManager::UpdateRunText(const std::string& text) {
    // The event goes out even when the ball has no label to write to.
    scene().events.Emit("outcome", text);
    if (currentOverBallCount < 0 || currentOverBallCount >= static_cast<int>(runTexts.size()))
        return;
    SetText(runTexts[static_cast<size_t>(currentOverBallCount)], text);
}

void OverManager::EraseAllRunTexts() {
    for (engine::Text* label : runTexts) SetText(label, "");
}

void OverManager::UpdateOverBallUI() {
    if (uiManager) {
        for (int i = 0; i < static_cast<int>(uiManager->overBallsIndicator.size()); ++i) {
            engine::Image* indicator = uiManager->overBallsIndicator[static_cast<size_t>(i)];
            if (!indicator) continue;
            // The count is also the index of the ball due, so a count of 2 lights indicators 0, 1
            // and 2.
            indicator->color = i <= currentOverBallCount ? uiManager->normalBallIndicatorColor
                                                         : uiManager->fadedBallIndicatorColor;
        }
    }
    if (!BowlingManager::instance || !BowlingManager::instance->isMatchStarted) return;

    SetText(currentRunRateText, "Current R. R.   " + TwoDecimals(GetCurrentRunRate()));
    SetText(reqRunRateText, "Req. R. R.   " + TwoDecimals(GetRequiredRunRate()));

    BatsmanManager* batsman = BatsmanManager::instance;
    DressingRoom* dressingRoom = DressingRoom::instance;
    if (!batsman || !dressingRoom || !challengeCreator) return;
    const auto& runs = challengeCreator->individualPlayerRuns;
    const auto& balls = challengeCreator->individualPlayerBallsPlayed;
    const int striker = batsman->firstBatmanIndex;
    const int nonStriker = batsman->secondBatsmanIndex;
    // An index outside either list leaves the line showing its previous text.
    if (InRange(runs, striker) && InRange(balls, striker))
        SetText(firstBatsmanNameText, "* " + dressingRoom->GetFirstBatsmanName() + "  " +
                                          std::to_string(runs[static_cast<size_t>(striker)]) + "(" +
                                          std::to_string(balls[static_cast<size_t>(striker)]) +
                                          ")");
    if (InRange(runs, nonStriker) && InRange(balls, nonStriker))
        SetText(secondBatsmanNameText,
                dressingRoom->GetSecondBatsmanName() + "  " +
                    std::to_string(runs[static_cast<size_t>(nonStriker)]) + "(" +
                    std::to_string(balls[static_cast<size_t>(nonStriker)]) + ")");
}

float OverManager::GetCurrentRunRate() {
    // Overs before the current one count as six balls each, including those before a challenge's
    // starting over. Over 3 with 2 balls makes 20, so 45 runs give 13.5.
    const int ballsBowled = 6 * currentOver + currentOverBallCount;
    if (ballsBowled <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(currentRuns) * 6.0 / ballsBowled);
}

float OverManager::GetRequiredRunRate() {
    if (remainingBalls <= 0) return 0.0f;
    // Held at zero so that runs beyond the target don't give a negative rate. Needing 30 from 24
    // balls gives 7.5.
    const int runsNeeded = std::max(targetRuns - currentRuns, 0);
    return static_cast<float>(static_cast<double>(runsNeeded) * 6.0 / remainingBalls);
}

float OverManager::ExtraFloatValToAddForRunRate() {
    return static_cast<float>(currentOverBallCount - 1) / 6.0f;
}

// Expects to be called at the start of an over, as balls already bowled in it are not subtracted.
// At over 15 the result is 126 - 90 = 36.
void OverManager::CalculateRemainingBalls() {
    // Six balls for each over from the current one to over 20, inclusive.
    remainingBalls = 126 - 6 * currentOver;
    UpdateNeedLine();
}

void OverManager::CalculateRemainingBallsForFullMatch() {
    if (!challengeCreator) return;
    // The added 6 makes the last over inclusive: with fullMatchTotalOvers at 9 and currentOver at
    // 0 this gives 60 balls, overs 0 to 9.
    remainingBalls = 6 * (challengeCreator->fullMatchTotalOvers - currentOver) + 6;
    UpdateNeedLine();
}

// The outcome labels and remainingBalls keep their values.
void OverManager::ResetOver() {
    currentOverBallCount = 0;
    if (uiManager) uiManager->UpdateScores();
    UpdateOverBallUI();
}

void OverManager::PlayLastBallAgain() {
    // Only a ball of this over that was counted can be taken back: before the first ball there
    // is none, so the innings never gets more balls than it has.
    if (currentOverBallCount <= 0) return;
    const int last = currentOverBallCount - 1;
    // Read before the label is erased below, because the "w" is what tells that this ball took a
    // wicket.
    const bool wicket =
        runTexts[static_cast<size_t>(last)] && runTexts[static_cast<size_t>(last)]->text == "w";
    // Has to come before UpdateRunText, which writes at currentOverBallCount and would otherwise
    // clear the label after the one taken back.
    currentOverBallCount -= 1;
    remainingBalls += 1;
    UpdateRunText("");
    BatsmanManager* batsman = BatsmanManager::instance;
    if (wicket && currentWickets > 0) {
        // The batsman who came in goes back; the one who was out takes strike again, and the
        // partner stays at the other end.
        currentWickets -= 1;
        if (batsman) {
            int out = currentWickets;
            if (out == batsman->secondBatsmanIndex) out = currentWickets + 1;
            batsman->firstBatmanIndex = out;
        }
    }
    if (batsman && challengeCreator) {
        auto& balls = challengeCreator->individualPlayerBallsPlayed;
        const int striker = batsman->firstBatmanIndex;
        if (InRange(balls, striker) && balls[static_cast<size_t>(striker)] > 0)
            balls[static_cast<size_t>(striker)] -= 1;
    }
    UpdateNeedLine();
    if (uiManager) uiManager->UpdateScores();
}

void OverManager::GetNextFullMatchTotalTargetOvers() {
    MoveOversSelector(+1);
}

void OverManager::GetPrevFullMatchTotalTargetOvers() {
    MoveOversSelector(-1);
}

Sequence OverManager::ShowYouLostScreenWithDelay() {
    co_await Wait(2);
    const int index = challengeCreator ? challengeCreator->currentChallengeIndex : 0;
    Log::Info("Challenge Index = " + std::to_string(index));
    // Runs after the wait, so the result event and the stored status follow the decision by two
    // seconds.
    RecordResult("Lost");
    if (sfxManager) sfxManager->PlayRandomOhhSounds();
    if (uiManager) uiManager->ShowYouLostScreen();
}

Sequence OverManager::ShowYouWonScreenWithDelay() {
    co_await Wait(2);
    RecordResult("Won");
    if (sfxManager) sfxManager->PlayRandomappaluseSounds();
    if (uiManager) uiManager->ShowYouWinScreen();
    // The win screen is already up; the two bursts come about three and four seconds after the
    // decision.
    co_await Wait(1);
    if (ballCollision) ballCollision->PlaySixParticle();
    co_await Wait(1);
    if (ballCollision) ballCollision->PlaySixParticle();
}

void OverManager::MoveOversSelector(int step) {
    const int index = currentTotalTargetOversSelectionIndex + step;
    // Returning here leaves both the index and the chosen overs as they were, so the two move
    // together.
    if (!InRange(fullMatchTotalsOptions, index)) return;
    currentTotalTargetOversSelectionIndex = index;
    chosenFullMatchTotalOverToPlay = fullMatchTotalsOptions[static_cast<size_t>(index)];
}

void OverManager::UpdateNeedLine() {
    // A hit that overshoots the target shows 0 runs needed: target 50 and 52 runs would otherwise
    // read -2.
    SetText(remainingBallText, "NEED " + std::to_string(std::max(targetRuns - currentRuns, 0)) +
                                   " RUNS FROM " + std::to_string(remainingBalls) + " BALLS");
}

void OverManager::StopBowling() {
    if (BowlingManager::instance) BowlingManager::instance->StopAllSequences();
}

void OverManager::RecordResult(const std::string& status) {
    // Sent in every match mode, ahead of the checks that limit what is stored.
    scene().events.Emit("result", status);
    // Only an accepted challenge has a record to mark; practice and full matches would
    // otherwise overwrite whichever challenge was accepted last.
    if (!uiManager || uiManager->matchMode != "ChallengeMode" || !challengeCreator) return;
    auto& statuses = challengeCreator->challengesStatus;
    const int index = challengeCreator->currentChallengeIndex;
    if (index < 0 || index >= static_cast<int>(statuses.size())) return;
    statuses[static_cast<size_t>(index)] = status;
    // The whole array is written back under one key, not just the changed entry.
    PlayerPrefsX::SetStringArray(prefs(), "challengesStatus", statuses);
}

}  // namespace game
