#pragma once
#include <cstdint>
#include <map>
#include <set>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine

namespace engine::sdl {

class Window;

// What the window's events asked of the app this time round.
struct PumpResult {
    bool quit = false;              // the window was closed
    bool toggleFullscreen = false;  // F11
    bool focusLost = false;         // the window lost the keyboard focus or was minimised
    bool focusGained = false;
    // The player pressed something (a key, a button, the screen): a paused game may resume.
    bool playerActed = false;
};

// Turns SDL's events into the game's input. Fingers become touches (positions in pixels from
// the bottom-left corner); a drag with the left mouse button is one touch as well, so a
// desktop player swipes with the mouse; the mouse is also the pointer. Escape (and a phone's
// back key), P and R reach the game as its keys. A press and release on the same user-interface
// button clicks it, by touch or by mouse. The window's pixel size is the game's screen size.
class EventPump {
  public:
    explicit EventPump(const Window& window) : window(window) {}

    // Handles every pending event; touches, pointer and keys are queued on the scene's input
    // for its next frame, and button clicks are made at once.
    PumpResult Pump(Scene& scene);
    // While swallowing, presses still click buttons but reach the game as neither touch nor
    // pointer (a click that resumes a paused game must not also swing the bat).
    void SetSwallowPresses(bool on) { swallow = on; }

  private:
    Vec2 FromWindowUnits(float x, float y) const;
    Vec2 FromNormalized(float x, float y) const;
    int FreeTouchId() const;
    void Press(Scene& scene, int touchId, Vec2 p);
    void Release(Scene& scene, int touchId, Vec2 p);

    const Window& window;
    std::map<std::int64_t, int> fingers;  // SDL finger -> the game's finger id
    int mouseTouch = -1;                  // the touch the left mouse button is making
    std::map<int, Button*> pressedButtons;
    std::set<int> swallowedTouches;
    bool swallow = false;
};

}  // namespace engine::sdl
