#include "app/HeadlessRun.h"

#include <cmath>
#include <cstdio>

#include "app/GameSession.h"
#include "engine/platform/Application.h"

namespace app {
namespace {

// However long a played innings or a script lasts, a run never goes past two hours of frames.
constexpr long kMaxFrames = 2L * 60 * 60 * 60;

}  // namespace

int RunHeadless(const Options& options) {
    GameSession session(options);
    if (!session.error().empty()) {
        std::fprintf(stderr, "%s\n", session.error().c_str());
        return 2;
    }
    engine::Scene& scene = session.scene();
    // An innings or a script runs to its end unless --seconds cuts it short; otherwise the
    // run is exactly --seconds of frames. A frozen game still uses up its frames.
    const bool runsToItsEnd = !options.play.empty() || session.scripted();
    long frames = std::lround(options.seconds * 60.0);
    if (runsToItsEnd && !options.secondsGiven) frames = kMaxFrames;
    if (frames > kMaxFrames) frames = kMaxFrames;
    for (long i = 0; i < frames; ++i) {
        if (!session.BeforeFrame()) break;
        scene.Step(1.0f / 60.0f);
        const bool quit = scene.System<engine::Application>().quitRequested();
        if (session.AfterFrame() || quit) break;
    }
    const int status = session.Finish();
    if (!session.failure().empty()) std::fprintf(stderr, "%s\n", session.failure().c_str());
    return status;
}

}  // namespace app
