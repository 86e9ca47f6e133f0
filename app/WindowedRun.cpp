#include "app/WindowedRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "app/FocusPause.h"
#include "app/FrameClock.h"
#include "app/GameSession.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/sdl/SdlAudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/sdl/EventPump.h"
#include "engine/platform/sdl/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffect.h"
#include "engine/render/gl/GlError.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/VisualEnhancemmentManager.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// A longer stall (a dragged window, a breakpoint) is not passed on to the game as one leap.
constexpr float kLongestFrame = 0.1f;

long FramesFor(double seconds) {
    return std::lround(seconds * 60.0);
}

// Holds the camera's ambient-occlusion effect on or off when the command line asks, whatever
// the game's frame-rate guard decides (the benchmark measures both).
void HoldAmbientOcclusion(engine::Scene& scene, const std::optional<bool>& on) {
    if (!on) return;
    if (const engine::Camera* cam = engine::Camera::Main(scene))
        for (engine::PostEffect* effect : cam->PostEffects())
            if (auto* ao = dynamic_cast<engine::AmbientOcclusionEffect*>(effect)) ao->enabled = *on;
}

// With the effect held, the game's frame-rate guard is given no effect to switch, so the
// effect stays as asked in every frame, also in the one where the guard would have acted.
void StopTheGuard(engine::Scene& scene, const std::optional<bool>& held) {
    if (!held) return;
    for (const auto& o : scene.Objects())
        if (auto* guard = o->GetComponent<game::VisualEnhancemmentManager>())
            guard->ambientEffect = nullptr;
}

// An active object shows unless its picture or label is faded out (banners wait that way).
bool Shows(const engine::GameObject& go) {
    if (const auto* image = go.GetComponent<engine::Image>()) return image->color.a > 0.5f;
    if (const auto* raw = go.GetComponent<engine::RawImage>()) return raw->color.a > 0.5f;
    if (const auto* text = go.GetComponent<engine::Text>()) return text->color.a > 0.5f;
    return true;
}

// True once one of the comma-separated objects shows.
bool AnyShows(const engine::Scene& scene, const std::string& names) {
    size_t start = 0;
    while (start <= names.size()) {
        const size_t comma = std::min(names.find(',', start), names.size());
        const engine::GameObject* go =
            comma > start ? scene.Find(std::string_view(names).substr(start, comma - start))
                          : nullptr;
        if (go && Shows(*go)) return true;
        start = comma + 1;
    }
    return false;
}

// Screenshots: fixed frames drawn offscreen at 1280x720, so a picture is the same on every
// machine; only the asked-for frames are drawn in full. A picture that waits for an object
// gives up after kLongestWait seconds of frames.
int TakeScreenshots(const Options& options, engine::gl::GlRenderer& renderer) {
    constexpr double kLongestWait = 1200;
    GameSession session(options);
    if (!session.error().empty()) {
        std::fprintf(stderr, "%s\n", session.error().c_str());
        return 2;
    }
    engine::Scene& scene = session.scene();
    StopTheGuard(scene, options.ambientOcclusion);
    constexpr int kWidth = 1280, kHeight = 720;
    scene.input.SetScreenSize(kWidth, kHeight);
    engine::gl::OffscreenImage image(kWidth, kHeight);
    struct Pending {
        Screenshot shot;
        long due = -1;  // the frame to save, once known
    };
    std::vector<Pending> pending;
    for (const Screenshot& s : options.screenshots)
        pending.push_back({s, s.when.empty() ? FramesFor(s.at) : -1});
    for (long frame = 0; !pending.empty(); ++frame) {
        for (Pending& p : pending)
            if (p.due < 0 && AnyShows(scene, p.shot.when)) p.due = frame + FramesFor(p.shot.at);
        for (auto it = pending.begin(); it != pending.end();) {
            if (it->due != frame) {
                ++it;
                continue;
            }
            renderer.Render(scene, kWidth, kHeight, image.framebuffer());
            if (!engine::gl::SavePng(it->shot.path, kWidth, kHeight, image.Read())) return 1;
            std::printf("crease: saved %s (after %.2f s)\n", it->shot.path.c_str(),
                        static_cast<double>(frame) / 60.0);
            it = pending.erase(it);
        }
        if (pending.empty()) break;
        if (frame > FramesFor(kLongestWait)) {
            std::fprintf(stderr, "crease: '%s' never showed for %s\n",
                         pending.front().shot.when.c_str(), pending.front().shot.path.c_str());
            return 1;
        }
        HoldAmbientOcclusion(scene, options.ambientOcclusion);
        scene.Step(kFrame);
        renderer.Observe(scene);
    }
    return 0;
}

