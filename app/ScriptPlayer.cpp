/*
 * Turns script steps into input, one frame at a time. BeforeFrame hands steps to Play until one
 * reports the frame used up, so steps that answer true, such as recorded events, share a frame. A
 * step that spans frames keeps its place in the phase and the counters, and finishing it puts the
 * phase back to Ready for the next. Once the run has ended, later calls keep returning false;
 * merely running out of steps does not end it.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/UiPresses.h"

namespace app {
namespace {

// The finger a script's taps and swipes use.
constexpr int kScriptFinger = 0;

// Script positions are fractions of the screen as it is now: 0.5 across 1280 pixels is 640.
engine::Vec2 OnScreen(const engine::Input& input, double fx, double fy) {
    return engine::Vec2(static_cast<float>(fx * input.screenWidth()),
                        static_cast<float>(fy * input.screenHeight()));
}

}  // namespace

bool ScriptPlayer::BeforeFrame(engine::Scene& scene) {
    if (ended) return false;
    while (next < script.steps.size()) {
        if (!Play(scene, script.steps[next])) break;
    }
    return !ended;
}

bool ScriptPlayer::Play(engine::Scene& scene, const ScriptStep& step) {
    engine::Input& input = scene.input;
    using Kind = ScriptStep::Kind;
    auto done = [&] {
        phase = Phase::Ready;
        ++next;
    };
    switch (step.kind) {
        case Kind::Frames:
            if (phase == Phase::Ready) {
                framesLeft = step.frames;
                phase = Phase::Waiting;
            }
            // A wait of 2 holds back two frames, and the third call finishes it and lets the next
            // step play in that same frame. A wait of 0 takes no frame.
            if (framesLeft > 0) {
                --framesLeft;
                return false;
            }
            done();
            return true;
        case Kind::Event: {
            engine::InputEvent e = step.event;
            e.position = OnScreen(input, step.x0, step.y0);
            input.Feed(e);
            done();
            return true;
        }
        case Kind::Screen:
            input.SetScreenSize(step.width, step.height);
            done();
            return true;
        case Kind::End:
            ended = true;
            done();
            return false;
        case Kind::Key:
            if (phase == Phase::Ready) {
                input.KeyDown(step.key);
                phase = Phase::Releasing;
                return false;
            }
            input.KeyUp(step.key);
            done();
            return false;
        case Kind::Tap: {
            if (phase == Phase::Ready) {
                // Half a second gives 30, which allows 31 looks, one per frame; the tap fails on
                // the last if the control is still not there.
                framesLeft = std::lround(step.seconds * 60.0);
                phase = Phase::Looking;
            }
            if (phase == Phase::Looking) {
                // Before the first frame no screen has said yet whether it is still sliding
                // in, so what looks pressable then may not be by the time the finger lifts.
                const bool settled = scene.time.frameCount > 0;
                if (const auto at =
                        settled ? engine::PressPointOf(scene, step.name) : std::nullopt) {
                    input.TouchDown(kScriptFinger, *at);
                    // The finger lifts where it went down, even if the control has moved or gone
                    // by the next frame.
                    tapAt = *at;
                    phase = Phase::Releasing;
                    return false;
                }
                if (framesLeft-- <= 0) {
                    problem = "input: " + step.name + " was not shown by line " +
                              std::to_string(step.line);
                    ended = true;
                }
                return false;
            }
            input.TouchUp(kScriptFinger, tapAt);
            done();
            return false;
        }
        case Kind::Swipe: {
            // At least one frame, so the division below is never by zero. A swipe of 0.05 s has
            // length 3: down, moves at 1/3 and 2/3 of the way, then the lift at the end point,
            // four frames in all.
            const long length = std::max(1L, std::lround(step.seconds * 60.0));
            if (phase == Phase::Ready) {
                input.TouchDown(kScriptFinger, OnScreen(input, step.x0, step.y0));
                swipeFrame = 0;
                phase = Phase::Swiping;
                return false;
            }
            ++swipeFrame;
            const double t = static_cast<double>(swipeFrame) / static_cast<double>(length);
            const engine::Vec2 at = OnScreen(input, step.x0 + (step.x1 - step.x0) * t,
                                             step.y0 + (step.y1 - step.y0) * t);
            if (swipeFrame < length) {
                input.TouchMove(kScriptFinger, at);
                return false;
            }
            input.TouchUp(kScriptFinger, at);
            done();
            return false;
        }
    }
    return false;
}

}  // namespace app
