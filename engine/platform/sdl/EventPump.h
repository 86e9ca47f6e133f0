#pragma once
#include <cstdint>
#include <map>
#include <set>

#include "engine/core/Math.h"

namespace engine {
class Scene;
}  // namespace engine

namespace engine::sdl {

class Window;

// What the window's events asked of the app this time round.
struct PumpResult {
    bool quit = false;  // the window was closed
    // F11 was pressed; it also reaches the game's input as Key::F11, which a script or a
    // recording holds, so a scripted run switches with the input rather than with this.
    bool toggleFullscreen = false;
    bool focusLost = false;  // the window lost the keyboard focus or was minimised
    bool focusGained = false;
    // The player pressed something (a key, a button, the screen): a paused game may resume.
    bool playerActed = false;
};

// Turns SDL's events into the game's input. Fingers become touches (positions in pixels from
// the bottom-left corner); a drag with the left mouse button is one touch as well, so a
// desktop player swipes with the mouse; the mouse is also the pointer. Escape (and a phone's
// back key), P, R and F11 reach the game as its keys. Buttons are clicked by the scene's
// interface from these touches (UiPresses), by finger or by mouse alike. The window's pixel
// size is the game's screen size.
class EventPump {
  public:
    explicit EventPump(const Window& window) : window(window) {}

    // Handles every pending event; touches, pointer and keys are queued on the scene's input
    // for its next frame.
    PumpResult Pump(Scene& scene);
    // While swallowing, presses and keys reach the game as nothing at all: a click that
    // resumes a paused game must not also swing the bat or press a button, and a scripted
    // run must not be changed by a hand on the mouse.
    void SetSwallowPresses(bool on) { swallow = on; }
    // While ignoring, no touch, pointer or key reaches the game (a script or a replay plays
    // it); presses still count as the player acting.
    void SetIgnoreInput(bool on) { ignoreInput = on; }

  private:
    Vec2 FromWindowUnits(float x, float y) const;
    Vec2 FromNormalized(float x, float y) const;
    int FreeTouchId() const;
    void Press(Scene& scene, int touchId, Vec2 p);
    void Release(Scene& scene, int touchId, Vec2 p);

    const Window& window;
    std::map<std::int64_t, int> fingers;  // SDL finger -> the game's finger id
    int mouseTouch = -1;                  // the touch the left mouse button is making
    std::set<int> swallowedTouches;
    bool swallow = false;
    bool ignoreInput = false;
};

}  // namespace engine::sdl
