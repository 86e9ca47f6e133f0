#pragma once
#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace engine {
class Animator;
}

namespace game {

// Drives the bowler figure's bowling animation.
class NPCAnimatorControl : public Component {
  public:
    // The figure's animator; set by the scene.
    engine::Animator* bowler = nullptr;

    // Plays the run-up and delivery from its start, at normal speed.
    void PlayBowlingAnimation();
    // Five seconds of real time later, freezes the figure in its bowling state (a pause does
    // not hold it).
    Sequence ResetBowlingAnimation();
};

}  // namespace game
