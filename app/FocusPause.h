#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// Holds the game still while its window is away: losing the focus or being minimised sets the
// time scale to 0 and shows a note over the screen; the player's next press brings the game
// back at the time scale it had.
class FocusPause {
  public:
    // Adds the note (hidden) to the scene's interface.
    explicit FocusPause(engine::Scene& scene);

    void WindowLeft();
    // The player pressed something; true when that ended a pause (the press is used up).
    bool PlayerActed();
    bool paused() const { return isPaused; }

  private:
    engine::Scene& scene;
    engine::GameObject* note = nullptr;
    bool isPaused = false;
    float savedTimeScale = 1;
};

}  // namespace app
