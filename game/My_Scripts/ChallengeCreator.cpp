#include "game/My_Scripts/ChallengeCreator.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/PlayerPrefsX.h"
#include "game/My_Scripts/PrefsKeys.h"

namespace game {

ChallengeCreator* ChallengeCreator::instance = nullptr;

namespace {

// An index outside the list is dropped, so a scorecard list shorter than the batting order is
// neither grown nor overrun.
void SetAt(std::vector<int>& list, int index, int value) {
    if (index >= 0 && index < static_cast<int>(list.size()))
        list[static_cast<size_t>(index)] = value;
}

}  // namespace

ChallengeCreator::~ChallengeCreator() {
    // Cleared just when it still points here, so destroying an older object does not unhook a
    // newer one.
    if (instance == this) instance = nullptr;
}

void ChallengeCreator::OnRegister() {
    instance = this;
}

void ChallengeCreator::OnWire() {
    CreateDynamicChallenges();
    CreateOpponentsIndexForAllMatches();
    GetRandomTargetRunsForFullMatch();
}

int ChallengeCreator::RandInclusive(int a, int b) {
    // Range leaves out its upper bound, hence the added 1.
    return random().Range(a, b + 1);
}

void ChallengeCreator::CreateDynamicChallenges() {
    currentChallengeIndex = 1;
    GetChallenges();
    CreateAndStoreChallenges();
    // The total follows the array actually loaded or drawn, which may differ from the stored
    // count.
    totalNoOfChallenges = static_cast<int>(targetRuns.size());
}

void ChallengeCreator::CreateAndLoadChallenges() {
    GetChallenges();
    CreateAndStoreChallenges();
}

void ChallengeCreator::GetChallenges() {
    const bool listStored = prefs().HasKey(PrefsKey::NoOfChallenges);
    totalNoOfChallenges = listStored ? prefs().GetInt(PrefsKey::NoOfChallenges) : 9;
    targetRuns = PlayerPrefsX::GetIntArray(prefs(), PrefsKey::targetRuns);
    targetCategory = PlayerPrefsX::GetStringArray(prefs(), PrefsKey::targetCategory);
    targetRemainingWickets = PlayerPrefsX::GetIntArray(prefs(), PrefsKey::targetRemainingWickets);
    targetRemainingOvers = PlayerPrefsX::GetIntArray(prefs(), PrefsKey::targetRemainingOvers);
    targetCurrentRuns = PlayerPrefsX::GetIntArray(prefs(), PrefsKey::targetCurrentRuns);
    challengesStatus = PlayerPrefsX::GetStringArray(prefs(), PrefsKey::challengesStatus);
    // Past this point the list holds only what the game itself writes.
    if (listStored) RepairDamagedList();
}

void ChallengeCreator::CreateAndStoreChallenges() {
    // The count alone says whether a list exists; without it any stale arrays are replaced.
    if (prefs().HasKey(PrefsKey::NoOfChallenges)) return;
    const size_t count = static_cast<size_t>(std::clamp(totalNoOfChallenges, 0, kMaxChallenges));
    ResizeRecords(count);
    for (size_t i = 0; i < count; ++i) GenerateChallenge(i);
    totalNoOfChallenges = static_cast<int>(count);
    StoreWholeList();
}

void ChallengeCreator::AddNewChallenges(int count) {
    // A negative count would cut stored challenges off the list.
    if (count <= 0) return;
    GetChallenges();
    const int stored = totalNoOfChallenges;
    if (count > kMaxChallenges - stored) return;
    totalNoOfChallenges = stored + count;
    StoreTransaction group(prefs());
    prefs().SetInt(PrefsKey::NoOfChallenges, totalNoOfChallenges);

    // A stored entry missing from any array (a damaged store) cannot be kept whole, so from the
    // first such entry on every challenge is drawn anew and the arrays keep one length.
    const size_t whole =
        std::min({static_cast<size_t>(std::max(stored, 0)), targetCategory.size(),
                  targetRuns.size(), targetRemainingWickets.size(), targetRemainingOvers.size(),
                  targetCurrentRuns.size(), challengesStatus.size()});
    const size_t total = static_cast<size_t>(std::max(totalNoOfChallenges, 0));
    ResizeRecords(total);
    for (size_t i = whole; i < total; ++i) GenerateChallenge(i);
    StoreRecordArrays();
    PlayerPrefsX::SetStringArray(prefs(), PrefsKey::challengesStatus, challengesStatus);
    group.Commit();
    GetChallenges();
}

void ChallengeCreator::ResizeRecords(size_t count) {
    targetCategory.resize(count);
    targetRuns.resize(count);
    targetRemainingWickets.resize(count);
    targetRemainingOvers.resize(count);
    targetCurrentRuns.resize(count);
    challengesStatus.resize(count);
}

void ChallengeCreator::GenerateChallenge(size_t i) {
    // The order of the draws is part of the game: difficulty, target, wickets, over, runs.
    const std::string& word = difficulty[static_cast<size_t>(random().Range(0, 3))];
    const int target = GetTargetRuns(word);
    const int wickets = GetRemainingWickets(word);
    const int over = GetRemainingOvers(word);
    const int runs = GetCurrentRuns(word, target, wickets);
    targetCategory[i] = word;
    targetRuns[i] = target;
    targetRemainingWickets[i] = wickets;
    targetRemainingOvers[i] = over;
    targetCurrentRuns[i] = runs;
    challengesStatus[i] = "";
}

void ChallengeCreator::StoreRecordArrays() {
    PlayerPrefsX::SetIntArray(prefs(), PrefsKey::targetRuns, targetRuns);
    PlayerPrefsX::SetStringArray(prefs(), PrefsKey::targetCategory, targetCategory);
    PlayerPrefsX::SetIntArray(prefs(), PrefsKey::targetRemainingWickets, targetRemainingWickets);
    PlayerPrefsX::SetIntArray(prefs(), PrefsKey::targetRemainingOvers, targetRemainingOvers);
    PlayerPrefsX::SetIntArray(prefs(), PrefsKey::targetCurrentRuns, targetCurrentRuns);
}

void ChallengeCreator::StoreWholeList() {
    // One transaction, in the order the list has always been written: a crash or a failed
    // write leaves the whole list or none of it, never a count without its statuses.
    StoreTransaction group(prefs());
    StoreRecordArrays();
    prefs().SetInt(PrefsKey::NoOfChallenges, totalNoOfChallenges);
    PlayerPrefsX::SetStringArray(prefs(), PrefsKey::challengesStatus, challengesStatus);
    group.Commit();
}

// Targets are multiples of 20: 180 to 220 for "EASY", 280 or 300 for "MEDIUM" and 200 to 260 for
// "HARD". As in the other figures, a word that is neither of the first two counts as "HARD".
int ChallengeCreator::GetTargetRuns(const std::string& word) {
    // "MEDIUM" chases are longer than "HARD" ones; "HARD" shows in the wickets and the bowling.
    if (word == "EASY") return 20 * RandInclusive(9, 11);
    if (word == "MEDIUM") return 20 * RandInclusive(14, 15);
    return 20 * RandInclusive(10, 13);
}

int ChallengeCreator::GetRemainingWickets(const std::string& word) {
    if (word == "EASY") return RandInclusive(7, 8);
    if (word == "MEDIUM") return RandInclusive(5, 6);
    return RandInclusive(4, 6);
}

int ChallengeCreator::GetRemainingOvers(const std::string& word) {
    if (word == "EASY") return RandInclusive(12, 14);
    if (word == "MEDIUM") return RandInclusive(11, 15);
    return RandInclusive(12, 13);
}

int ChallengeCreator::GetCurrentRuns(const std::string& word, int target, int wicketsInHand) {
    const int r = RandInclusive(5, 8);
    // With at most 8 wickets in hand the second term is negative, so the score starts below the
    // target. A target of 200 with 7 wickets and r = 6 gives 200 - 78 = 122.
    const int value = target + r * (wicketsInHand - 20);
    int floor = 0;
    if (word == "EASY")
        floor = RandInclusive(40, 79);
    else if (word == "MEDIUM")
        floor = RandInclusive(55, 74);
    else
        floor = RandInclusive(45, 59);
    // The floor matters for low results: an "EASY" target of 180 with 7 wickets and r = 8 gives
    // 76, which a floor of 79 raises to 79.
    return std::max(value, floor);
}

void ChallengeCreator::GetPrevPlayersRuns(int runs, int batsmenOut) {
    // Done before the OverManager test, so without one the card shows zeros and not the last
    // innings.
    ResetAllFoursSixesAndRuns();
    const OverManager* over = OverManager::instance;
    if (!over) return;
    // Whole overs of six balls: over 12 with 3 wickets down means 72 balls, about 24 for each man
    // out.
    const int ballsBowled = 6 * over->currentOver;
    // With no wicket down nobody is out to share the balls.
    const int averageBalls = over->currentWickets > 0 ? ballsBowled / over->currentWickets : 0;
    int ballsLeft = ballsBowled;
    int runsLeft = runs;
    for (int p = 0; p < batsmenOut; ++p) {
        int hisRuns = 0;
        int hisBalls = 0;
        if (p < batsmenOut - 1) {
            const int d = RandInclusive(0, 8);
            // The bound 14 must match the length of randomDivider.
            const int divisor = randomDivider[static_cast<size_t>(random().Range(0, 14))];
            // With 100 runs left and divisor 4 the part is 25. Usually he gets 25 and 75 pass on;
            // when d is 0 he gets 75 and 25 pass on. Rounding loses nothing, since the remainder
            // stays in runsLeft.
            const int part = runsLeft / divisor;
            // Now and then the bigger share goes to this batsman rather than those after him.
            if (d == 0) {
                hisRuns = runsLeft - part;
                runsLeft = part;
            } else {
                hisRuns = part;
                runsLeft -= part;
            }
            hisBalls = averageBalls + RandInclusive(-5, 4);
            ballsLeft -= hisBalls;
        } else {
            // The last man out takes what remains, so the shares add up to the given runs and to
            // the balls bowled.
            hisRuns = runsLeft;
            hisBalls = ballsLeft;
        }
        const int sixes = GetRandomSixes(hisRuns);
        // Fours are drawn from what the sixes leave: 25 runs with 3 sixes leave 7, which allows
        // one four, and the last 3 runs count as neither.
        const int fours = GetRandomFours(hisRuns - 6 * sixes);
        SetAt(individualPlayerRuns, p, hisRuns);
        SetAt(individualPlayerBallsPlayed, p, hisBalls);
        SetAt(individualPlayerNoOfSix, p, sixes);
        SetAt(individualPlayerNoOfFour, p, fours);
    }
}

void ChallengeCreator::ResetAllFoursSixesAndRuns() {
    for (int p = 0; p < static_cast<int>(individualPlayerRuns.size()); ++p) {
        SetAt(individualPlayerRuns, p, 0);
        SetAt(individualPlayerBallsPlayed, p, 0);
        SetAt(individualPlayerNoOfSix, p, 0);
        SetAt(individualPlayerNoOfFour, p, 0);
    }
}

int ChallengeCreator::GetRandomSixes(int runs) {
    // No count of sixes fits a negative score; drawing would never end.
    if (runs < 0) return 0;
    int k = 0;
    // Redraws until the sixes fit. A draw of 0 fits a score of 0 or more, so the loop can end; 25
    // runs allow 0 to 4.
    do {
        k = RandInclusive(0, 8);
    } while (6 * k > runs);
    return k;
}

int ChallengeCreator::GetRandomFours(int runs) {
    // The draw starts at 1, so below 4 runs no count would fit and the loop could not end.
    if (runs < 4) return 0;
    int k = 0;
    do {
        k = RandInclusive(1, 8);
    } while (4 * k > runs);
    return k;
}

void ChallengeCreator::CreateOpponentsIndexForAllMatches() {
    const int kits = DressingRoom::instance
                         ? static_cast<int>(DressingRoom::instance->proTeamJerseyTexs.size())
                         : 0;
    // Emptied first, so a repeated call leaves ten entries and not twenty.
    opposUniformsTexsIndexes.clear();
    for (int i = 0; i < 10; ++i) opposUniformsTexsIndexes.push_back(random().Range(0, kits));
}

void ChallengeCreator::GetRandomTargetRunsForFullMatch() {
    // With no overs every draw is 0, so a different target can never come out.
    if (prevFullMatchTargetRun == fullMatchTargetRun) {
        do {
            const std::string& word = difficulty[static_cast<size_t>(random().Range(0, 3))];
            fullMatchTargetRun = GetTargetRuns(word, fullMatchTotalOvers);
        } while (fullMatchTargetRun == prevFullMatchTargetRun && fullMatchTotalOvers != 0);
    }
    prevFullMatchTargetRun = fullMatchTargetRun;
}

// The draw is a scoring rate per over. Five overs give 60 to 95 for "EASY", 80 to 95 for "MEDIUM"
// and 60 to 75 otherwise, in steps of 5.
int ChallengeCreator::GetTargetRuns(const std::string& word, int overs) {
    if (word == "EASY") return overs * RandInclusive(12, 19);
    if (word == "MEDIUM") return overs * RandInclusive(16, 19);
    return overs * RandInclusive(12, 15);
}

int ChallengeCreator::GetRandomFullMatchTargetRun() {
    return RandInclusive(180, 249);
}

}  // namespace game
