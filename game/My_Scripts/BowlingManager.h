#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/GameNamespace.h"

namespace engine {
class Animation;
class Animator;
class Camera;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class BallCollision;
class BatsmanManager;
class FieldingPositionsManager;
class OverManager;
class SFXManager;

// A delivery routine: sets one delivery up (batting trigger, target point, pitching rectangle,
// power, fielders, the batsman's two shots). The lists hold them bound to the service.
using LeftBowlingTypesFunctions = std::function<void()>;
using RightBowlingTypesFunctions = std::function<void()>;
using ForwardBowlingTypesFunctions = std::function<void()>;

// Runs the ball-by-ball cycle of an innings as a chain of timed sequences on this service, so
// that stopping all of them halts the cycle (OverManager does that when the match is decided).
// It chooses and aims every delivery, launches the ball, grades the swipe's timing, drives the
// match camera, resets the pitch between balls and animates the keeper, fielders and stumps.
//
// One match ball serves the whole game: between deliveries it is hidden at the release point.
class BowlingManager : public Component {
  public:
    BowlingManager();
    ~BowlingManager() override;

    // --- Match cycle ---
    // The scene service; set in the registration phase.
    static BowlingManager* instance;
    // A fielder holds the ball; fielders stop chasing while it is set. Cleared at release.
    bool ballCaught = false;
    // The release point: every ball is launched from here and the hidden ball waits here.
    Transform* bowlStartingPt = nullptr;
    // The match ball's body.
    Rigidbody* ballBody = nullptr;
    // A delivery is chosen only while set.
    bool playerCanBowl = true;
    // An innings is in play: from the match start until the result or the return to the menu.
    bool isMatchStarted = false;
    // The ball last released; none until the first release of the launch.
    Transform* latestBall = nullptr;
    // The camera chases the ball while set.
    bool canFollowBall = false;
    // Aiming is refused while clear: clear during the 6 seconds of play after a release.
    bool canBowl = true;
    // Services; fetched in the wiring phase.
    BatsmanManager* batsman = nullptr;
    // A fielder's catch was given out; the run decision then gives nothing.
    bool catchedAndOut = false;
    OverManager* overManager = nullptr;
    // The match ball's contact logic; fetched in the wiring phase.
    BallCollision* ballProps = nullptr;
    FieldingPositionsManager* fieldingManager = nullptr;
    SFXManager* sfxManager = nullptr;
    // The tutorial of a fresh install is running.
    bool tutorialMode = false;
    // The tutorial's prompt layer, its two swipe pictures and the marker on the field.
    GameObject* canvasTutorial = nullptr;
    GameObject* rightSwipeUI_Tutorial = nullptr;
    GameObject* leftSwipeUI_Tutorial = nullptr;
    GameObject* tutorialMarker = nullptr;
    // Tutorial deliveries chosen so far, 0 to 4.
    int tutorialBallCount = 0;
    // The figure that walks off after a wicket (state "Exit_01").
    Animator* exitPlayer = nullptr;
    // The visible body of the batsman at the crease; hidden while the exit figure walks.
    GameObject* batsmanRender = nullptr;
    GameObject* bowlerGameObj = nullptr;

