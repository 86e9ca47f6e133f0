#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
// The game's keys; F11 is the window's fullscreen switch, passed through so that scripts and
// recordings hold it like any other key.
enum class Key { Escape, P, R, F11 };

// One finger on the screen, in pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

// One change fed to the input: a finger, the pointer or a key. id is the finger or the
// pointer's button.
struct InputEvent {
    enum class Type {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        Pointer,
        Down,
        Up,
        KeyDown,
        KeyUp
    };
    Type type;
    int id = 0;
    Vec2 position{0, 0};
    Key key = Key::Escape;
};

// The frame's input state. Devices (SDL events) or scripts (tests, the autoplay batter) queue
// events; the scene applies them at the start of each frame, so game code sees one consistent
// state for the whole frame.
class Input {
  public:
    // Reading, for game code.
    int touchCount() const { return static_cast<int>(touches.size()); }
    Touch GetTouch(int index) const { return touches.at(static_cast<size_t>(index)); }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vec2 mousePosition() const { return pointer; }
    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    int screenWidth() const { return width; }
    int screenHeight() const { return height; }

    // Feeding: queued now, seen by game code from the next frame on.
    void TouchDown(int fingerId, Vec2 position);
    void TouchMove(int fingerId, Vec2 position);
    void TouchUp(int fingerId, Vec2 position);
    void TouchCancel(int fingerId);
    void PointerMove(Vec2 position);
    void PointerDown(int button, Vec2 position);
    void PointerUp(int button, Vec2 position);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void SetScreenSize(int w, int h);

    // Queues one event as it is.
    void Feed(const InputEvent& event) { queued.push_back(event); }

    // Called by the scene at the start of a frame: ages last frame's state, then applies the
    // queued events in order.
    void NewFrame();
    // The events the last NewFrame applied, in order (a down and up in one frame are both
    // here, though the touch list shows only the lifted finger).
    const std::vector<InputEvent>& appliedEvents() const { return applied; }

  private:
    using EventType = InputEvent::Type;
    using Event = InputEvent;
    static constexpr int kButtons = 3;
    static constexpr int kKeys = 4;

    Touch* FindTouch(int fingerId);

    std::vector<Event> queued;
    std::vector<Event> applied;
    std::vector<Touch> touches;
    Vec2 pointer{0, 0};
    bool buttons[kButtons] = {};
    bool buttonsDown[kButtons] = {};
    bool buttonsUp[kButtons] = {};
    bool keys[kKeys] = {};
    bool keysDown[kKeys] = {};
    bool keysUp[kKeys] = {};
    int width = 1280;
    int height = 720;
};

}  // namespace engine
