#include "app/WindowedRun.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "app/FocusPause.h"
#include "app/FrameClock.h"
#include "app/GameSession.h"
#include "app/InputScript.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/sdl/SdlAudioOutput.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/sdl/EventPump.h"
#include "engine/platform/sdl/OpenUrl.h"
#include "engine/platform/sdl/Window.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffect.h"
#include "engine/render/gl/GlError.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/VisualEnhancemmentManager.h"
#include "scene/look/KitsPicture.h"
#include "scene/look/LookAssets.h"
#include "scene/ui/ReplayControls.h"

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
    const int kWidth = options.screenshotWidth, kHeight = options.screenshotHeight;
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
        if (!session.BeforeFrame()) {
            // The script ended (or a control it waited for never showed) before the picture.
            const int status = session.Finish();
            if (!session.failure().empty()) {
                std::fprintf(stderr, "%s\n", session.failure().c_str());
                return status;
            }
            std::fprintf(stderr, "crease: the script ended before %s was taken\n",
                         pending.front().shot.path.c_str());
            return 1;
        }
        scene.Step(kFrame);
        session.AfterFrame();
        renderer.Observe(scene);
    }
    return 0;
}

// The eight kits side by side, drawn offscreen at 1600x500 into the asked-for picture.
int SaveKitsPicture(const Options& options, engine::gl::GlRenderer& renderer) {
    constexpr int kWidth = 1600, kHeight = 500;
    engine::Scene scene(1);
    scene::look::PrepareLook(scene, {true});
    scene::look::BuildKitsPicture(scene);
    scene.Start();
    scene.input.SetScreenSize(kWidth, kHeight);
    scene.Step(kFrame);
    engine::gl::OffscreenImage image(kWidth, kHeight);
    renderer.Render(scene, kWidth, kHeight, image.framebuffer());
    if (!engine::gl::SavePng(options.kitsPicturePath, kWidth, kHeight, image.Read())) return 1;
    std::printf("crease: saved %s\n", options.kitsPicturePath.c_str());
    return 0;
}

// Plays the innings just played again in the window, from the run's own input on a copy of its
// store, at normal speed with the controls out of sight and a "REPLAY" tag, until it reaches
// the moment it was asked for or the player presses something. Returns true when the window
// was closed meanwhile.
bool WatchAgain(const Options& options, GameSession& original, engine::sdl::Window& window,
                engine::gl::GlRenderer& renderer, engine::sdl::EventPump& pump,
                engine::sdl::SdlAudioOutput* audio) {
    ReplaySource source = original.Replay();
    if (source.script.empty() || original.matchFrame() < 0) return false;
    Options again = options;
    again.reportPath.clear();
    again.recordPath.clear();
    again.inputPath.clear();
    GameSession replay(again, &source);
    if (!replay.error().empty()) {
        engine::Log::Error("Watch again: " + replay.error());
        return false;
    }
    engine::Scene& scene = replay.scene();
    scene.input.SetScreenSize(original.scene().input.screenWidth(),
                              original.scene().input.screenHeight());
    // Up to the innings' first ball without drawing.
    while (scene.time.frameCount + 1 < original.matchFrame() && replay.BeforeFrame()) {
        scene.Step(kFrame);
        replay.AfterFrame();
        renderer.Observe(scene);
    }
    scene::ui::DressForReplay(scene);
    original.scene().System<engine::AudioMixer>().SetOutput(nullptr);
    scene.System<engine::AudioMixer>().SetOutput(audio);
    pump.SetIgnoreInput(true);
    bool closed = false;
    while (true) {
        const engine::sdl::PumpResult events = pump.Pump(scene);
        if (events.quit) closed = true;
        if (events.quit || events.playerActed || !replay.BeforeFrame()) break;
        scene.Step(kFrame);
        replay.AfterFrame();
        renderer.Render(scene, window.pixelWidth(), window.pixelHeight());
        window.Swap();
    }
    pump.SetIgnoreInput(original.scripted());
    scene.System<engine::AudioMixer>().SetOutput(nullptr);
    original.scene().System<engine::AudioMixer>().SetOutput(audio);
    return closed;
}

// The game's session, built on a thread of its own from the process's start: the stadium and
// its paintings take as long as the window, the driver and its shaders, and the two share
// nothing.
class SessionBuilder {
  public:
    explicit SessionBuilder(const Options& options)
        : thread([this, options] { session = std::make_unique<GameSession>(options); }) {}
    std::unique_ptr<GameSession> Take() {
        if (thread.joinable()) thread.join();
        return std::move(session);
    }

  private:
    std::unique_ptr<GameSession> session;
    std::jthread thread;
};

