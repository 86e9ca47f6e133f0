#pragma once
#include "engine/core/Component.h"

namespace game {
class BowlingManager;
class NPCAnimatorControl;
}  // namespace game

namespace scene::pitch {

// The scene's binding of the bowler figure to the delivery cycle: when a run-up starts, the
// figure starts its bowling animation, whose ball leaves the hand as the delivery is released.
class BowlerCue : public engine::Component {
  public:
    game::NPCAnimatorControl* figure = nullptr;

    void OnFrame() override;

  private:
    bool runUpSeen = false;
};

}  // namespace scene::pitch
