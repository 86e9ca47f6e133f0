#pragma once
#include <string>

#include "app/InputScript.h"
#include "engine/core/Math.h"

namespace engine {
class Scene;
}

namespace app {

// Plays an input script into a scene's input, frame by frame, as a person's finger and keys
// would: taps become a touch down and up at a button's centre, swipes a finger dragged across
// the screen, recorded lines the very events they hold. It never calls the game.
class ScriptPlayer {
  public:
    explicit ScriptPlayer(InputScript script) : script(std::move(script)) {}

    // Call before each frame's step: queues the input that frame is to see. False when the
    // run is to end before this frame: an `end` line, or a tap whose control never showed
    // (failure() says which).
    bool BeforeFrame(engine::Scene& scene);
    // Every line has been played.
    bool finished() const { return next >= script.steps.size() && phase == Phase::Ready; }
    const std::string& failure() const { return problem; }

  private:
    enum class Phase { Ready, Waiting, Looking, Releasing, Swiping };
    // Plays the current step as far as it goes this frame; false when the frame is used up.
    bool Play(engine::Scene& scene, const ScriptStep& step);

    InputScript script;
    size_t next = 0;
    Phase phase = Phase::Ready;
    long framesLeft = 0;  // of a wait, a tap's search or a swipe
    long swipeFrame = 0;
    engine::Vec2 tapAt{0, 0};
    bool ended = false;
    std::string problem;
};

}  // namespace app
