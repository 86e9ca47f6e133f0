#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

namespace game {

class ChallengeCreator;
class DressingRoom;

// The result screen's score table: one row per batting position with the batsman's name, balls
// faced, runs, sixes and fours. It fills itself each time it is shown.
class BatsmanScoreBreakUp : public Component {
  public:
    // Row i is batting position i.
    std::vector<engine::Text*> batsManNamesList;
    std::vector<engine::Text*> ballsFacedList;
    std::vector<engine::Text*> runsList;
    std::vector<engine::Text*> noOfSixesList;
    std::vector<engine::Text*> noOfFoursList;
    // Services and its own clip player; fetched on each activation.
    ChallengeCreator* challengeCreator = nullptr;
    DressingRoom* dressingRoom = nullptr;
    engine::Animation* thisAnim = nullptr;

    void OnActivate() override;
    // Fills every row, positions that did not bat with zeros, then plays the table's clip.
    void GetValues();
};

}  // namespace game
