#include "app/HeadlessRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/GameSession.h"

namespace app {
namespace {

// However long a played innings lasts, a run never goes past two hours of frames.
constexpr long kMaxFrames = 2L * 60 * 60 * 60;

}  // namespace

int RunHeadless(const Options& options) {
    GameSession session(options);
    if (!session.error().empty()) {
        std::fprintf(stderr, "%s\n", session.error().c_str());
        return 2;
    }
    engine::Scene& scene = session.scene();
    // An innings runs to its result unless --seconds cuts it short; without an innings the
    // run is exactly --seconds of frames. A frozen game still uses up its frames.
    const bool innings = !options.play.empty();
    // Capped before it becomes a count of frames, which a huge number of seconds would overflow.
    long frames = std::lround(std::clamp(options.seconds, 0.0, kMaxFrames / 60.0) * 60.0);
    if (innings && !options.secondsGiven) frames = kMaxFrames;
    if (frames > kMaxFrames) frames = kMaxFrames;
    for (long i = 0; i < frames; ++i) {
        scene.Step(1.0f / 60.0f);
        if (innings && session.InningsDone()) break;
    }
    if (const std::string failed = session.FinishReport(); !failed.empty()) {
        std::fprintf(stderr, "%s\n", failed.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
