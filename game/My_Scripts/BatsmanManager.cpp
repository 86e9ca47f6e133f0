/*
 * Turns one-finger touches into at most one accepted swipe per opened swipe window. Each frame,
 * while input is allowed, the touch is followed from its first point to its last; on release, a
 * long enough move becomes an angle and a side. That side's method then has the swipe graded,
 * adjusts the bowler's power factor and closes the window through giveInputOnce. Nothing swings
 * here: the swipe is only registered, and the ball's arrival at the batting trigger starts the
 * shot.
 */
#include "game/My_Scripts/BatsmanManager.h"

#include <cmath>
#include <cstdlib>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/SFXManager.h"

namespace game {

BatsmanManager* BatsmanManager::instance = nullptr;
BowlingManager* BatsmanManager::bowler = nullptr;

namespace {
// Share of the screen, in percent, a finger must cross to make a swipe rather than a tap.
constexpr int kSwipeSharePercent = 15;
}  // namespace

// The strings are animator state names, so a spelling changed here must change in the animator
// too. Some shots, such as "OnDrive", belong to more than one side.
BatsmanManager::BatsmanManager()
    : playerRightSideHittingAnims{"OnDrive_02",   "LateCut",     "CoverDrive_02", "Defence",
                                  "SquereCut_01", "UpperCut_01", "OnDrive",       "OffDrive"},
      playerLeftSideHittingAnims{"CoverDrive_01",
                                 "FlickShot_01",
                                 "LegGlance",
                                 "HelicaptorShot_01",
                                 "Pull",
                                 "Sweep",
                                 "Hook",
                                 "StraightDrive_03",
                                 "DefenceFront_01",
                                 "StraightDrive_01"},
      playerFowardSideHittingAnims{"OnDrive", "OffDrive", "StraightDrive_03", "DefenceFront_01",
                                   "StraightDrive_01"},
      playerReverseSideHittingAnims{"ReverseSweep"} {}

BatsmanManager::~BatsmanManager() {
    // Clears the statics only if they still belong to this object, so a successor that has already
    // registered keeps its own.
    if (instance == this) {
        instance = nullptr;
        bowler = nullptr;
    }
}

void BatsmanManager::OnRegister() {
    instance = this;
}

void BatsmanManager::OnWire() {
    batsmanAnimator = gameObject().GetComponent<Animator>();
    // Other services are fetched here, not in OnRegister, because their instance pointers are set
    // during registration.
    bowler = BowlingManager::instance;
    sfxManager = SFXManager::instance;
    // Whole pixels, truncated, as the thresholds have always been measured.
    dragXDistance = static_cast<float>(input().screenWidth() * kSwipeSharePercent / 100);
    // A 1080-pixel height gives 1080 * 15 / 100 = 162 pixels.
    dragYDistance = static_cast<float>(input().screenHeight() * kSwipeSharePercent / 100);
    if (directionShower)
        directionShowerAnim = directionShower->gameObject->GetComponent<Animation>();
}

void BatsmanManager::OnFrame() {
    if (playerCanGiveInput) GiveBattingInput();
}

void BatsmanManager::GiveBattingInput() {
    const BallCollision* ball = bowler ? bowler->ballProps : nullptr;
    // Past this gate even a swipe already under way is dropped, since its release is never read.
    if (ball && ball->pointOfNoReturnReached) return;
    if (!giveInputOnce) return;
    // A second finger spoils the swipe: no phase is read while two touch.
    if (input().touchCount() != 1) return;

    const Touch touch = input().GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began:
            fp = Vec3(touch.position, 0);
            lp = fp;
            break;
        case TouchPhase::Moved: {
            lp = Vec3(touch.position, 0);
            const Camera* camera = Camera::Main(scene());
            if (touchTrail && camera) {
                const Vec3 world = camera->ScreenToWorldPoint(Vec3(lp.x, lp.y, 1.0f));
                // The step grows with frame time: a frame of 0.005 s moves the trail half of the
                // remaining way.
                touchTrail->SetPosition(Lerp(touchTrail->position(), Vec3(world.x, world.y, 0),
                                             time().deltaTime * 100.0f));
            }
            break;
        }
        case TouchPhase::Ended:
            EndOfTouch(touch.position);
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Canceled:
            break;
    }
}

void BatsmanManager::EndOfTouch(const Vec2& position) {
    lp = Vec3(position, 0);
    // Either axis alone is enough, and the diagonal length is not measured. With thresholds of 288
    // and 162 pixels, a move of 200 by 170 is a swipe, while 200 by 150 is a tap.
    const bool swipe =
        std::fabs(lp.x - fp.x) > dragXDistance || std::fabs(lp.y - fp.y) > dragYDistance;
    // A tap leaves the window open, so the player can still swipe at this ball.
    if (!swipe) {
        Log::Info("Tap");
        return;
    }
    // A move of 300 right and 300 up gives 45 degrees. The ball reads this angle at bat contact to
    // choose its yaw.
    swipeAngle = std::atan2(lp.y - fp.y, lp.x - fp.x) * 180.0f / 3.1415927f;
    if (directionShower) directionShower->SetEulerAngles(Vec3(0, -swipeAngle, 0));
    ShowDirectionIndicator(true);
    // A swipe towards the screen's right edge plays "Left". An exactly vertical one has equal x
    // values and falls to "Right".
    if (lp.x > fp.x)
        GiveBattingInputLeft();
    else
        GiveBattingInputRight();
}

void BatsmanManager::GiveBattingInputLeft() {
    if (!giveInputOnce) return;
    isPlayerInputAvail = true;
    playerChoseToHitThisSide = "Left";
    if (bowler) bowler->DistanceBtwBallAndCursorObj();
    BattingTiming();
    if (bowler) {
        // A swipe with the delivery's side is judged twice, so its grade counts double.
        if (bowler->bowledForThisSide == "Left")
            BattingTiming();
        else if (bowler->bowledForThisSide == "Right")
            bowler->powerFactor /= 1.5f;
    }
    CloseSwipeWindow();
}

void BatsmanManager::GiveBattingInputRight() {
    if (!giveInputOnce) return;
    isPlayerInputAvail = true;
    if (bowler) bowler->DistanceBtwBallAndCursorObj();
    playerChoseToHitThisSide = "Right";
    BattingTiming();
    // A swipe against the delivery's side loses a third of its power: 3 becomes 2.
    if (bowler && bowler->bowledForThisSide == "Left") bowler->powerFactor /= 1.5f;
    CloseSwipeWindow();
}

void BatsmanManager::CloseSwipeWindow() {
    StartSequence("HideBatTiming", HideBatTiming());
    // The tutorial froze the game at its swipe prompt; the swipe lets it go on.
    if (bowler && bowler->tutorialMode) {
        if (bowler->canvasTutorial) bowler->canvasTutorial->SetActive(false);
        time().timeScale = 1;
    }
    // Both side methods and the touch reading test this flag, so later touches do nothing until it
    // is set again.
    giveInputOnce = false;
}

void BatsmanManager::ShowDirectionIndicator(bool canShow) {
    if (!canShow) {
        if (directionShower) directionShower->gameObject->SetActive(false);
        return;
    }
    if (directionShower) directionShower->gameObject->SetActive(true);
    if (directionShowerAnim) directionShowerAnim->Play();
    // The camera closes in on the bat so the player sees the shot the swipe asked for.
    if (bowler && bowler->cam) {
        if (batCollider) bowler->cam->transform().LookAt(batCollider->transform().position());
        // A "Left" or "Right" hit later narrows this to 25.
        bowler->targetFOV = 30;
    }
}

}  // namespace game
