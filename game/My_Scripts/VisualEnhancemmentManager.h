#pragma once
#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace engine {
class PostEffect;
}  // namespace engine

namespace game {

// The frame-rate guard: a few seconds after the scene starts it takes three single-frame
// samples of the frame rate and, when the device is slow on every one of them, switches off
// the camera's ambient-occlusion effect until the game is started again.
class VisualEnhancemmentManager : public Component {
  public:
    // Below this many frames a second a sample counts as slow.
    static constexpr int kSlowFps = 30;

    // The effect the guard may switch off; set in the scene.
    engine::PostEffect* ambientEffect = nullptr;

    // Starts the guard's one sampling sequence.
    void OnWire() override;

    // Frames a second from the last frame's real duration, truncated; a frame of no duration
    // gives the smallest int, which counts as slow.
    int GetFPS() const;

  private:
    Sequence SampleFPSAndDeActivateFilters();
};

}  // namespace game
