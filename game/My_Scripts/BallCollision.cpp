/*
 * Follows a delivery by counting what the ball touches. ResetBallProps zeroes the counters;
 * OnContact and OnTriggerEnter then use them to tell a first touch from later ones and an unplayed
 * ball from a hit one. Until the bat touches it, the ball is steered at ballBounceBackPos, from
 * its bounce and again at the gate. The first bat contact applies the shot, sends a fielder and
 * starts the delayed run decision.
 */
#include "game/My_Scripts/BallCollision.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/SFXManager.h"
#include "game/My_Scripts/UIManager.h"

namespace game {

void BallCollision::OnWire() {
    thisRigidBody = gameObject().GetComponent<engine::Rigidbody>();
    thisParticle = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    batsman = BatsmanManager::instance;
    bowlingManager = BowlingManager::instance;
    overManager = OverManager::instance;
    uiManager = UIManager::instance;
    sfxManager = SFXManager::instance;
    challengeCreator = ChallengeCreator::instance;
    isBallPlayed = false;
}

void BallCollision::OnFrame() {
    if (runs_RefPt)
        distFromMidGroundToBall = glm::distance(transform().position(), runs_RefPt->position());
}

void BallCollision::OnContact(const Collision& collision) {
    if (!collision.gameObject) return;
    const GameObject& other = *collision.gameObject;
    // Goes out on each non-bat contact after the hit, not just the first, so a listener can get
    // several per ball.
    if (noOfTimesBallCollidedWithBat > 0 && !other.CompareTag("bat"))
        scene().events.Emit("shot", transform().position());
    if (other.CompareTag("bat")) {
        OnBatContact();
    } else if (other.CompareTag("Pitch")) {
        OnPitchContact(collision);
    } else if (other.CompareTag("stump")) {
        // The old count is tested, so contact 1 starts the dismissal and later ones, such as a
        // second stump, are only counted.
        if (noOfTimesBallContactedWithStump++ == 0) StartSequence("OutSequence", OutSequence());
    } else if (other.CompareTag("OutOfStadium")) {
        // Every touch of the wall takes half the pace off, so the ball dies near the rope.
        if (batsman) batsman->ballWentToBoundaryLine = true;
        if (thisRigidBody) {
            thisRigidBody->SetVelocity(thisRigidBody->velocity() * 0.5f);
            thisRigidBody->SetAngularVelocity(thisRigidBody->angularVelocity() * 0.5f);
        }
    }
}

void BallCollision::OnBatContact() {
    // Only the first touch is the shot; the ball may scrape the bat again on its way out.
    if (noOfTimesBallCollidedWithBat++ != 0) return;
    scene().events.Emit("hit");
    if (sfxManager) sfxManager->PlayRandomHitSounds();
    ApplyForceAccordingToBatting();
    if (bowlingManager) {
        if (bowlingManager->cursorObj) bowlingManager->cursorObj->gameObject->SetActive(false);
        bowlingManager->canFollowBall = true;
    }
    ActivateBallTrail();
    if (batsman && batsman->batCollider) batsman->batCollider->isTrigger = true;
    // A decision still waiting from an earlier ball would score this one too soon, so the four
    // seconds start afresh.
    StopSequence("GetRuns");
    StartSequence("GetRuns", GetRuns());
    FindFielderAndMakeThemPersueBall();
    StartSequence("FocusInAndOut", FocusInAndOut());
}

// In the usual course the delivery's bounce makes the count 1 and steers the ball; the first
// landing after the shot makes it 2 and sends a fielder; from 3 on nothing happens here.
void BallCollision::OnPitchContact(const Collision& collision) {
    if (noOfTimesItBounced++ == 0 && sfxManager) sfxManager->PlayRandomBounceSounds();
    // A hit ball landing for the first time after the shot draws another fielder.
    if (noOfTimesItBounced == 2 && noOfTimesBallCollidedWithBat > 0)
        FindFielderAndMakeThemPersueBall();
    // Only the delivery's own bounce of a ball still short of the gate is steered.
    if (noOfTimesItBounced == 1 && noOfTimesBallCollidedWithBat == 0 && !pointOfNoReturnReached) {
        const Vec3 origin =
            collision.contactCount() > 0 ? collision.GetContact(0).point : transform().position();
        SteerToBounceBackPos(origin);
    }
}

void BallCollision::OnTriggerEnter(Collider& other) {
    const GameObject& volume = other.gameObject();
    if (volume.CompareTag("playBattingTrigger")) {
        // One chance per ball: the flag stays down until ResetBallProps, so entering the volume
        // again starts no second swing.
        if (checkForPlayerInputOnce) {
            if (sfxManager) sfxManager->PlayBatSwingSound();
            // The batsman swings only if a swipe was registered for this ball.
            if (batsman) batsman->CheckForPlayerBattingInput();
            checkForPlayerInputOnce = false;
        }
        isBallPlayed = true;
    } else if (volume.CompareTag("PointOfNoReturn")) {
        // From here on a pitch bounce no longer redirects the ball, so the course GoToStump sets
        // is not replaced by OnPitchContact.
        pointOfNoReturnReached = true;
        if (bowlingManager) bowlingManager->MakeBallGoNearStump();
        GoToStump();
    } else if (volume.CompareTag("TutorialTrigger")) {
        if (!bowlingManager || !bowlingManager->tutorialMode || noOfTimesBallCollidedWithBat > 0)
            return;
        // The game stands still with the prompt up until the player swipes.
        if (batsman) batsman->giveInputOnce = true;
        bowlingManager->ShowSwipeUIRightTutorial();
        time().timeScale = 0;
    }
}

void BallCollision::MakeVelocityAndAngleZero() {
    if (thisRigidBody) {
        thisRigidBody->SetVelocity(Vec3(0));
        thisRigidBody->SetAngularVelocity(Vec3(0));
    }
    // Quat takes w first, so this is the identity. It matters because the shot's force and the
    // fielder sweep both use the ball's own axes.
    transform().SetRotation(Quat(1, 0, 0, 0));
}

void BallCollision::GoToStump() {
    if (noOfTimesBallCollidedWithBat != 0) return;
    Log::Info("GoingToStump");
    SteerToBounceBackPos(transform().position());
}

void BallCollision::SteerToBounceBackPos(const Vec3& origin) {
    if (!bowlingManager) return;
    if (thisRigidBody)
        thisRigidBody->SetVelocity(
            bowlingManager->CalculateVelocity(bowlingManager->ballBounceBackPos, origin, 1));
    if (bowlingManager->targetNearStump) transform().LookAt(*bowlingManager->targetNearStump);
}

void BallCollision::ActivateBallTrail() {
    if (!thisParticle) return;
    if (bowlingManager) {
        // Whole steps pick the colour: power 3.7 floors to 3, the fourth entry. Testing k as a
        // float keeps a negative value from being cast to size_t; a value outside the list leaves
        // the colour as it was.
        const float k = std::floor(bowlingManager->powerFactor);
        if (k >= 0 && k < static_cast<float>(ballTrailColors.size()))
            thisParticle->startColor = ballTrailColors[static_cast<size_t>(k)];
    }
    thisParticle->Stop();
    thisParticle->Play();
}

void BallCollision::DeActivateBallTrail() {
    if (thisParticle) thisParticle->Stop();
}

// Has to run before the next ball is in play: a left-over bat count would make OnBatContact ignore
// the shot, and left-over bounces would turn a six into a four in GetRuns. pointOfNoReturnReached
// is not cleared here.
void BallCollision::ResetBallProps() {
    ResetAllFielderChase();
    runLayersHitCount = 0;
    noOfTimesBallCollidedWithBat = 0;
    noOfTimesItBounced = 0;
    noOfTimesBallContactedWithStump = 0;
    if (batsman) batsman->batsManHittedOn = "";
    if (bowlingManager) bowlingManager->catchedAndOut = false;
    if (batsman && batsman->batCollider) batsman->batCollider->isTrigger = true;
    checkForPlayerInputOnce = true;
}

Sequence BallCollision::FocusInAndOut() {
    // A smaller field of view is a closer zoom: a draw of 12 pulls in, and the later 30 widens the
    // view again.
    if (bowlingManager) bowlingManager->targetFOV = random().Range(10.0f, 30.0f);
    // Real time, so the zoom comes back out even if the game is paused meanwhile.
    co_await WaitRealtime(0.5);
    if (bowlingManager) bowlingManager->targetFOV = 30;
}

}  // namespace game
