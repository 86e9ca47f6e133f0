/*
 * Drives an innings as a chain of timed sequences that pass control to one another. StartTheMatch
 * waits, then BowlNow poses the camera and has a delivery chosen; once a ball is being followed,
 * FollowBallForSomeTime waits out its play, resets the pitch and hands over to BowlNowWithDelay,
 * which counts the ball and calls BowlNow again. Wickets and re-bowls break into that chain: they
 * stop every sequence and rejoin it through ResetParamsAndBowlWithDelay, which skips the counting.
 * Both routes share EndPlay and PutPitchBack, in that order.
 */
#include "game/My_Scripts/BowlingManager.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/store/PreferenceStore.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/FieldingPositionsManager.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/SFXManager.h"
#include "game/My_Scripts/UIManager.h"
#include "game/My_Scripts/UIManagerWidgets.h"

namespace game {

BowlingManager* BowlingManager::instance = nullptr;

namespace {

using ui_widgets::SetActive;

// Aim cursor glide speed, units per second of game time.
constexpr float kCursorSpeed = 5.3f;

}  // namespace

BowlingManager::BowlingManager() = default;

BowlingManager::~BowlingManager() {
    // Cleared just when it still points here, so destroying an older service cannot blank a newer
    // one's registration.
    if (instance == this) instance = nullptr;
}

void BowlingManager::OnRegister() {
    instance = this;
}

void BowlingManager::OnWire() {
    BuildDeliveryLists();
    if (GameObject* target = scene().FindIncludingInactive("TargetNearStump"))
        targetNearStump = &target->transform;
    cam = Camera::Main(scene());
    targetFOV = 60;
    focusSpeed = 10;
    // Taken at wiring, before a ball can knock the stumps, because ResetStumps returns them to
    // these positions.
    GetStumpsInitPos();

    // The other services publish their instances in the registration phase, so they are read here
    // and not in OnRegister.
    batsman = BatsmanManager::instance;
    overManager = OverManager::instance;
    fieldingManager = FieldingPositionsManager::instance;
    sfxManager = SFXManager::instance;
    // There is one match ball for the whole game, tagged "Ball"; it is never destroyed.
    if (ballBody) ballProps = ballBody->gameObject().GetComponent<BallCollision>();
    // Covers a ballBody that is unset as well as one whose object has no BallCollision.
    if (!ballProps)
        if (GameObject* ball = scene().FindWithTag("Ball"))
            ballProps = ball->GetComponent<BallCollision>();

    // A fresh install plays the tutorial with the field empty; once it has been played
    // through, every launch starts with the fielders out.
    if (prefs().GetInt("Tutorial", 0) != 0) {
        tutorialMode = false;
        if (fieldingManager) fieldingManager->HideAllFielders(false);
        SetActive(tutorialMarker, false);
    } else {
        tutorialMode = true;
        SetActive(tutorialMarker, true);
        if (fieldingManager) fieldingManager->HideAllFielders(true);
    }
}

void BowlingManager::OnFrame() {
    // The step scales with frame time: a 0.02 s frame moves the cursor at most 5.3 * 0.02 = 0.106
    // units, and MoveTowards stops at the target without overshooting.
    if (cursorObj)
        cursorObj->SetPosition(
            MoveTowards(cursorObj->position(), cursorObjNewPos, kCursorSpeed * time().deltaTime));
    LookAtLastBall();
}

void BowlingManager::StartTheMatch() {
    if (UIManager::instance) UIManager::instance->ShowScoreBreakup(false);
    ShowEntryExitPlayer(false);
    playerCanBowl = true;
    isMatchStarted = true;
    canBowl = true;
    // A challenge that starts with wickets down brings in the next two batsmen.
    if (batsman && overManager) {
        // With 3 wickets down the striker becomes index 3 and the partner index 4. BowlNow later
        // uses the striker's index to count balls faced.
        batsman->firstBatmanIndex = overManager->currentWickets;
        batsman->secondBatsmanIndex = overManager->currentWickets + 1;
    }
    StartSequence("BowlAfterDelay", BowlAfterDelay());
}

Sequence BowlingManager::BowlAfterDelay() {
    co_await Wait(2);
    BowlNow();
}

void BowlingManager::BowlNow() {
    // Tested here as well as in BowlNowWithDelay, because the opening ball, wickets and re-bowls
    // arrive without passing through that check.
    if (overManager && overManager->matchIsOver) return;
    Log::Info("Looking");
    // The walk-off may have left "Cam_Entry" running, and a running clip could pull the camera off
    // the pose set next.
    if (Animation* clips = CameraClips()) clips->Stop();
    if (cam) {
        cam->transform().SetEulerAngles(Vec3(25, 0, 0));
        cam->transform().SetPosition(Vec3(1.3f, 4, -13));
    }
    if (overManager) overManager->UpdateOverBallUI();
    if (UIManager::instance) UIManager::instance->ShowScoreBreakup(false);
    if (batsman) {
        batsman->ballWentToBoundaryLine = false;
        if (ChallengeCreator* challenges = ChallengeCreator::instance) {
            auto& faced = challenges->individualPlayerBallsPlayed;
            const int striker = batsman->firstBatmanIndex;
            if (striker >= 0 && striker < static_cast<int>(faced.size()))
                faced[static_cast<size_t>(striker)] += 1;
        }
    }
    if (playerCanBowl) ChooseBowlingType();
}

// An empty chosen side matches neither branch of PlayBatAnimWRToPitchAndBounce, so the last ball's
// swipe cannot pick a shot for the next one.
void BowlingManager::ResetLastInput() {
    if (ballProps) ballProps->pointOfNoReturnReached = false;
    if (batsman) batsman->playerChoseToHitThisSide = "";
    bowledForThisSide = "";
}

void BowlingManager::EndPlay() {
    canFollowBall = false;
    if (batsman) batsman->giveInputOnce = false;
    canBowl = true;
    // A ball that touched neither bat nor stumps still gets its "0" in the over.
    if (ballProps && overManager && ballProps->noOfTimesBallCollidedWithBat == 0 &&
        ballProps->noOfTimesBallContactedWithStump == 0)
        overManager->UpdateRunText("0");
    // Must come before PutPitchBack, whose LookAt works out the camera's rotation from where the
    // camera stands at that moment.
    if (cam && bowlingCam_StartingPosition)
        cam->transform().SetPosition(bowlingCam_StartingPosition->position());
}

void BowlingManager::PutPitchBack() {
    if (cam && camNormalFocusingPt) cam->transform().LookAt(*camNormalFocusingPt);
    // A Left or Right shot narrows targetFOV to 25 in ApplyForceAccordingToBatting; this widens
    // the view again for the next ball.
    targetFOV = 60;
    focusSpeed = 10;
    HideBall();
    PlayAllFieldersAsIdleAnim();
    ResetStumps();
}

Sequence BowlingManager::FollowBallForSomeTime() {
    canBowl = false;
    co_await Wait(6);
    EndPlay();
    PutPitchBack();
    // Drops a next-ball wait that is still pending, so two of them cannot run side by side and
    // count a ball twice.
    StopSequence("BowlNowWithDelay");
    StartSequence("BowlNowWithDelay", BowlNowWithDelay());
}

// Added to the 6 seconds of play, this wait puts the next BowlNow 9 seconds after
// FollowBallForSomeTime began. With no OverManager the chain ends here.
Sequence BowlingManager::BowlNowWithDelay() {
    co_await Wait(3);
    if (overManager && !overManager->matchIsOver) {
        // Counting the ball may decide the match; BowlNow then does nothing.
        overManager->OverWatcher();
        BowlNow();
    }
}

void BowlingManager::ResetParamsForNextBall() {
    if (overManager) overManager->UpdateOverBallUI();
    if (UIManager::instance) UIManager::instance->ShowScoreBreakup(false);
    EndPlay();
    ShowEntryExitPlayer(false);
    PutPitchBack();
}

Sequence BowlingManager::ResetParamsAndBowlWithDelay() {
    // The ball that ended in a wicket was counted already, and a continued ball is not.
    ResetParamsForNextBall();
    co_await Wait(4);
    BowlNow();
}

void BowlingManager::StartBowlingAgain() {
    // Also cancels a pending FollowBallForSomeTime or BowlNowWithDelay, which would otherwise
    // count the ball and bowl again during the walk-off.
    StopAllSequences();
    StartSequence("BowlAfterBatsmanOutAndInAnim", BowlAfterBatsmanOutAndInAnim());
}

Sequence BowlingManager::BowlAfterBatsmanOutAndInAnim() {
    co_await Wait(3);
    PlayerEntryExitAnimHandler();
    co_await Wait(6);
    // Runs while batsmanRender is still hidden by the walk-off; ResetParamsForNextBall shows it
    // again afterwards.
    if (DressingRoom::instance) DressingRoom::instance->ChangeBatsman1DressStreet();
    StartSequence("ResetParamsAndBowlWithDelay", ResetParamsAndBowlWithDelay());
}

void BowlingManager::PlayerEntryExitAnimHandler() {
    ShowEntryExitPlayer(true);
    if (exitPlayer) exitPlayer->Stop();
    if (UIManager::instance) UIManager::instance->ShowScoreBreakup(true);
    if (exitPlayer) exitPlayer->Play("Exit_01");
    if (Animation* clips = CameraClips()) clips->Play("Cam_Entry");
}

void BowlingManager::BowlAfterRewardVideo() {
    // A walk-off chain may still be waiting; stopping it leaves one route to the next ball.
    StopAllSequences();
    StartSequence("ResetParamsAndBowlWithDelay", ResetParamsAndBowlWithDelay());
}

void BowlingManager::ShowEntryExitPlayer(bool canShow) {
    if (exitPlayer) exitPlayer->gameObject().SetActive(canShow);
    SetActive(batsmanRender, !canShow);
}

void BowlingManager::HideBall() {
    if (batsman) {
        batsman->ShowDirectionIndicator(false);
        batsman->giveInputOnce = false;
    }
    // Motion is cleared before the move so that leftover speed does not carry the ball away from
    // the release point.
    if (ballProps) ballProps->MakeVelocityAndAngleZero();
    if (ballBody && bowlStartingPt) ballBody->transform().SetPosition(bowlStartingPt->position());
    canFollowBall = false;
    SetBallInPlay(false);
    if (ballProps && ballProps->thisParticle) ballProps->thisParticle->Stop();
}

void BowlingManager::ShowBall() {
    SetBallInPlay(true);
    if (ballProps) ballProps->ActivateBallTrail();
}

// Switches the mesh and collider but leaves the object active. With the collider off, the parked
// ball touches nothing at the release point.
void BowlingManager::SetBallInPlay(bool inPlay) {
    if (!ballBody) return;
    if (auto* renderer = ballBody->gameObject().GetComponent<MeshRenderer>())
        renderer->enabled = inPlay;
    if (auto* collider = ballBody->gameObject().GetComponent<Collider>())
        collider->enabled = inPlay;
}

Animation* BowlingManager::CameraClips() const {
    return cam ? cam->gameObject().GetComponent<Animation>() : nullptr;
}

void BowlingManager::ShowBowler(bool canShow) {
    SetActive(bowlerGameObj, canShow);
}

void BowlingManager::ShowSwipeUIRightTutorial() {
    SetActive(canvasTutorial, true);
    // Odd counts are the Left deliveries of the tutorial.
    const bool left = tutorialBallCount % 2 == 1;
    // Counts 1 and 3 show the left picture, 2 and 4 the right; a count of 0 would also show the
    // right.
    SetActive(leftSwipeUI_Tutorial, left);
    SetActive(rightSwipeUI_Tutorial, !left);
}

}  // namespace game
