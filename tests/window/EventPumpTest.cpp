/*
 * Checks how SDL events become a scene's touches, pointer, keys and button clicks, and what the
 * pump reports back to its caller. The helpers only queue events; nothing reaches the scene until
 * Frame pumps the queue and steps once, so events queued between two calls of Frame arrive
 * together. SDL positions count down from the top of the 320x180 window, while the scene's count
 * up from the bottom, and the expected values are worked out from that.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "GlFixture.h"
#include "engine/core/Scene.h"
#include "engine/platform/sdl/EventPump.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace window_test {
namespace {

using engine::TouchPhase;
using engine::Vec2;

// Events pushed into SDL's queue as the system would deliver them, then pumped into a scene.
class EventPumpTest : public GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        // The queue belongs to the whole process, so events left by the window or an earlier test
        // would otherwise be pumped into this scene.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        scene.Start();
    }

    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    void Mouse(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union whose motion and button members lay out their fields differently,
        // so the position must go into the member that matches the type. A motion ignores the
        // button argument.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    // Pumps the queue and runs a frame, so the scene's input shows what was pumped.
    engine::sdl::PumpResult Frame() {
        const engine::sdl::PumpResult r = pump.Pump(scene);
        scene.Step(1.0f / 60);
        return r;
    }

    engine::Scene scene{1};
    engine::sdl::EventPump pump{window()};
};

TEST_F(EventPumpTest, FingersBecomeTouchesInPixelsFromTheBottomLeft) {
    Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f);
    Frame();
    ASSERT_EQ(scene.input.touchCount(), 1);
    engine::Touch t = scene.input.GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    // The scene sees a small id starting from 0, not SDL's 77.
    EXPECT_EQ(t.fingerId, 0);
    // A quarter across and a quarter down the 320x180 window.
    EXPECT_FLOAT_EQ(t.position.x, 80);
    // SDL's finger positions are fractions of the window: 0.25 * 320 = 80 across, and 180 - 0.25 *
    // 180 = 135 up from the bottom.
    EXPECT_FLOAT_EQ(t.position.y, 135);
    Finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f);
    Frame();
    t = scene.input.GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // From 0.25 to 0.5 of the width is 160 - 80 = 80 pixels.
    EXPECT_FLOAT_EQ(t.deltaPosition.x, 80);
    // With no new event the finger is still down, so the touch stays and only its phase changes.
    Frame();
    EXPECT_EQ(scene.input.GetTouch(0).phase, TouchPhase::Stationary);
    Finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    Frame();
    EXPECT_EQ(scene.input.GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is shown for one frame and is gone in the next.
    Frame();
    EXPECT_EQ(scene.input.touchCount(), 0);
    // A touch is never also a click.
    EXPECT_FALSE(scene.input.GetMouseButton(0));
}

TEST_F(EventPumpTest, TwoFingersAreTwoTouches) {
    Finger(SDL_FINGERDOWN, 5, 0.1f, 0.5f);
    Finger(SDL_FINGERDOWN, 9, 0.9f, 0.5f);
    Frame();
    ASSERT_EQ(scene.input.touchCount(), 2);
    EXPECT_NE(scene.input.GetTouch(0).fingerId, scene.input.GetTouch(1).fingerId);
    Finger(SDL_FINGERUP, 5, 0.1f, 0.5f);
    Frame();
    // The first frame still lists the lifted finger as ended; the second drops it. The finger left
    // at index 0 is the one at 0.9 * 320 = 288.
    Frame();
    ASSERT_EQ(scene.input.touchCount(), 1);
    EXPECT_FLOAT_EQ(scene.input.GetTouch(0).position.x, 288);
}

TEST_F(EventPumpTest, ALeftButtonDragIsOneTouchAndThePointerFollowsTheMouse) {
    Mouse(SDL_MOUSEMOTION, 0, 10, 170);
    Frame();
    // Moving the mouse with no button held moves the pointer but starts no touch. Row 170 from the
    // top is 180 - 170 = 10 from the bottom.
    EXPECT_EQ(scene.input.touchCount(), 0);
    EXPECT_EQ(scene.input.mousePosition(), Vec2(10, 10));
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40, 140);
    Frame();
    ASSERT_EQ(scene.input.touchCount(), 1);
    EXPECT_EQ(scene.input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(scene.input.GetMouseButtonDown(0));
    // Eight motions arrive in one frame, and the touch ends up at the last of them: x = 200, y =
    // 180 - 100 = 80.
    for (int x = 60; x <= 200; x += 20) Mouse(SDL_MOUSEMOTION, 0, x, 100);
    Frame();
    EXPECT_EQ(scene.input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(scene.input.GetTouch(0).position, Vec2(200, 80));
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 210, 100);
    Frame();
    EXPECT_EQ(scene.input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(scene.input.GetMouseButtonUp(0));
    // The right button is the pointer's only: no touch.
    Frame();
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 40, 40);
    Frame();
    EXPECT_EQ(scene.input.touchCount(), 0);
    EXPECT_TRUE(scene.input.GetMouseButton(1));
}

TEST_F(EventPumpTest, EscapePRAndF11ReachTheGameAndF11AsksForFullscreen) {
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_p);
    Key(SDL_KEYDOWN, SDLK_q);
    const engine::sdl::PumpResult r = Frame();
    // Key presses count as the player acting, whichever other flags stay clear.
    EXPECT_TRUE(r.playerActed);
    EXPECT_FALSE(r.toggleFullscreen);
    EXPECT_TRUE(scene.input.GetKeyDown(engine::Key::Escape));
    EXPECT_TRUE(scene.input.GetKeyDown(engine::Key::P));
    EXPECT_FALSE(scene.input.GetKey(engine::Key::R));
    // One key's release and another's press in the same frame must both show.
    Key(SDL_KEYUP, SDLK_p);
    Key(SDL_KEYDOWN, SDLK_r);
    Frame();
    EXPECT_TRUE(scene.input.GetKeyUp(engine::Key::P));
    EXPECT_TRUE(scene.input.GetKeyDown(engine::Key::R));
    Key(SDL_KEYDOWN, SDLK_F11);
    EXPECT_TRUE(Frame().toggleFullscreen);
    // As a key of the game's input too, so a recording holds the switch.
    EXPECT_TRUE(scene.input.GetKeyDown(engine::Key::F11));
}

TEST_F(EventPumpTest, WindowFocusAndQuitAreReported) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    EXPECT_TRUE(Frame().focusLost);
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&e);
    // Minimizing is reported in the same way as losing the focus.
    EXPECT_TRUE(Frame().focusLost);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    const engine::sdl::PumpResult back = Frame();
    EXPECT_TRUE(back.focusGained);
    // Each result covers its own pump only, so the earlier loss is not carried over.
    EXPECT_FALSE(back.focusLost);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(Frame().quit);
}

// A button in the middle of a 320x180 canvas.
struct ButtonScreen {
    int clicks = 0;
    engine::Button* button = nullptr;
    explicit ButtonScreen(engine::Scene& scene) {
        auto& canvas = scene.CreateObject("Canvas");
        // The canvas has the window's own size, so its units are pixels and the centred 100x40
        // button covers x from 110 to 210 and y from 70 to 110.
        canvas.AddComponent<engine::Canvas>().referenceResolution = {320, 180};
        auto& go = scene.CreateObject("PlayButton", &canvas.transform);
        go.AddComponent<engine::UiRect>().sizeDelta = {100, 40};
        go.AddComponent<engine::Image>();
        button = &go.AddComponent<engine::Button>();
        // The handler holds this object's address, so a ButtonScreen must stay where it is, and
        // alive, for as long as its button can be clicked.
        button->onClick = [this] { ++clicks; };
    }
};

TEST_F(EventPumpTest, APressAndReleaseOnAButtonClicksIt) {
    ButtonScreen ui(scene);
    Frame();
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 160, 90);
    Frame();
    // The press alone does nothing; the click comes with the release, which may be at another
    // point of the button, here (170, 95).
    EXPECT_EQ(ui.clicks, 0);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 170, 95);
    Frame();
    EXPECT_EQ(ui.clicks, 1);
    // Released off the button: no click.
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 160, 90);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 20);
    Frame();
    EXPECT_EQ(ui.clicks, 1);
    // By touch as well.
    Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    // Press and release queued together still make a click, though both arrive in a single frame.
    Finger(SDL_FINGERUP, 3, 0.5f, 0.5f);
    Frame();
    EXPECT_EQ(ui.clicks, 2);
    // A hidden button takes no presses.
    ui.button->gameObject().SetActive(false);
    Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 4, 0.5f, 0.5f);
    Frame();
    EXPECT_EQ(ui.clicks, 2);
}

// The press that wakes a paused game is used up: it neither touches the game nor clicks what
// lies under it, to the end of its drag.
TEST_F(EventPumpTest, SwallowedPressesReachNeitherTheGameNorItsButtons) {
    ButtonScreen ui(scene);
    pump.SetSwallowPresses(true);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 160, 90);
    Frame();
    EXPECT_EQ(scene.input.touchCount(), 0);
    EXPECT_FALSE(scene.input.GetMouseButton(0));
    // Swallowing is switched off while the button is still held. The press already taken must stay
    // swallowed, so neither the motion nor the release that follows may start a touch or click the
    // button, even though the release lands on it.
    pump.SetSwallowPresses(false);
    Mouse(SDL_MOUSEMOTION, 0, 200, 90);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 160, 90);
    Frame();
    EXPECT_EQ(scene.input.touchCount(), 0);
    EXPECT_EQ(ui.clicks, 0);
    // The next press clicks as usual.
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 160, 90);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 160, 90);
    Frame();
    EXPECT_EQ(ui.clicks, 1);
}

// A scripted run ignores the hand on the mouse and keys, but still hears the window close.
TEST_F(EventPumpTest, IgnoredInputReachesNothingButPressesStillCount) {
    ButtonScreen ui(scene);
    pump.SetIgnoreInput(true);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 160, 90);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 160, 90);
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    const engine::sdl::PumpResult r = Frame();
    // The caller still learns that somebody pressed something, while the scene's input records no
    // event at all.
    EXPECT_TRUE(r.playerActed);
    EXPECT_TRUE(scene.input.appliedEvents().empty());
    EXPECT_FALSE(scene.input.GetKeyDown(engine::Key::Escape));
    EXPECT_EQ(ui.clicks, 0);
    // Ignoring input must not block quitting, so this goes through with the setting still on.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(Frame().quit);
}

}  // namespace
}  // namespace window_test
