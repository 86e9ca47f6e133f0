#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameEvents.h"

namespace engine {
class Scene;
}

namespace app {

// Where a hit ball first came down or left the ground, in metres on the ground's plane with
// the batting crease at the origin (x along the world's x, z along the line of the
// deliveries, so a straight hit back past the bowler has z below 0), to the centimetre.
struct ShotPoint {
    double x = 0;
    double z = 0;
};

// One ball as the over keeper counted it: its outcome label and, when it was hit, its shot.
struct CountedBall {
    std::string label;
    std::optional<ShotPoint> shot;
};

// Follows the game's events through an innings: each counted ball with its label and where
// its shot went. A new match starts a new innings. The report and the wagon wheel both read
// it, so they always agree.
class InningsLog {
  public:
    explicit InningsLog(engine::Scene& scene);

    // The balls of the innings in play (or the one just finished), in the order counted.
    const std::vector<CountedBall>& balls() const { return innings; }
    // The ball counted last, once one has been.
    const CountedBall* lastBall() const { return innings.empty() ? nullptr : &innings.back(); }

  private:
    void Hear(const engine::GameEvent& event);

    std::vector<CountedBall> innings;
    std::string pendingLabel;              // the outcome given to the ball in play
    bool awaitingLanding = false;          // the ball was hit and has not come down yet
    std::optional<ShotPoint> pendingShot;  // where the ball in play came down
    engine::GameEventSubscription subscription;
};

}  // namespace app
