/*
 * Drains SDL's event queue into the scene's input and gathers what the caller must act on, such as
 * quitting or a focus change, in a PumpResult. Fingers and the left mouse button share one set of
 * small touch ids, handed out by FreeTouchId and held until release. Press and Release pair up
 * through swallowedTouches, so a touch whose press was withheld stays hidden from the scene until
 * it ends. Positions are turned into pixels with y growing upwards before they reach the input.
 */
#include "engine/platform/sdl/EventPump.h"

#include <SDL.h>

#include "engine/core/Scene.h"
#include "engine/platform/sdl/Window.h"
#include "engine/ui/UiPresses.h"

namespace engine::sdl {
namespace {

// Leaves `key` unset when it returns false, so callers read it only after a true result.
bool GameKey(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            key = Key::Escape;
            return true;
        case SDLK_p:
            key = Key::P;
            return true;
        case SDLK_r:
            key = Key::R;
            return true;
        case SDLK_F11:
            key = Key::F11;
            return true;
        default:
            return false;
    }
}

// SDL numbers mouse buttons 1 left, 2 middle, 3 right; the game 0 left, 1 right, 2 middle.
int GameButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

// SDL counts y down from the top, in window units that may span several pixels. With a height of
// 1440 pixels and a scale of 2, (50, 100) becomes (100, 1240).
Vec2 EventPump::FromWindowUnits(float x, float y) const {
    const float h = static_cast<float>(window.pixelHeight());
    return Vec2(x * window.pixelScaleX(), h - y * window.pixelScaleY());
}

// Finger positions come as fractions of the window: in 1920 by 1080, (0.25, 0.25) becomes (480,
// 810).
Vec2 EventPump::FromNormalized(float x, float y) const {
    return Vec2(x * static_cast<float>(window.pixelWidth()),
                (1 - y) * static_cast<float>(window.pixelHeight()));
}

// Gives the lowest id that neither the mouse nor a finger holds: with 0 and 2 taken it is 1. A
// mouseTouch of -1 matches no id.
int EventPump::FreeTouchId() const {
    for (int id = 0;; ++id) {
        bool used = id == mouseTouch;
        for (const auto& [finger, touch] : fingers) used = used || touch == id;
        if (!used) return id;
    }
}

void EventPump::Press(Scene& scene, int touchId, Vec2 p) {
    if (swallow) {
        // Remembered by id, so the touch's moves and release are withheld too, even if `swallow`
        // is switched off before it ends.
        swallowedTouches.insert(touchId);
        return;
    }
    scene.input.TouchDown(touchId, p);
}

void EventPump::Release(Scene& scene, int touchId, Vec2 p) {
    // Goes by how the touch began, not by `swallow` now. Erasing also frees the id, which a later
    // touch may reuse.
    if (swallowedTouches.erase(touchId)) return;
    scene.input.TouchUp(touchId, p);
}

PumpResult EventPump::Pump(Scene& scene) {
    PumpResult result;
    Input& input = scene.input;
    // Touches reach buttons through the scene's interface, as a script's do.
    scene.System<UiPresses>();
    // Presses are hit-tested against the interface laid out for the window's size.
    input.SetScreenSize(window.pixelWidth(), window.pixelHeight());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (ignoreInput) {
            // The window still closes and reports its focus; the hand on the mouse or keys
            // is only noticed.
            if (e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN)
                result.playerActed = true;
            if (e.type != SDL_QUIT && e.type != SDL_WINDOWEVENT) continue;
        }
        switch (e.type) {
            case SDL_QUIT:
                // The loop goes on, so events queued behind the quit are still handled.
                result.quit = true;
                break;
            case SDL_WINDOWEVENT:
                // The flags only add up: focus lost and regained within one call sets both, and
                // their order is not kept.
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        result.focusLost = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        result.focusGained = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN: {
                // A held key sends repeats; only the first press counts.
                if (e.key.repeat) break;
                result.playerActed = true;
                // Asked for even while presses are swallowed, unlike the key itself below.
                if (e.key.keysym.sym == SDLK_F11) result.toggleFullscreen = true;
                Key key;
                if (GameKey(e.key.keysym.sym, key) && !swallow) input.KeyDown(key);
                break;
            }
            case SDL_KEYUP: {
                Key key;
                // Not held back by `swallow`, so a key pressed before swallowing began still comes
                // up.
                if (GameKey(e.key.keysym.sym, key)) input.KeyUp(key);
                break;
            }
            case SDL_MOUSEMOTION: {
                // SDL also makes mouse events out of touches. The finger cases handle those, and
                // taking both would count one touch twice.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                const Vec2 p =
                    FromWindowUnits(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                input.PointerMove(p);
                if (mouseTouch >= 0 && !swallowedTouches.contains(mouseTouch))
                    input.TouchMove(mouseTouch, p);
                break;
            }
            case SDL_MOUSEBUTTONDOWN: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                const int button = GameButton(e.button.button);
                if (button < 0) break;
                result.playerActed = true;
                const Vec2 p =
                    FromWindowUnits(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                if (!swallow) input.PointerDown(button, p);
                // Only the left button acts as a touch, and a second press while one is held
                // starts no other.
                if (button == 0 && mouseTouch < 0) {
                    mouseTouch = FreeTouchId();
                    Press(scene, mouseTouch, p);
                }
                break;
            }
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                const int button = GameButton(e.button.button);
                if (button < 0) break;
                const Vec2 p =
                    FromWindowUnits(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                input.PointerUp(button, p);
                if (button == 0 && mouseTouch >= 0) {
                    // The id must be handed over before it is reset, as Release looks it up among
                    // the swallowed ones.
                    Release(scene, mouseTouch, p);
                    mouseTouch = -1;
                }
                break;
            }
            case SDL_FINGERDOWN: {
                result.playerActed = true;
                const int id = FreeTouchId();
                // SDL's finger id is mapped to a small one, which stays taken until the finger
                // lifts.
                fingers[e.tfinger.fingerId] = id;
                Press(scene, id, FromNormalized(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_FINGERMOTION: {
                auto it = fingers.find(e.tfinger.fingerId);
                // A finger is unknown here when its press was skipped, as happens while
                // ignoreInput is set.
                if (it == fingers.end() || swallowedTouches.contains(it->second)) break;
                input.TouchMove(it->second, FromNormalized(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_FINGERUP: {
                auto it = fingers.find(e.tfinger.fingerId);
                if (it == fingers.end()) break;
                Release(scene, it->second, FromNormalized(e.tfinger.x, e.tfinger.y));
                // Erased last, since Release reads the touch id from this entry.
                fingers.erase(it);
                break;
            }
            default:
                break;
        }
    }
    // The window may have changed size while the queue was drained, so the input is given the size
    // once more.
    input.SetScreenSize(window.pixelWidth(), window.pixelHeight());
    return result;
}

}  // namespace engine::sdl
