// A stored challenge list is trusted only as far as it holds what the game itself writes. A
// damaged one (an array that cannot be read, arrays of another length than the count, a value
// no challenge can have) is repaired at load, so that no later arithmetic meets a value out of
// its range and a wrong count never leaves challenges without a status.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/My_Scripts/ChallengeCreator.h"

namespace game {
namespace {

// The ranges of what the game stores for a challenge; generation keeps well inside them.
constexpr int kMaxOver = 20;
constexpr int kMinWicketsInHand = 1;
constexpr int kMaxWicketsInHand = 10;
constexpr int kMaxRuns = 999;

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

bool IsStatusWord(const std::string& word) {
    return word.empty() || word == "Played" || word == "Won" || word == "Lost";
}

std::string Challenges(size_t n) {
    return std::to_string(n) + (n == 1 ? " challenge" : " challenges");
}

}  // namespace

void ChallengeCreator::RepairDamagedList() {
    const size_t shortest =
        std::min({targetCategory.size(), targetRuns.size(), targetRemainingWickets.size(),
                  targetRemainingOvers.size(), targetCurrentRuns.size()});
    // A count the game cannot have written keeps what every array holds, and at least the
    // nine a first launch makes.
    const bool countReadable = Within(totalNoOfChallenges, 1, kMaxChallenges);
    const size_t count = countReadable
                             ? static_cast<size_t>(totalNoOfChallenges)
                             : std::clamp(shortest, size_t{9}, static_cast<size_t>(kMaxChallenges));

    auto wholeAt = [&](size_t i) {
        return i < shortest &&
               std::find(difficulty.begin(), difficulty.end(), targetCategory[i]) !=
                   difficulty.end() &&
               Within(targetRuns[i], 0, kMaxRuns) &&
               Within(targetRemainingWickets[i], kMinWicketsInHand, kMaxWicketsInHand) &&
               Within(targetRemainingOvers[i], 0, kMaxOver) &&
               Within(targetCurrentRuns[i], 0, kMaxRuns);
    };
    std::vector<bool> whole(count);
    size_t kept = 0;
    bool damaged = !countReadable;
    for (size_t i = 0; i < count; ++i) {
        whole[i] = wholeAt(i);
        kept += whole[i] ? 1 : 0;
        damaged = damaged || !whole[i] || i >= challengesStatus.size() ||
                  !IsStatusWord(challengesStatus[i]);
    }
    for (size_t length :
         {targetCategory.size(), targetRuns.size(), targetRemainingWickets.size(),
          targetRemainingOvers.size(), targetCurrentRuns.size(), challengesStatus.size()})
        damaged = damaged || length != count;
    if (!damaged) return;

    // The file as it was goes aside before anything in it changes.
    const engine::AsideCopy copy = prefs().CopyAside("damaged");

    ResizeRecords(count);
    for (size_t i = 0; i < count; ++i) {
        if (!whole[i])
            GenerateChallenge(i);
        else if (!IsStatusWord(challengesStatus[i]))
            challengesStatus[i] = "";
    }
    totalNoOfChallenges = static_cast<int>(count);

    std::string line = "Saved challenge list was damaged: kept " + Challenges(kept) + " and drew " +
                       Challenges(count - kept) + " anew";
    if (!copy.ok) {
        Log::Error(line + " for this run only; it stays stored as it was, since it could not be " +
                   "copied to " + copy.path + " (" + copy.reason + ")");
        return;
    }
    if (!copy.path.empty()) line += "; the damaged file was copied to " + copy.path;
    Log::Error(line);
    StoreWholeList();
}

}  // namespace game