int PlayInWindow(const Options& options, engine::sdl::Window& window,
                 engine::gl::GlRenderer& renderer, SessionBuilder& builder) {
    const bool timed = !options.frameTimesPath.empty();
    // A timed run plays the same fixed frames as fast as it can, so runs compare.
    std::unique_ptr<engine::sdl::SdlAudioOutput> audio =
        timed ? nullptr : engine::sdl::SdlAudioOutput::Open();
    renderer.WarmUp(window.pixelWidth(), window.pixelHeight());
    const std::unique_ptr<GameSession> built = builder.Take();
    GameSession& session = *built;
    if (!session.error().empty()) {
        std::fprintf(stderr, "%s\n", session.error().c_str());
        return 2;
    }
    engine::Scene& scene = session.scene();
    renderer.UploadPaintings(scene.System<engine::AssetStore>());
    StopTheGuard(scene, options.ambientOcclusion);
    scene.System<engine::AudioMixer>().SetOutput(audio.get());
    scene.input.SetScreenSize(window.pixelWidth(), window.pixelHeight());
    scene.System<engine::Application>().urlOpener = engine::sdl::OpenURL;
    engine::sdl::EventPump pump(window);
    // A script plays the game alone; the hand on the mouse does not change it.
    pump.SetIgnoreInput(session.scripted());
    FocusPause pause(scene);
    FrameClock clock;
    // A script and a recording play in the same fixed frames as a headless run, so that what
    // happens follows from the input alone; the focus pause would change the game's time
    // behind the recording's back, so it stays off.
    const bool fixedFrames = timed || session.scripted() || !options.recordPath.empty();

    const long frameLimit = options.seconds > 0 ? FramesFor(options.seconds) : -1;
    auto last = std::chrono::steady_clock::now();
    float owed = 0;
    for (long frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
        const engine::sdl::PumpResult events = pump.Pump(scene);
        if (events.quit) break;
        if (events.focusLost && !fixedFrames) pause.WindowLeft();
        if (events.playerActed) pause.PlayerActed();
        pump.SetSwallowPresses(pause.paused());

        const auto now = std::chrono::steady_clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        HoldAmbientOcclusion(scene, options.ambientOcclusion);
        // The game always moves in whole 1/60 s frames, as many as the time shown owes (one
        // each when the frames are fixed), so that its input replays it exactly; while the
        // window is away it does not move at all.
        owed = fixedFrames ? kFrame : owed + std::clamp(elapsed, 0.0f, kLongestFrame);
        if (pause.paused()) owed = 0;
        bool over = false, stopped = false;
        for (; owed + 1e-6f >= kFrame && !over; owed -= kFrame) {
            if (!session.BeforeFrame()) {
                stopped = true;
                break;
            }
            scene.Step(kFrame);
            // A script's run ends as a headless one does; any run ends when the game quits.
            over = (session.AfterFrame() && session.scripted()) || session.quitRequested();
            // F11 reaches the game's input like its keys, so a script or a recording holds it.
            if (scene.input.GetKeyDown(engine::Key::F11)) window.ToggleFullscreen();
        }
        if (stopped) break;
        renderer.Render(scene, window.pixelWidth(), window.pixelHeight());
        renderer.ReleaseUploadedPixels(scene.System<engine::AssetStore>());
        window.Swap();
        clock.FrameShown();
        if (over || scene.System<engine::Application>().quitRequested()) break;
        if (session.TakeReplayRequest() &&
            WatchAgain(options, session, window, renderer, pump, audio.get()))
            break;
    }
    scene.System<engine::AudioMixer>().SetOutput(nullptr);
    const int status = session.Finish();
    if (!session.failure().empty()) std::fprintf(stderr, "%s\n", session.failure().c_str());
    if (timed && !clock.Write(options.frameTimesPath)) return 1;
    if (const std::string failed = session.FinishReport(); !failed.empty()) {
        std::fprintf(stderr, "%s\n", failed.c_str());
        return status == 0 ? 1 : status;
    }
    return status;
}

}  // namespace

int RunWindowed(const Options& commandLine) {
    // The start paints the look's pictures in large scratch buffers on every core; with the
    // allocator's own threshold, which rises to the size of the largest block freed, those
    // blocks end in per-thread heaps that keep them for good. Large blocks are mapped apart
    // and go back to the system when freed. Fixing that threshold fixes the heaps' trimming
    // too, at 128 KB: the frames' own coming and going would then give pages back and fault
    // them in again every frame, so the heaps keep what they have up to 64 MB.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    Options options = commandLine;
    options.presentation = true;
    options.keepInput = true;
    engine::sdl::WindowSettings settings;
    settings.fullscreen = options.fullscreen;
    // A recording plays again exactly in a window of the size it was made in.
    if (!options.inputPath.empty()) {
        const InputScriptParse script = LoadInputScript(options.inputPath);
        for (const ScriptStep& step : script.script.steps) {
            if (step.kind != ScriptStep::Kind::Screen) continue;
            settings.width = step.width;
            settings.height = step.height;
            break;
        }
    }
    const bool kitsPicture = !options.kitsPicturePath.empty();
    const bool offscreen = !options.screenshots.empty() || kitsPicture;
    settings.hidden = offscreen;
    settings.vsync = !offscreen && options.frameTimesPath.empty();
    std::optional<SessionBuilder> builder;
    if (!offscreen) builder.emplace(options);
    std::string error;
    const std::unique_ptr<engine::sdl::Window> window = engine::sdl::Window::Open(settings, error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    engine::Log::Info("Window: " + window->DriverDescription());
    try {
        engine::gl::GlRenderer renderer;
        if (kitsPicture) return SaveKitsPicture(options, renderer);
        return offscreen ? TakeScreenshots(options, renderer)
                         : PlayInWindow(options, *window, renderer, *builder);
    } catch (const engine::gl::GlFailure& failure) {
        std::fprintf(stderr, "crease: the renderer stopped: %s\n", failure.what());
        return 1;
    }
}

}  // namespace app
