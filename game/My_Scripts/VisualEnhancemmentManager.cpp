#include "game/My_Scripts/VisualEnhancemmentManager.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/render/PostEffect.h"

namespace game {

void VisualEnhancemmentManager::OnWire() {
    StartSequence("SampleFPSAndDeActivateFilters", SampleFPSAndDeActivateFilters());
}

int VisualEnhancemmentManager::GetFPS() const {
    const double frame = time().unscaledDeltaTime;
    if (!(frame > 0)) return std::numeric_limits<int>::min();
    // A frame too short to count in an int still counts as fast.
    const double fps = std::trunc(1.0 / frame);
    return fps >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                  : static_cast<int>(fps);
}

Sequence VisualEnhancemmentManager::SampleFPSAndDeActivateFilters() {
    // Game time: a paused game delays the guard.
    co_await Wait(2);
    const int first = GetFPS();
    co_await Wait(2);
    const int second = GetFPS();
    co_await Wait(2);
    if (first < kSlowFps && GetFPS() < kSlowFps && second < kSlowFps && ambientEffect)
        ambientEffect->enabled = false;
}

}  // namespace game
