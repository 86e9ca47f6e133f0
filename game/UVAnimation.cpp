#include "game/UVAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace game {

void UVAnimation::OnWire() {
    StartSequence(StartUp());
}

void UVAnimation::OnFrame() {
    if (!animate && animateCrowd) {
        StartSequence("Animate", Animate());
        animate = true;
    }
}

float UVAnimation::StartDelay() {
    return delays.Range(minStartDelay, maxStartDelay);
}

void UVAnimation::MeasureCells() {
    _xOffset = textureMatrix.x >= 1 ? 1 / textureMatrix.x : 0;
    _yOffset = textureMatrix.y >= 1 ? 1 / textureMatrix.y : 0;
}

Sequence UVAnimation::StartUp() {
    _renderer = gameObject().GetComponent<engine::Renderer>();
    co_await Wait(StartDelay());
    animate = true;
    MeasureCells();
    // The frame step may have started the animation already (the switch was set from the
    // start); a second one on the same renderer would show its cells out of order.
    if (!IsSequenceRunning("Animate")) StartSequence("Animate", Animate());
}

Sequence UVAnimation::Animate() {
    co_await Wait(StartDelay());
    for (;;) {
        if (!_renderer || !animateCrowd) {
            animate = false;
            co_return;
        }
        // A sheet without a cell would loop for ever without a wait.
        if (textureMatrix.x < 1 || textureMatrix.y < 1) {
            if (!reportedEmptySheet)
                Log::Info("UVAnimation on " + gameObject().name +
                          ": the sheet has no cell to show; the animation stops");
            reportedEmptySheet = true;
            animate = false;
            co_return;
        }
        MeasureCells();
        float u = 0, v = 0;
        for (int i = 0; static_cast<float>(i) < textureMatrix.y; ++i) {
            for (int j = 0; static_cast<float>(j) < textureMatrix.x; ++j) {
                _renderer->material().mainTextureOffset = Vec2(u, v);
                co_await Wait(timeBetweenFrames);
                u += _xOffset;
                if (u >= 1) u = 0;
            }
            v -= _yOffset;
            if (v <= -1) v = 0;
        }
    }
}

}  // namespace game
