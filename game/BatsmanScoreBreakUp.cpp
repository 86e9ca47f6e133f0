/*
 * Fills the result table from the challenge's per-batsman lists and the dressing room's names,
 * then plays the table's clip. Activation fetches the services afresh before GetValues uses them,
 * and the two helpers absorb short columns, empty cells and short lists.
 */
#include "game/BatsmanScoreBreakUp.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/DressingRoom.h"

namespace game {
namespace {

void SetRow(const std::vector<engine::Text*>& column, size_t row, std::string text) {
    if (row < column.size() && column[row]) column[row]->text = std::move(text);
}

std::string Figure(const std::vector<int>& list, size_t i) {
    return std::to_string(i < list.size() ? list[i] : 0);
}

}  // namespace

void BatsmanScoreBreakUp::OnActivate() {
    challengeCreator = ChallengeCreator::instance;
    dressingRoom = DressingRoom::instance;
    thisAnim = gameObject().GetComponent<engine::Animation>();
    GetValues();
}

void BatsmanScoreBreakUp::GetValues() {
    // Without the challenge service the old texts stay and the clip does not play.
    if (!challengeCreator) return;
    static const std::vector<std::string> kNoNames;
    const std::vector<std::string>& names =
        dressingRoom ? dressingRoom->GetCurrentCountryTeamPlayerNames() : kNoNames;
    const ChallengeCreator& c = *challengeCreator;
    // The balls list sets the row count for all columns: with 11 entries there and 4 in the runs
    // list, rows 4 to 10 show 0 runs.
    for (size_t i = 0; i < c.individualPlayerBallsPlayed.size(); ++i) {
        SetRow(batsManNamesList, i, i < names.size() ? names[i] : "");
        SetRow(ballsFacedList, i, Figure(c.individualPlayerBallsPlayed, i));
        SetRow(runsList, i, Figure(c.individualPlayerRuns, i));
        SetRow(noOfSixesList, i, Figure(c.individualPlayerNoOfSix, i));
        SetRow(noOfFoursList, i, Figure(c.individualPlayerNoOfFour, i));
    }
    if (thisAnim) thisAnim->Play();
}

}  // namespace game
