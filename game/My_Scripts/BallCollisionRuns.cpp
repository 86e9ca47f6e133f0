// Runs, boundaries and the bowled dismissal: what the ball's journey after the hit is worth.
#include <cmath>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/FielderMovement.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/SFXManager.h"
#include "game/My_Scripts/ThemeManager.h"
#include "game/My_Scripts/UIManager.h"

namespace game {

Sequence BallCollision::GetRuns() {
    co_await Wait(4);
    if (FielderMovement::instance) FielderMovement::instance->canChase = false;
    if (!overManager) co_return;
    // A catch or a decided match leaves the ball without runs and the score as it is.
    if (overManager->matchIsOver || (bowlingManager && bowlingManager->catchedAndOut)) co_return;

    const Vec3 v = thisRigidBody ? thisRigidBody->velocity() : Vec3(0);
    const float speed = glm::length(v);
    absVelocityX = speed > 0.00001f ? std::fabs(v.x) / speed : 0;
    absVelocityZ = speed > 0.00001f ? std::fabs(v.z) / speed : 0;

    switch (runLayersHitCount) {
        case 0:
            overManager->lastRunInt = 0;
            overManager->UpdateRunText("0");
            break;
        case 1:
            overManager->lastRunInt = 1;
            overManager->currentRuns += OneOrNoneRuns();
            break;
        case 2:
            overManager->lastRunInt = 2;
            overManager->currentRuns += 2;
            overManager->UpdateRunText("2");
            if (challengeCreator) AddToStriker(challengeCreator->individualPlayerRuns, 2);
            PlayBanner(twoAnim);
            break;
        case 3:
            overManager->currentRuns += ThreeOrFourRuns();
            break;
        default:
            // Five or more exits: the ball reached the rope and came back in (off the wall)
            // before leaving again. It still went to the boundary, so it is scored as one;
            // leaving it without runs or a label would count a ball with no outcome.
        case 4:
            // The delivery's own bounce counts, so one bounce means it cleared the rope.
            if (noOfTimesItBounced <= 1) {
                overManager->lastRunInt = 6;
                overManager->currentRuns += 6;
                overManager->UpdateRunText("6");
                PlayBanner(sixAnim);
                if (sfxManager) sfxManager->PlayRandomappaluseSounds();
                StartSequence(PlaySixParticlesOneByOne());
                if (challengeCreator) {
                    AddToStriker(challengeCreator->individualPlayerRuns, 6);
                    AddToStriker(challengeCreator->individualPlayerNoOfSix, 1);
                }
            } else {
                overManager->currentRuns += Four();
            }
            break;
    }
    if (uiManager) uiManager->UpdateScores();
}

int BallCollision::OneOrNoneRuns() {
    const int draw = random().Range(1, 10);
    if (draw < 3) {
        if (overManager) {
            overManager->lastRunInt = 0;
            overManager->UpdateRunText("0");
        }
        return 0;
    }
    PlayBanner(oneAnim);
    if (overManager) {
        overManager->lastRunInt = 1;
        overManager->UpdateRunText("1");
    }
    if (challengeCreator) AddToStriker(challengeCreator->individualPlayerRuns, 1);
    SwapBatmanIndex();
    return 1;
}

int BallCollision::ThreeOrFourRuns() {
    // Still travelling mainly along the ground, it will reach the rope.
    if (absVelocityX > 0.25f || absVelocityZ > 0.25f) return Four();
    PlayBanner(threeAnim);
    if (overManager) {
        overManager->lastRunInt = 3;
        overManager->UpdateRunText("3");
    }
    if (challengeCreator) AddToStriker(challengeCreator->individualPlayerRuns, 3);
    // Cuts off the applause begun at the third layer.
    if (sfxManager && sfxManager->thisAudioSource) sfxManager->thisAudioSource->Stop();
    SwapBatmanIndex();
    return 3;
}

// Everything a four does except adding to the total; the caller adds the 4 returned.
int BallCollision::Four() {
    if (overManager) {
        overManager->lastRunInt = 4;
        overManager->UpdateRunText("4");
    }
    PlayBanner(fourAnim);
    if (sfxManager) sfxManager->PlayRandomappaluseSounds();
    StartSequence(PlayFourParticlesOneByOne());
    if (challengeCreator) {
        AddToStriker(challengeCreator->individualPlayerRuns, 4);
        AddToStriker(challengeCreator->individualPlayerNoOfFour, 1);
    }
    return 4;
}

void BallCollision::SwapBatmanIndex() {
    if (batsman) std::swap(batsman->firstBatmanIndex, batsman->secondBatsmanIndex);
    if (ThemeManager::instance && ThemeManager::instance->isStreetModeSelected &&
        DressingRoom::instance)
        DressingRoom::instance->SwapBatsmenDressStreet();
}

void BallCollision::AddToStriker(std::vector<int>& list, int amount) {
    if (!batsman) return;
    const int striker = batsman->firstBatmanIndex;
    if (striker < 0 || striker >= static_cast<int>(list.size())) return;
    list[static_cast<size_t>(striker)] += amount;
}

void BallCollision::PlayBanner(engine::Animation* banner) {
    if (banner) banner->Play();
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

void BallCollision::PlayFourParticle() {
    StartSequence("PlayFourParticlesOneByOne", PlayFourParticlesOneByOne());
}

void BallCollision::PlaySixParticle() {
    StartSequence("PlaySixParticlesOneByOne", PlaySixParticlesOneByOne());
}

Sequence BallCollision::PlayFourParticlesOneByOne() {
    Burst(bottom1Particle);
    co_await Wait(0.25);
    Burst(bottom2Particle);
    co_await Wait(0.15);
    Burst(leftParticle);
    co_await Wait(0.15);
    Burst(rightParticle);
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

Sequence BallCollision::OutSequence() {
    if (bowlingManager) bowlingManager->PlayAllFielderCelebrations();
    engine::Animation* banner = uiManager ? uiManager->bowledOutAnim : nullptr;
    PlayBanner(banner);
    if (sfxManager) {
        sfxManager->PlayRandomHitSounds();
        sfxManager->PlayRandomOhhSounds();
    }
    if (bowlingManager) bowlingManager->targetFOV = 60;
    co_await Wait(banner && banner->clip ? banner->clip->length : 0.0);
    if (uiManager) uiManager->StumpOutAndContinue();
}

}  // namespace game
