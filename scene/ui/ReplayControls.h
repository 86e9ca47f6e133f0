#pragma once
#include <vector>

namespace engine {
class Button;
class Scene;
}  // namespace engine

namespace scene::ui {

// Puts a "Watch again" control, a button named ReplayLastInnings, on the pause screen and on
// each result screen the game has. Pressing it says "replay" on the scene's event line: the
// window plays the innings again from its recording; the game itself is not told.
std::vector<engine::Button*> AttachReplayControls(engine::Scene& scene);

// Hides every control of the interface from sight, leaving each where it is and still able to
// take a press, so a replayed tap lands as it did; and adds the "REPLAY" tag over the screen.
void DressForReplay(engine::Scene& scene);

}  // namespace scene::ui