    // --- Delivery types and aiming ---
    // The aim cursor: the marker on the pitch where the ball will bounce.
    Transform* cursorObj = nullptr;
    // The target point of the current delivery (the object named "TargetNearStump").
    Transform* targetNearStump = nullptr;
    // The target point that sends the ball into the stumps.
    Transform* targetNearStump_NormalPos = nullptr;
    Transform* targetNearStump_Left_Pull_Pos = nullptr;
    Transform* targetNearStump_Right_OnDrive_02_pos = nullptr;
    Transform* targetNearStump_Right_LateCut_pos = nullptr;
    Transform* targetNearStump_Right_CoverDrive_02_Pos = nullptr;
    Transform* targetNearStump_Right_Defence = nullptr;
    Transform* targetNearStump_Right_SquereCut_01 = nullptr;
    Transform* targetNearStump_Right_UpperCut_01 = nullptr;
    Transform* targetNearStump_Forward_OnDrive = nullptr;
    Transform* targetNearStump_Forward_OffDrive = nullptr;
    Transform* targetNearStump_Forward_StraightDrive_03 = nullptr;
    Transform* targetNearStump_Forward_DefenceFront_01 = nullptr;
    Transform* targetNearStump_Forward_StraightDrive_01 = nullptr;
    // The pitching rectangle of the current delivery; a minimum may exceed its maximum.
    float cursorObjXPosMin = 0;
    float cursorObjXPosMax = 0;
    float cursorObjZPosMin = 0;
    float cursorObjZPosMax = 0;
    // The delivery routines in their fixed order; the tutorial and the batting read indexes.
    std::vector<LeftBowlingTypesFunctions> leftBowlingFunctions;
    std::vector<RightBowlingTypesFunctions> rightBowlingFunctions;
    // Built but never drawn from.
    std::vector<ForwardBowlingTypesFunctions> forwardBowlingFunctions;
    // "Left" or "Right" once the delivery is chosen; "" while it is being chosen.
    std::string bowledForThisSide;
    // Index of the chosen routine within its side's list.
    int randomBowlingIndex = 0;
    // Strength of the shot for this delivery.
    float powerFactor = 0;
    // The point-of-no-return gate, armed (active) or not per delivery.
    GameObject* pointOfNoReturn = nullptr;
    Transform* wicketKeeper = nullptr;
    Animator* keeperAnimator = nullptr;
    // Where the aim cursor is gliding to.
    Vec3 cursorObjNewPos{0, 0, 0};
    // Difficulty word of the current challenge, copied at every delivery choice.
    std::string currentTargetCategory;
    Transform* targetNearStump_Left_CoverDrive_01 = nullptr;
    Transform* targetNearStump_Left_FlickShot = nullptr;
    Transform* targetNearStump_Left_Hook = nullptr;
    Transform* targetNearStump_Left_LegGlance = nullptr;
    Transform* targetNearStump_Left_HelicoptorShot = nullptr;
    Transform* targetNearStump_Left_Sweep = nullptr;

    // --- Ball launch and timing ---
    // Where the ball goes after it pitches.
    Vec3 ballBounceBackPos{0, 0, 0};
    // The match camera (the scene's main camera); its clip player plays the camera clips.
    Camera* cam = nullptr;
    // The ball's distance to the aim cursor at the last grading, at most 25.
    float ballDistance = 0;
    // The last timing grade: "Earlier", "Perfect" or "Late"; "" until the first grade.
    std::string ballTimeState;

    // --- Match camera ---
    // What the camera looks at, and where it stands, after a pitch reset.
    Transform* camNormalFocusingPt = nullptr;
    Transform* bowlingCam_StartingPosition = nullptr;
    // Cut positions for a delivery bowled for each side; never empty in the scene.
    std::vector<Transform*> bowlingCam_ShotPositions_Left;
    std::vector<Transform*> bowlingCam_shotPositions_Right;
    // The field of view the camera eases toward, and how fast (per second).
    float targetFOV = 60;
    float focusSpeed = 10;

    // --- Stumps and fielders ---
    Rigidbody* middleStump = nullptr;
    Rigidbody* leftStump = nullptr;
    Rigidbody* rightStump = nullptr;
    // The stumps' positions at scene start.
    Vec3 leftStumpInitPos{0, 0, 0};
    Vec3 middleStumpInitPos{0, 0, 0};
    Vec3 rightStumpInitPos{0, 0, 0};
    // One per fielder.
    std::vector<Animator*> fieldingAnimators;

    void OnRegister() override;
    void OnWire() override;
    // Glides the aim cursor and runs the camera.
    void OnFrame() override;

    // --- Match cycle ---
    // Starts an innings: the opening wait, then the first delivery.
    void StartTheMatch();
    // Puts the camera in the bowling pose and has the next delivery chosen.
    void BowlNow();
    // After a wicket: the walk-off, a pitch reset, and the next delivery 13 seconds later.
    void StartBowlingAgain();
    // After the wicket panel: a pitch reset and a fresh delivery 4 seconds later, uncounted.
    void BowlAfterRewardVideo();
    // Puts everything back for a delivery bowled again (camera, ball, fielders, stumps).
    void ResetParamsForNextBall();
    // Clears the last delivery's swipe and side before the next is chosen.
    void ResetLastInput();
    // The exit figure walks while the batsman at the crease is hidden, and the other way.
    void ShowEntryExitPlayer(bool canShow);
    void PlayerEntryExitAnimHandler();
    // Takes the match ball out of play, parked hidden at the release point.
    void HideBall();
    void ShowBall();
    void ShowBowler(bool canShow);
    // The swipe prompt of the current tutorial delivery.
    void ShowSwipeUIRightTutorial();

