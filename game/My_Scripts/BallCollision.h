#pragma once
#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BowlingManager;
class SFXManager;

// The match ball's contact logic. Here: the per-over containment of shot strength, which the
// shot physics multiplies into the force of every hit, and the six celebration.
class BallCollision : public Component {
  public:
    // Services; fetched in the wiring phase.
    BowlingManager* bowlingManager = nullptr;
    SFXManager* sfxManager = nullptr;
    // Range from which each shot draws its containment factor; kept across balls, overs and
    // matches until the end of the next over picks a new pair.
    float overContainMin = 1.0f;
    float overContainMax = 1.25f;
    // Confetti bursts of the four and six celebrations; set by the scene.
    engine::ParticleSystem* leftParticle = nullptr;
    engine::ParticleSystem* rightParticle = nullptr;
    engine::ParticleSystem* bottom1Particle = nullptr;
    engine::ParticleSystem* bottom2Particle = nullptr;

    void OnWire() override;

    // Containment presets: strongest, weaker and weakest shots.
    void ContainRunsAtEasy();
    void ContainRunsAtMedium();
    void ContainRunsAtMax();
    // Picks the containment of the next over by the current challenge's difficulty word.
    void ChooseRandomOverStatergy();
    // Starts the six celebration; the win screen plays it too.
    void PlaySixParticle();
    // Six confetti bursts, each with its confetti sound, 0.15 s of game time apart.
    Sequence PlaySixParticlesOneByOne();

  private:
    void Burst(engine::ParticleSystem* particle);
};

}  // namespace game
