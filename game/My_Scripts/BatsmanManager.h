#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/GameNamespace.h"

namespace engine {
class Animation;
class Animator;
class Camera;
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BowlingManager;
class SFXManager;

// The batting side. It reads the touch screen while a delivery is live, turns one swipe into
// the side the shot goes ("Left" or "Right"), turns the direction indicator to the swipe and
// has the bowling side grade its timing; when the ball reaches the batting trigger the batsman
// swings and the bat turns solid so the ball can rebound from it. It also keeps who is on
// strike.
class BatsmanManager : public Component {
  public:
    BatsmanManager();
    ~BatsmanManager() override;

    // The scene service; set in the registration phase.
    static BatsmanManager* instance;
    // The side actually played on this ball ("Left", "Right", "Forward", "Reverse"); "" before
    // any swing. The ball's reset clears it.
    std::string batsManHittedOn;
    // Touches are read only while set: from the delivery choice to the swing.
    bool playerCanGiveInput = false;
    // A swipe has been registered for this ball; the swing clears it.
    bool isPlayerInputAvail = false;
    // The batting trigger (tagged "playBattingTrigger"); every delivery moves it onto one of the
    // preset points below, and a late swipe moves it again.
    Transform* batAnimationTriggerCollider = nullptr;
    Transform* batAnimationTrigger_LeftPos_CoverShot01 = nullptr;
    Transform* batAnimationTrigger_LeftPos_FlickShot = nullptr;
    Transform* batAnimationTrigger_LeftPos_Hook = nullptr;
    Transform* batAnimationTrigger_LeftPos_LegGlance = nullptr;
    Transform* batAnimationTrigger_LeftPos_Helicaptor = nullptr;
    Transform* batAnimationTrigger_LeftPos_Pull = nullptr;
    Transform* batAnimationTrigger_LeftPos_Sweep = nullptr;
    Transform* batAnimationTrigger_RightPos_OnDrive_02 = nullptr;
    Transform* batAnimationTrigger_RightPos_LateCut = nullptr;
    Transform* batAnimationTrigger_RightPos_CoverDrive_02 = nullptr;
    Transform* batAnimationTrigger_RightPos_Defence = nullptr;
    Transform* batAnimationTrigger_RightPos_SquareCut_01 = nullptr;
    Transform* batAnimationTrigger_RightPos_UpperCut_01 = nullptr;
    Transform* batAnimationTrigger_ForwardPos_OnDrive = nullptr;
    Transform* batAnimationTrigger_ForwardPos_OffDrive = nullptr;
    Transform* batAnimationTrigger_ForwardPos_StraightDrive_03 = nullptr;
    Transform* batAnimationTrigger_ForwardPos_DefenceFront_01 = nullptr;
    Transform* batAnimationTrigger_ForwardPos_StraightDrive_01 = nullptr;
    // The bat's collider: a trigger the ball passes through, solid only from the swing until
    // the ball first touches it.
    Collider* batCollider = nullptr;
    // The timing badges.
    GameObject* batTimingPerfect = nullptr;
    GameObject* batTimingEarly = nullptr;
    GameObject* batTimingLate = nullptr;
    GameObject* batWrongSide = nullptr;
    // The batsman's shot states by side; built with the service and never changed.
    std::vector<std::string> playerRightSideHittingAnims;
    std::vector<std::string> playerLeftSideHittingAnims;
    std::vector<std::string> playerFowardSideHittingAnims;
    std::vector<std::string> playerReverseSideHittingAnims;
    // The batsman figure's animator, on this service's own object (wiring phase).
    Animator* batsmanAnimator = nullptr;
    // The side the swipe chose, "Left" or "Right"; "" until a swipe this delivery.
    std::string playerChoseToHitThisSide;
    // The swipe window is open; one accepted swipe closes it.
    bool giveInputOnce = false;
    // First and latest touch points of the current swipe, in pixels, z 0.
    Vec3 fp{0, 0, 0};
    Vec3 lp{0, 0, 0};
    // How far a finger must travel, in pixels, to count as a swipe (wiring phase).
    float dragXDistance = 0;
    float dragYDistance = 0;
    SFXManager* sfxManager = nullptr;
    // The trail object that follows the finger during a swipe.
    Transform* touchTrail = nullptr;
    // Kept for the scene; nothing uses it.
    Camera* swipeCam = nullptr;
    // Batting-order positions of the striker and the non-striker; they index the per-batsman
    // lists of ChallengeCreator and the batting team's name list.
    int firstBatmanIndex = 0;
    int secondBatsmanIndex = 1;
    // The arrow that shows the swipe's direction.
    Transform* directionShower = nullptr;
    // The ball has touched the outer wall on this delivery.
    bool ballWentToBoundaryLine = false;
    // The direction indicator's own animation (wiring phase).
    Animation* directionShowerAnim = nullptr;
    // Direction of the last accepted swipe, degrees from -180 to 180; 0 is towards the
    // screen's right edge, 90 straight up.
    float swipeAngle = 0;
    // Shot states set by each delivery: played for a swipe on the delivery's side, and for a
    // swipe on the other side.
    std::string currentBatmanAnim;
    std::string currentBatmanAlternateAnim;
    // The delivery service (BowlingManager's instance), stored in the wiring phase.
    static BowlingManager* bowler;

    void OnRegister() override;
    void OnWire() override;
    // Reads the touch screen while input is allowed.
    void OnFrame() override;

    // --- Swipe input ---
    // Reads the first touch and advances the swipe.
    void GiveBattingInput();
    // Registers a swipe to that side: grade, power, badges.
    void GiveBattingInputLeft();
    void GiveBattingInputRight();
    // Shows (and points the camera at the bat) or hides the direction indicator.
    void ShowDirectionIndicator(bool canShow);

    // --- Shot timing and swing ---
    // The timing grade's effects: a badge, a weaker shot for an early swipe, an early start of
    // the shot for a late one.
    void BattingTiming();
    // Hides the timing badges 1.5 seconds after a swipe.
    Sequence HideBatTiming();
    // The swing: the shot state plays, the bat turns solid and the side played is fixed.
    void PlayBatAnimWRToPitchAndBounce();
    // Swings if a swipe is registered for this ball; the ball runs it on reaching the batting
    // trigger.
    void CheckForPlayerBattingInput();
    void PlayAnyOnePlayerLeftSideHittingAnim();
    void PlayAnyOnePlayerRightSideHittingAnim();
    void PlayAnyOnePlayerForwardHittingAnim();
    void PlayAnyOnePlayerReverseHittingAnim();
    void PlayCoverShot();
    void GetLeftAndRightBattingAnimClipNames();

  private:
    void EndOfTouch(const Vec2& position);
    // What every accepted swipe ends with, whichever side: the badges hidden later, the
    // tutorial's freeze lifted, and no second swipe on this ball.
    void CloseSwipeWindow();
    // The swing for one swipe side, with the table and bound of that side.
    void SwingForSide(const char* side, const std::vector<std::string>& table, int bound);
    void PlayShot(const std::string& stateName);
};

}  // namespace game