    Sequence BowlAfterDelay();
    Sequence FollowBallForSomeTime();
    Sequence BowlNowWithDelay();
    Sequence BowlAfterBatsmanOutAndInAnim();
    Sequence ResetParamsAndBowlWithDelay();

    // --- Delivery types and aiming ---
    // Arms or disarms the gate, picks a side and a routine, lines the keeper up and aims.
    void ChooseBowlingType();
    // The power of the strong shots: 4, or now and then a random 4 to 6.
    float GetHighestRandomPowerFactor();
    void WicketKeeperPositioner();
    // Sends the aim cursor to a random point of the pitching rectangle and starts the run-up.
    void AutoAim();
    // The gate: an unplayed ball is sent at the stumps.
    void MakeBallGoNearStump();

    void BowlForCoverDrive_01();
    void BowlForFlickShot();
    void BowlForHook();
    void BowlForLegGlance();
    void BowlForHelicaptorShot();
    void BowlForPull();
    void BowlForSweep();
    void BowlForOnDrive_02();
    void BowlForLateCut();
    void BowlForCoverDrive_02();
    void BowlForDefence();
    void BowlForSquareCut_01();
    // In no list.
    void BowlForUpperCut_01();
    void BowlForOnDrive();
    void BowlForOffDrive();
    void BowlForStraightDrive_03();
    void BowlForDefenceFront_01();
    void BowlForStraightDrive_01();

    // --- Ball launch and timing ---
    // The velocity that carries a body under gravity alone from origin through target in time
    // seconds.
    Vec3 CalculateVelocity(const Vec3& target, const Vec3& origin, float time) const;
    // The run-up: cursor shown, camera clip after 2 s, input open after 3 s, release at 5.1 s.
    Sequence CalculateVelocityAndBowlWithDelay();
    // Grades the moment of a swipe from the ball's distance to the aim cursor.
    void DistanceBtwBallAndCursorObj();

    // --- Match camera ---
    // Follows the released ball while canFollowBall is set, and eases the field of view.
    void LookAtLastBall();
    // Hides the aim cursor and cuts to a shot position of the delivery's side.
    void GoToShotCamPos();
    // Cut beside the ball with a slow close zoom (both sides do the same).
    void GoToOneOfcam3rdositionsLeft();
    void GoToOneOfcam3rdositionsRight();
    // Now and then, a cut beside the ball with a medium zoom.
    void GoToOneOfcam2ndPositionsLeft();
    Sequence CanFollowWithDelay();

    // --- Stumps and fielders ---
    void GetStumpsInitPos();
    // Stands the stumps up at their start positions, upright at rotation zero.
    void ResetStumps();
    void PlayAllFieldersAsIdleAnim();
    void PlayAllFieldersAsIdleAnimExceptThis(Animator* animToAvoid);
    void PlayAllFielderCelebrations();
    void PlayAllFielderCelebrationsExceptThis(Animator* thisFielderAnim);
    // The keeper steps toward the delivery's side.
    void WicketKeeperAnimBasedBowled();

  private:
    // One delivery routine's settings, as its table row gives them.
    struct Delivery {
        const char* log;
        Transform* BatsmanManager::*trigger;
        Transform* BowlingManager::*target;
        float xMin, xMax, zMin, zMax;
        // 0 or less: the strong random power.
        float power;
        // The quadrant, or the lower of two drawn with equal chance.
        int quadrant;
        bool twoQuadrants;
        const char* anim;
        // nullptr: the alternate shot is left as it was.
        const char* alternateAnim;
    };
    void Bowl(const Delivery& delivery);
    // Every routine's first step: the batting trigger onto its preset point and the target
    // point onto the routine's own.
    void PlaceTriggerAndTarget(Transform* BatsmanManager::*trigger,
                               Transform* BowlingManager::*target);
    void BowlForward(Transform* BatsmanManager::*trigger, Transform* BowlingManager::*target);
    void BuildDeliveryLists();
    // The match ball seen and touchable (in play) or neither.
    void SetBallInPlay(bool inPlay);
    // The match camera's clip player, if it has one.
    Animation* CameraClips() const;
    // The point beside the ball that the camera drifts to, at the camera's own height.
    Vec3 FollowOffset() const;
    // The end of a ball's play, shared by the pitch reset after it and the re-bowl: the camera
    // stops following and goes back to its start anchor, the swipe window shuts, aiming opens
    // again, and an unplayed ball is written down as "0".
    void EndPlay();
    // The cycle's pitch reset shared by the end of play and the re-bowl.
    void PutPitchBack();
};

}  // namespace game
