#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class Key { Escape, P, R };

// One finger on the screen, in pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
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

    // Called by the scene at the start of a frame: ages last frame's state, then applies the
    // queued events in order.
    void NewFrame();

  private:
    enum class EventType {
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
    struct Event {
        EventType type;
        int id;
        Vec2 position;
        Key key;
    };
    static constexpr int kButtons = 3;
    static constexpr int kKeys = 3;

    Touch* FindTouch(int fingerId);

    std::vector<Event> queued;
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
