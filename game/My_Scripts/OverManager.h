#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace engine {
class Text;
}

namespace game {

class BallCollision;
class UIManager;
class SFXManager;
class ChallengeCreator;

// Keeps the score of the innings in play: overs and balls, runs, wickets, the target and the
// balls left. It counts every ball, closes the over after six, writes the per-ball labels, the
// need line and the run rates, and decides when the match is won or lost.
//
// Always holds: runTexts[currentOverBallCount] is the label of the ball now in play, and every
// ball passes through OverWatcher exactly once.
class OverManager : public Component {
  public:
    ~OverManager() override;

    // True while no innings is in play; the delivery and scoring steps do nothing then.
    bool matchIsOver = true;
    // Over being bowled; a full match starts at 0, a challenge at its stored over.
    int currentOver = 0;
    int currentRuns = 0;
    // Wickets fallen, 0 to 10.
    int currentWickets = 0;
    // Runs that win the match.
    int targetRuns = 0;
    // Outcome label of each ball of the current over ("0" to "6", "w", or "" when erased).
    std::array<engine::Text*, 6> runTexts{};
    // The need line.
    engine::Text* remainingBallText = nullptr;
    // Last over of the innings; the innings ends once over targetOver + 1 is reached. 20 for a
    // challenge; a full match sets its own overs, so that it ends when its need line's balls
    // are bowled.
    int targetOver = 20;
    // Balls completed in the current over, 0 to 5 (6 only inside OverWatcher).
    int currentOverBallCount = 0;
    // Balls left, as the need line shows them.
    int remainingBalls = 0;
    engine::Text* currentRunRateText = nullptr;
    engine::Text* reqRunRateText = nullptr;
    // Striker's and non-striker's lines.
    engine::Text* firstBatsmanNameText = nullptr;
    engine::Text* secondBatsmanNameText = nullptr;
    // Per-batsman labels the scene may lay out; the score keeping leaves them alone.
    engine::Text* firstBatsmanScoreText = nullptr;
    engine::Text* secondBatsmanScoreText = nullptr;
    engine::Text* firstBatsmanBallsText = nullptr;
    engine::Text* secondBatsmanBallsText = nullptr;
    // Runs of the last ball whose runs were decided; the end of an over reads it to decide
    // whether strike changes.
    int lastRunInt = 0;
    // The match ball, for the six celebration on a win.
    BallCollision* ballCollision = nullptr;
    // The full-match overs selector: the value picked and the choices offered.
    int chosenFullMatchTotalOverToPlay = 10;
    std::vector<int> fullMatchTotalsOptions{5, 10, 15};
    // Services; fetched in the wiring phase.
    UIManager* uiManager = nullptr;
    SFXManager* sfxManager = nullptr;
    ChallengeCreator* challengeCreator = nullptr;
    // The scene service; set in the registration phase.
    static OverManager* instance;
    // Index of the overs selector into fullMatchTotalsOptions.
    int currentTotalTargetOversSelectionIndex = 0;
    // The key P takes the last ball back only in the test harness; in play it pauses.
    bool takeBackLastBall = false;

    void OnRegister() override;
    void OnWire() override;
    // In the test harness, the key P takes the last ball back.
    void OnFrame() override;

    // Counts the ball just completed, closes the over after six balls and applies the result
    // rules.
    void OverWatcher();
    // Ends the match when the overs run out, the side is all out or the target is reached.
    void CheckForLoseOrWin();
    // Writes the label of the ball now in play.
    void UpdateRunText(const std::string& text);
    void EraseAllRunTexts();
    // Refreshes the ball indicators and, while a match runs, the rate and batsmen lines.
    void UpdateOverBallUI();
    // Runs per over so far in the innings; 0 before a ball is bowled.
    float GetCurrentRunRate();
    // Runs per over still needed from the balls left; 0 once no balls are left.
    float GetRequiredRunRate();
    // Part of the over bowled, (balls - 1) / 6.
    float ExtraFloatValToAddForRunRate();
    // Balls left in a challenge (up to the end of over 20) and the need line.
    void CalculateRemainingBalls();
    // Balls left in a full match and the need line.
    void CalculateRemainingBallsForFullMatch();
    // Clears the ball count of the over.
    void ResetOver();
    // Takes the last ball back off the counters (not its runs).
    void PlayLastBallAgain();
    // Move the full-match overs selector; nothing happens past either end.
    void GetNextFullMatchTotalTargetOvers();
    void GetPrevFullMatchTotalTargetOvers();
    // The result sequences: record the result, then show the result screen.
    Sequence ShowYouLostScreenWithDelay();
    Sequence ShowYouWonScreenWithDelay();

  private:
    // Moves the overs selector by step options; an index past either end leaves it as it is.
    void MoveOversSelector(int step);
    void UpdateNeedLine();
    // Stops the delivery cycle once the match is decided.
    void StopBowling();
    // Stores the result on the accepted challenge; other modes leave the challenges alone.
    void RecordResult(const std::string& status);
};

}  // namespace game
