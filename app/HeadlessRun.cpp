#include "app/HeadlessRun.h"

#include <cmath>

#include "app/GameSession.h"

namespace app {

int RunHeadless(const Options& options) {
    GameSession session(options);
    engine::Scene& scene = session.scene();
    // A frozen game still uses up its frames: the count is fixed by the command line alone.
    const long frames = std::lround(options.seconds * 60.0);
    for (long i = 0; i < frames; ++i) scene.Step(1.0f / 60.0f);
    return 0;
}

}  // namespace app
