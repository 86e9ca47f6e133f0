#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animation;
class AnimationClip;
class Scene;
}  // namespace engine

namespace scene::ui {

// Keeps a sliding screen honest: while one of its clips plays, its buttons take no presses
// (nothing can be pressed mid-slide), and when a slide-out clip ends the screen is deactivated,
// so a screen that has left is hidden, not merely off the canvas.
class ScreenSlide : public engine::Component {
  public:
    engine::Animation* clips = nullptr;

    void OnFrame() override;

  private:
    void SetButtonsPressable(bool pressable);

    const engine::AnimationClip* lastClip = nullptr;
    bool pressable = true;
};

// A slide-in and a slide-out clip for a screen whose card (the child at cardPath) comes in from
// `from` (canvas units from its place) and whose backdrop (at backdropPath, may be empty)
// fades in to backdropAlpha. Adds both to the screen's clip player, and a ScreenSlide.
void AddSlideClips(engine::Scene& scene, engine::Animation& screen, const char* slideIn,
                   const char* slideOut, const char* cardPath, engine::Vec2 from,
                   const char* backdropPath, float backdropAlpha);

}  // namespace scene::ui