int PlayInWindow(const Options& options, engine::sdl::Window& window,
                 engine::gl::GlRenderer& renderer) {
    const bool timed = !options.frameTimesPath.empty();
    // A timed run plays the same fixed frames as fast as it can, so runs compare.
    std::unique_ptr<engine::sdl::SdlAudioOutput> audio =
        timed ? nullptr : engine::sdl::SdlAudioOutput::Open();
    // The stadium is built on a thread of its own while the driver builds its shaders here:
    // the two are the slow part of the start, and they share nothing.
    std::unique_ptr<GameSession> built;
    {
        std::jthread builder([&] { built = std::make_unique<GameSession>(options); });
        renderer.WarmUp(window.pixelWidth(), window.pixelHeight());
    }
    GameSession& session = *built;
    if (!session.error().empty()) {
        std::fprintf(stderr, "%s\n", session.error().c_str());
        return 2;
    }
    engine::Scene& scene = session.scene();
    StopTheGuard(scene, options.ambientOcclusion);
    scene.System<engine::AudioMixer>().SetOutput(audio.get());
    scene.input.SetScreenSize(window.pixelWidth(), window.pixelHeight());
    engine::sdl::EventPump pump(window);
    FocusPause pause(scene);
    FrameClock clock;

    const long frameLimit = options.seconds > 0 ? FramesFor(options.seconds) : -1;
    auto last = std::chrono::steady_clock::now();
    for (long frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
        const engine::sdl::PumpResult events = pump.Pump(scene);
        if (events.quit) break;
        if (events.toggleFullscreen) window.ToggleFullscreen();
        if (events.focusLost && !timed) pause.WindowLeft();
        if (events.playerActed) pause.PlayerActed();
        pump.SetSwallowPresses(pause.paused());

        const auto now = std::chrono::steady_clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        HoldAmbientOcclusion(scene, options.ambientOcclusion);
        scene.Step(timed ? kFrame : std::clamp(elapsed, 0.0f, kLongestFrame));
        renderer.Render(scene, window.pixelWidth(), window.pixelHeight());
        window.Swap();
        clock.FrameShown();
    }
    scene.System<engine::AudioMixer>().SetOutput(nullptr);
    if (timed && !clock.Write(options.frameTimesPath)) return 1;
    return 0;
}

}  // namespace

int RunWindowed(const Options& commandLine) {
    Options options = commandLine;
    options.presentation = true;
    // There are no menus yet: the window opens on a practice innings.
    if (options.play.empty()) options.play = "practice";
    engine::sdl::WindowSettings settings;
    settings.fullscreen = options.fullscreen;
    const bool offscreen = !options.screenshots.empty();
    settings.hidden = offscreen;
    settings.vsync = !offscreen && options.frameTimesPath.empty();
    std::string error;
    const std::unique_ptr<engine::sdl::Window> window = engine::sdl::Window::Open(settings, error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    engine::Log::Info("Window: " + window->DriverDescription());
    try {
        engine::gl::GlRenderer renderer;
        return offscreen ? TakeScreenshots(options, renderer)
                         : PlayInWindow(options, *window, renderer);
    } catch (const engine::gl::GlFailure& failure) {
        std::fprintf(stderr, "crease: the renderer stopped: %s\n", failure.what());
        return 1;
    }
}

}  // namespace app
