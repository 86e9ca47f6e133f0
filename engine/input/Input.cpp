/*
 * Turns a queue of device events into per-frame touch, mouse and key state. The feeding methods
 * only append to the queue, and NewFrame replays it in order, so the getters give the same answers
 * until the next NewFrame. Held state carries over from frame to frame, while the down and up
 * flags last for one.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {
namespace {
// The limit has to match kButtons, the length of the button arrays. The getters test it before
// they index, so button 3 or -1 reads as false.
bool ValidButton(int b) {
    return b >= 0 && b < 3;
}
}  // namespace

bool Input::GetMouseButton(int b) const {
    return ValidButton(b) && buttons[b];
}
bool Input::GetMouseButtonDown(int b) const {
    return ValidButton(b) && buttonsDown[b];
}
bool Input::GetMouseButtonUp(int b) const {
    return ValidButton(b) && buttonsUp[b];
}
bool Input::GetKey(Key k) const {
    return keys[static_cast<int>(k)];
}
bool Input::GetKeyDown(Key k) const {
    return keysDown[static_cast<int>(k)];
}
bool Input::GetKeyUp(Key k) const {
    return keysUp[static_cast<int>(k)];
}

// Key::Escape only fills the key field here and in the other touch and pointer events; NewFrame
// reads the key of key events alone.
void Input::TouchDown(int id, Vec2 p) {
    queued.push_back({EventType::TouchDown, id, p, Key::Escape});
}
void Input::TouchMove(int id, Vec2 p) {
    queued.push_back({EventType::TouchMove, id, p, Key::Escape});
}
void Input::TouchUp(int id, Vec2 p) {
    queued.push_back({EventType::TouchUp, id, p, Key::Escape});
}
void Input::TouchCancel(int id) {
    queued.push_back({EventType::TouchCancel, id, {}, Key::Escape});
}
void Input::PointerMove(Vec2 p) {
    queued.push_back({EventType::Pointer, 0, p, Key::Escape});
}
void Input::PointerDown(int b, Vec2 p) {
    queued.push_back({EventType::Down, b, p, Key::Escape});
}
void Input::PointerUp(int b, Vec2 p) {
    queued.push_back({EventType::Up, b, p, Key::Escape});
}
void Input::KeyDown(Key k) {
    queued.push_back({EventType::KeyDown, 0, {}, k});
}
void Input::KeyUp(Key k) {
    queued.push_back({EventType::KeyUp, 0, {}, k});
}

// Takes effect at once, not at the next NewFrame. A width or height of 0 or less is stored as 1,
// so dividing by either is defined.
void Input::SetScreenSize(int w, int h) {
    width = std::max(1, w);
    height = std::max(1, h);
}

// The pointer goes into the touches vector, so it must not be kept across an insertion or removal.
Touch* Input::FindTouch(int id) {
    for (auto& t : touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

// Last frame's state has to be aged before the queue is applied, or the new phases, deltas and
// flags would be wiped at once.
void Input::NewFrame() {
    // A finger lifted last frame is gone now; one that did not move is stationary.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    std::fill(std::begin(buttonsDown), std::end(buttonsDown), false);
    std::fill(std::begin(buttonsUp), std::end(buttonsUp), false);
    std::fill(std::begin(keysDown), std::end(keysDown), false);
    std::fill(std::begin(keysUp), std::end(keysUp), false);

    for (const Event& e : queued) {
        switch (e.type) {
            case EventType::TouchDown:
                if (!FindTouch(e.id))
                    touches.push_back({e.id, e.position, {0, 0}, TouchPhase::Began});
                break;
            case EventType::TouchMove:
                if (Touch* t = FindTouch(e.id)) {
                    // Several moves in one frame add up: from x 10 to 14 and then to 20 gives 4 +
                    // 6 = 10.
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    // A finger that lands and moves in the same frame still reports Began, so its
                    // start is not missed.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                }
                break;
            case EventType::TouchUp:
                if (Touch* t = FindTouch(e.id)) {
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    t->phase = TouchPhase::Ended;
                }
                break;
            case EventType::TouchCancel:
                // A cancel carries no position, so the touch keeps its last one.
                if (Touch* t = FindTouch(e.id)) t->phase = TouchPhase::Canceled;
                break;
            case EventType::Pointer:
                pointer = e.position;
                break;
            case EventType::Down:
                pointer = e.position;
                if (ValidButton(e.id)) buttons[e.id] = buttonsDown[e.id] = true;
                break;
            case EventType::Up:
                pointer = e.position;
                if (ValidButton(e.id)) {
                    // Only the held state is cleared. After a press and release in one frame, the
                    // down and up flags are both true while the button reads as not held.
                    buttons[e.id] = false;
                    buttonsUp[e.id] = true;
                }
                break;
            case EventType::KeyDown:
                keys[static_cast<int>(e.key)] = keysDown[static_cast<int>(e.key)] = true;
                break;
            case EventType::KeyUp:
                keys[static_cast<int>(e.key)] = false;
                keysUp[static_cast<int>(e.key)] = true;
                break;
        }
    }
    // After the swap, queued holds the previous frame's events, so it is cleared second; both
    // vectors keep their storage for reuse.
    applied.swap(queued);
    queued.clear();
}

}  // namespace engine
