#include "app/HeadlessRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/GameSession.h"
#include "engine/core/Application.h"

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
    // Capped before it becomes a count of frames, which a huge number of seconds would overflow.
    long frames = std::lround(std::clamp(options.seconds, 0.0, kMaxFrames / 60.0) * 60.0);
    if (runsToItsEnd && !options.secondsGiven) frames = kMaxFrames;
    if (frames > kMaxFrames) frames = kMaxFrames;
    for (long i = 0; i < frames; ++i) {
        if (!session.BeforeFrame()) break;
        scene.Step(1.0f / 60.0f);
        const bool quit = scene.System<engine::Application>().quitRequested();
        if (session.AfterFrame() || quit) break;
    }
    int status = session.Finish();
    if (!session.failure().empty()) std::fprintf(stderr, "%s\n", session.failure().c_str());
    if (const std::string failed = session.FinishReport(); !failed.empty()) {
        std::fprintf(stderr, "%s\n", failed.c_str());
        if (status == 0) status = 1;
    }
    return status;
}

}  // namespace app
