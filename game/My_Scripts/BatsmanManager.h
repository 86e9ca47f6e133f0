#pragma once
#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace game {

// The batting side: who is on strike, and (in time) the swipe that plays each ball.
class BatsmanManager : public Component {
  public:
    ~BatsmanManager() override;

    // The scene service; set in the registration phase.
    static BatsmanManager* instance;
    // Batting-order positions of the striker and the non-striker; they index the per-batsman
    // lists of ChallengeCreator and the batting team's name list.
    int firstBatmanIndex = 0;
    int secondBatsmanIndex = 1;

    void OnRegister() override;
};

}  // namespace game
