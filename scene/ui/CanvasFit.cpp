/*
 * Refits from the current screen size on every frame and keeps no state, so a resize or rotation
 * shows at once.
 */
#include "scene/ui/CanvasFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace scene::ui {
namespace {

constexpr float kWidth = 1280, kHeight = 720, kPortraitWidth = 960;

}  // namespace

void CanvasFit::Fit() {
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!canvas) return;
    const float w = static_cast<float>(scene().input.screenWidth());
    const float h = static_cast<float>(scene().input.screenHeight());
    // A screen without a size leaves the canvas as it was.
    if (w <= 0 || h <= 0) return;
    if (h > w) {
        canvas->referenceResolution = {kPortraitWidth, kHeight};
        canvas->matchWidthOrHeight = 0;
        return;
    }
    // At 2400x1080 the ratios are 1.875 and 1.5, so height is matched.
    canvas->referenceResolution = {kWidth, kHeight};
    // Follow whichever side is the tighter fit.
    canvas->matchWidthOrHeight = w / kWidth < h / kHeight ? 0.0f : 1.0f;
}

}  // namespace scene::ui
