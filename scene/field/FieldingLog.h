#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace scene::field {

// Writes one log line per counted ball telling how it ended, for tuning the field: the swipe
// (side, grade, angle), the shot as it left the bat, and, when a fielder took the ball, who
// took it, where he stood at the hit, how far he ran and the ball's height and speed at the
// take. It only watches the game's state once a frame and changes nothing.
//
//   "Fielding ball label=4 runs=4 cause=- hit=1 ... "
class FieldingLog : public engine::Component {
  public:
    explicit FieldingLog(std::vector<engine::Transform*> fielders)
        : fielders(std::move(fielders)) {}

    void OnWire() override;
    void OnFrame() override;

  private:
    struct BallState {
        engine::Vec3 position{0};
        engine::Vec3 velocity{0};
    };
    // What happened to the ball in play, gathered until the over keeper counts it.
    struct Story {
        std::string chose, delivered, grade, played, difficulty;
        float angle = 0;
        float power = 0;
        bool swiped = false;
        bool hit = false;
        bool launchSeen = false;
        engine::Vec3 launch{0};  // the ball's velocity the frame after the shot
        bool bowled = false;
        bool taken = false;
        bool takeCaught = false;  // above the catch height
        int takeBounces = 0;
        std::string taker;
        engine::Vec3 takerSpot{0};
        float ran = 0;
        BallState atTake;
        bool landed = false;
        engine::Vec3 landing{0};
        int layers = 0;
    };
    struct Count {
        int over = 0, ball = 0, wickets = 0, runs = 0;
    };
    static Count Now();
    void Watch();
    void WriteBall(const Count& before, const Count& after);

    std::vector<engine::Transform*> fielders;
    std::vector<engine::Vec3> spotsAtHit;
    Story story;
    BallState previous;
    Count last;     // the over keeper's count a frame ago
    Count counted;  // ... when it last counted a ball
    bool wasCaught = false;
    bool wasSwiped = false;
    int lastBatContacts = 0;
    int lastBounces = 0;
    int lastStumps = 0;
};

}  // namespace scene::field
