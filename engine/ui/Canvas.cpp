/*
 * Hooks the scene's press handling in on registration and derives the canvas's scale and extent
 * from the current screen size at each call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/UiPresses.h"

namespace engine {

void Canvas::OnRegister() {
    scene().System<UiPresses>();
}

float Canvas::scaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float w = static_cast<float>(std::max(1, scene().input.screenWidth()));
    const float h = static_cast<float>(std::max(1, scene().input.screenHeight()));
    const float logW = std::log2(w / referenceResolution.x);
    const float logH = std::log2(h / referenceResolution.y);
    // At 2560x720 against 1280x720, the logs are 1 and 0; a match of 0.5 gives 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * Clamp(matchWidthOrHeight, 0, 1));
}

Vec2 Canvas::size() const {
    const Vec2 screen(static_cast<float>(scene().input.screenWidth()),
                      static_cast<float>(scene().input.screenHeight()));
    return screen / scaleFactor();
}

}  // namespace engine
