#include "game/My_Scripts/BallCollision.h"

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/SFXManager.h"

namespace game {

void BallCollision::OnWire() {
    bowlingManager = BowlingManager::instance;
    sfxManager = SFXManager::instance;
}

void BallCollision::ContainRunsAtEasy() {
    overContainMin = 1.16f;
    overContainMax = 1.35f;
}

void BallCollision::ContainRunsAtMedium() {
    overContainMin = 0.6f;
    overContainMax = 1.0f;
}

void BallCollision::ContainRunsAtMax() {
    overContainMin = 0.3f;
    overContainMax = 0.8f;
}

void BallCollision::ChooseRandomOverStatergy() {
    const int r = random().Range(0, 9);
    const std::string category = bowlingManager ? bowlingManager->currentTargetCategory : "";
    // Each difficulty has its own odds of an open, a medium or a tight over; an unknown word
    // keeps the range as it is.
    if (category == "EASY") {
        if (r <= 6)
            ContainRunsAtEasy();
        else
            ContainRunsAtMedium();
    } else if (category == "MEDIUM") {
        if (r <= 1)
            ContainRunsAtEasy();
        else if (r <= 6)
            ContainRunsAtMedium();
        else
            ContainRunsAtMax();
    } else if (category == "HARD") {
        if (r <= 3)
            ContainRunsAtEasy();
        else if (r <= 6)
            ContainRunsAtMedium();
        else
            ContainRunsAtMax();
    }
}

void BallCollision::PlaySixParticle() {
    StartSequence("PlaySixParticlesOneByOne", PlaySixParticlesOneByOne());
}

Sequence BallCollision::PlaySixParticlesOneByOne() {
    Burst(leftParticle);
    co_await Wait(0.15);
    Burst(rightParticle);
    co_await Wait(0.15);
    Burst(bottom1Particle);
    co_await Wait(0.15);
    Burst(bottom2Particle);
    Burst(leftParticle);
    co_await Wait(0.15);
    Burst(rightParticle);
    co_await Wait(0.15);
}

void BallCollision::Burst(engine::ParticleSystem* particle) {
    if (particle) particle->Play();
    if (sfxManager) sfxManager->PlayConffettiSound();
}

}  // namespace game
