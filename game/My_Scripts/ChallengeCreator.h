#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace game {

// Generates the list of ready-made run chases on the first launch and keeps it in the
// preference store, so every later launch shows the same list; records each challenge's
// status; keeps the per-batsman figures of the innings in play; holds the full-match target.
//
// Always holds: the five record arrays and challengesStatus have one common length, and
// index i of each describes challenge i + 1.
class ChallengeCreator : public Component {
  public:
    ~ChallengeCreator() override;

    // The challenge records: difficulty word, runs that win, wickets in hand at the start, the
    // over the innings starts from, and runs already on the board.
    std::vector<std::string> targetCategory;
    std::vector<int> targetRuns;
    std::vector<int> targetRemainingWickets;
    std::vector<int> targetRemainingOvers;
    std::vector<int> targetCurrentRuns;
    int currentOver = 0;
    // "" never started, "Played", "Won" or "Lost", one per challenge.
    std::vector<std::string> challengesStatus;
    const int maxNoOfChallengesPerDifficulty = 3;
    // Number of challenges; 9 when nothing is stored yet.
    int totalNoOfChallenges = 9;
    // The challenge whose result the result sequences record: the one accepted last.
    int currentChallengeIndex = 1;
    // Target of the next full match, and the overs it is drawn for.
    int fullMatchTargetRun = 0;
    int fullMatchTotalOvers = 5;
    std::string currentChoosenChallengeCategory = "Easy";
    const std::array<std::string, 3> difficulty{"EASY", "MEDIUM", "HARD"};
    // The scene service; set in the registration phase.
    static ChallengeCreator* instance;
    // The full-match target before the last draw; a re-roll never returns it.
    int prevFullMatchTargetRun = 0;
    // Opposing-kit indexes drawn at start.
    std::vector<int> opposUniformsTexsIndexes;
    // Per-batsman figures by batting position (0 = first opener). The scene supplies one zero
    // entry per position; they are only ever assigned, never grown or shrunk.
    std::vector<int> individualPlayerRuns;
    std::vector<int> individualPlayerBallsPlayed;
    std::vector<int> individualPlayerNoOfSix;
    std::vector<int> individualPlayerNoOfFour;
    // Divisors drawn to split the runs among the batsmen already out.
    const std::array<int, 14> randomDivider{1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5, 5};

    void OnRegister() override;
    void OnWire() override;

    // Start-up: loads the list, or generates and stores it on the first launch.
    void CreateDynamicChallenges();
    void CreateAndLoadChallenges();
    // Loads the count and the six arrays from the store.
    void GetChallenges();
    // Generates and stores a fresh list, only when no list is stored.
    void CreateAndStoreChallenges();
    // Appends count new challenges to the stored list; stored entries stay as they are.
    void AddNewChallenges(int count);

    // The random figures of one challenge of the given difficulty.
    int GetTargetRuns(const std::string& difficulty);
    int GetRemainingWickets(const std::string& difficulty);
    int GetRemainingOvers(const std::string& difficulty);
    int GetCurrentRuns(const std::string& difficulty, int target, int wicketsInHand);

    // Makes up the figures of the batsmen already out when a challenge starts: they share
    // runs and the balls bowled so far; the two at the crease start at 0.
    void GetPrevPlayersRuns(int runs, int batsmenOut);
    void ResetAllFoursSixesAndRuns();
    int GetRandomSixes(int runs);
    int GetRandomFours(int runs);

    // Full match: opposing kits, a target different from the last one, a target for overs.
    void CreateOpponentsIndexForAllMatches();
    void GetRandomTargetRunsForFullMatch();
    int GetTargetRuns(const std::string& difficulty, int overs);
    int GetRandomFullMatchTargetRun();

    // The most challenges a list holds; a stored count beyond it was not written by the game.
    static constexpr int kMaxChallenges = 10000;

  private:
    // A whole number from a to b, both included.
    int RandInclusive(int a, int b);
    // Gives the five record arrays and the statuses count entries; entries kept keep their
    // values, new ones are blank until drawn.
    void ResizeRecords(size_t count);
    // Draws challenge i of the record arrays anew, with an empty status.
    void GenerateChallenge(size_t i);
    void StoreRecordArrays();
    // Stores the five record arrays, the count and the statuses as one group of writes.
    void StoreWholeList();
    // Checks the loaded list against what the game writes; a damaged one is copied aside,
    // keeps the challenges every array holds whole and draws the rest anew, then is stored.
    void RepairDamagedList();
};

}  // namespace game
