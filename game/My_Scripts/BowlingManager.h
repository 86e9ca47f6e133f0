#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace game {

class BallCollision;

// Runs the ball-by-ball cycle of an innings as a chain of timed sequences on this service, so
// that stopping all of them halts the cycle (OverManager does that when the match is decided).
class BowlingManager : public Component {
  public:
    ~BowlingManager() override;

    // The scene service; set in the registration phase.
    static BowlingManager* instance;
    // An innings is in play: from the match start until the result or the return to the menu.
    bool isMatchStarted = false;
    // The match ball's contact logic; fetched in the wiring phase.
    BallCollision* ballProps = nullptr;
    // Difficulty word of the current challenge, copied at every delivery choice.
    std::string currentTargetCategory;

    void OnRegister() override;
    void OnWire() override;
};

}  // namespace game
