// The delivery chooser: the gate, the side, the routine that sets the delivery up, the keeper
// and the aim.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/FieldingPositionsManager.h"

namespace game {

namespace {

// The gate is armed when the draw from 0 to 8 exceeds this: harder challenges arm it more.
int GateThreshold(const std::string& category) {
    // The test is a strict greater-than on nine equally likely values, so 7 lets only the draw 8
    // arm the gate, 1 chance in 9.
    if (category == "EASY") return 7;
    // The draws 6, 7 and 8 pass, 3 chances in 9.
    if (category == "MEDIUM") return 5;
    // The draws 4 to 8 pass, 5 chances in 9.
    if (category == "HARD") return 3;
    // An empty or unknown category lands here and arms the gate on 7 or 8, 2 chances in 9. That is
    // what a delivery gets when there is no challenge to read.
    return 6;
}

// Tutorial deliveries: the leg glance of the Left list and the square cut of the Right list.
constexpr int kTutorialLeftEntry = 3;
// Both entries are positions in the lists built by BuildDeliveryLists, so reordering or inserting
// deliveries there changes what the tutorial bowls.
constexpr int kTutorialRightEntry = 4;
constexpr int kTutorialDeliveries = 4;

// Marks a routine's power as the strong random one.
constexpr float kStrong = 0;

}  // namespace

// Clearing first makes a second call harmless: without it each delivery would be listed twice and
// the indexes past the first copy would lose their meaning. Each entry captures this manager by
// pointer, so the lists must not outlive it.
void BowlingManager::BuildDeliveryLists() {
    leftBowlingFunctions.clear();
    rightBowlingFunctions.clear();
    forwardBowlingFunctions.clear();
    // The order is part of the game: the tutorial and the batting read list indexes.
    leftBowlingFunctions.push_back([this] { BowlForCoverDrive_01(); });
    leftBowlingFunctions.push_back([this] { BowlForFlickShot(); });
    leftBowlingFunctions.push_back([this] { BowlForHook(); });
    leftBowlingFunctions.push_back([this] { BowlForLegGlance(); });
    leftBowlingFunctions.push_back([this] { BowlForHelicaptorShot(); });
    leftBowlingFunctions.push_back([this] { BowlForPull(); });
    leftBowlingFunctions.push_back([this] { BowlForSweep(); });
    rightBowlingFunctions.push_back([this] { BowlForOnDrive_02(); });
    rightBowlingFunctions.push_back([this] { BowlForLateCut(); });
    rightBowlingFunctions.push_back([this] { BowlForCoverDrive_02(); });
    rightBowlingFunctions.push_back([this] { BowlForDefence(); });
    rightBowlingFunctions.push_back([this] { BowlForSquareCut_01(); });
    // The forward entries go through BowlForward, which sets less than Bowl does.
    forwardBowlingFunctions.push_back([this] { BowlForOnDrive(); });
    forwardBowlingFunctions.push_back([this] { BowlForOffDrive(); });
    forwardBowlingFunctions.push_back([this] { BowlForStraightDrive_03(); });
    forwardBowlingFunctions.push_back([this] { BowlForDefenceFront_01(); });
    forwardBowlingFunctions.push_back([this] { BowlForStraightDrive_01(); });
}

// Sets up one delivery from start to finish: gate, side, list entry, then the chosen routine,
// which fills in the state that the keeper and the aim read afterwards.
void BowlingManager::ChooseBowlingType() {
    if (batsman) batsman->ShowDirectionIndicator(false);
    if (ballProps) ballProps->ResetAllFielderChase();

    const int gateDraw = random().Range(0, 9);
    // Cleared on every call so that a missing challenge list or an index out of range gives the
    // default threshold instead of the category of an earlier delivery.
    currentTargetCategory.clear();
    if (ChallengeCreator* challenges = ChallengeCreator::instance) {
        const int index = challenges->currentChallengeIndex;
        if (index >= 0 && index < static_cast<int>(challenges->targetCategory.size()))
            currentTargetCategory = challenges->targetCategory[static_cast<size_t>(index)];
    }
    if (pointOfNoReturn)
        pointOfNoReturn->SetActive(gateDraw > GateThreshold(currentTargetCategory));

    ResetLastInput();
    // Drawn in the tutorial too, where it goes unused, so the number of draws before the branch is
    // the same in both modes.
    const int sideDraw = random().Range(0, 9);
    std::string side;
    // The count is tested before it is raised, so counts 0 to 3 give four tutorial deliveries and
    // the fifth call takes the other branch.
    if (tutorialMode && tutorialBallCount < kTutorialDeliveries) {
        if (batsman) batsman->giveInputOnce = false;
        tutorialBallCount += 1;
        if (batsman) batsman->playerCanGiveInput = true;
        // The count has already been raised here, so the four deliveries run Left, Right, Left,
        // Right.
        side = tutorialBallCount % 2 == 1 ? "Left" : "Right";
    } else {
        // The first ordinary delivery ends the tutorial for good.
        prefs().SetInt("Tutorial", 1);
        if (fieldingManager) fieldingManager->HideAllFielders(false);
        if (tutorialMarker) tutorialMarker->SetActive(false);
        // Must be cleared before the entry is picked below, because that choice tests tutorialMode
        // again; left set, this delivery would still get the fixed tutorial entry.
        tutorialMode = false;
        if (batsman) batsman->playerCanGiveInput = true;
        // Draws 0 to 4 go Right and 5 to 8 go Left, so Right is slightly more likely, 5 in 9
        // against 4 in 9.
        side = sideDraw <= 4 ? "Right" : "Left";
    }

    const bool left = side == "Left";
    const auto& list = left ? leftBowlingFunctions : rightBowlingFunctions;
    // Tutorial deliveries take a fixed entry for their side; otherwise the list size is the
    // exclusive upper bound, so every entry of that side can come up.
    int entry;
    if (tutorialMode)
        entry = left ? kTutorialLeftEntry : kTutorialRightEntry;
    else
        entry = random().Range(0, static_cast<int>(list.size()));
    randomBowlingIndex = entry;
    // The bounds check covers an empty list, which has no valid entry: no routine runs then, and
    // the window, power and animation stay as they were.
    if (entry >= 0 && entry < static_cast<int>(list.size())) list[static_cast<size_t>(entry)]();
    bowledForThisSide = side;

    // Both calls must follow the routine: the keeper lines up with targetNearStump, which the
    // routine has just moved, and the aim draws inside the cursor window it has just set.
    WicketKeeperPositioner();
    AutoAim();
}

// Draws of 7 and 8, 2 chances in 9, give a random power between 4 and 6; the rest give exactly 4,
// so a strong delivery never falls below 4.
float BowlingManager::GetHighestRandomPowerFactor() {
    if (random().Range(0, 9) >= 7) return random().Range(4.0f, 6.0f);
    return 4;
}

// Only x is copied from the stump target, so the keeper shifts sideways and keeps his height and
// his distance from the stumps.
void BowlingManager::WicketKeeperPositioner() {
    if (keeperAnimator) keeperAnimator->Play("Keeper_Sit_Stand 0");
    if (wicketKeeper && targetNearStump) {
        Vec3 p = wicketKeeper->position();
        p.x = targetNearStump->position().x;
        wicketKeeper->SetPosition(p);
    }
}

// Picks a random point in the current cursor window at a fixed height of -1.4 and starts the
// sequence that bowls. While canBowl is false nothing is drawn and a sequence already started is
// left alone.
void BowlingManager::AutoAim() {
    if (!canBowl) return;
    const float x = random().Range(cursorObjXPosMin, cursorObjXPosMax);
    const float z = random().Range(cursorObjZPosMin, cursorObjZPosMax);
    // A hand's breadth above the pitch, so the cursor never sinks into it.
    cursorObjNewPos = Vec3(x, -1.5f, z) + Vec3(0, 1, 0) * 0.1f;
    // Stopping first keeps one pending launch at a time; a second aim replaces the first instead
    // of bowling twice.
    StopSequence("CalculateVelocityAndBowlWithDelay");
    StartSequence("CalculateVelocityAndBowlWithDelay", CalculateVelocityAndBowlWithDelay());
}

// Puts the stump target back at its normal place after a delivery moved it, and takes that place
// as the bounce-back point. With no batsman there is no swipe to respect, so it goes ahead.
void BowlingManager::MakeBallGoNearStump() {
    // A ball the player has already swiped at is left on its way.
    if (batsman && !batsman->playerChoseToHitThisSide.empty()) return;
    GoToShotCamPos();
    if (targetNearStump && targetNearStump_NormalPos)
        targetNearStump->SetPosition(targetNearStump_NormalPos->position());
    // Read after the move above, otherwise the ball would head for the spot chosen for the shot.
    // If there is no normal position, the target's present place is used.
    if (targetNearStump) ballBounceBackPos = targetNearStump->position();
}

// The member pointers let a delivery name its Transform fields as plain data; they are looked up
// on the live objects at bowling time. The two moves are independent, so one missing Transform
// skips only its own move. The member pointers themselves are not checked and must not be null.
void BowlingManager::PlaceTriggerAndTarget(Transform* BatsmanManager::*trigger,
                                           Transform* BowlingManager::*target) {
    if (batsman && batsman->batAnimationTriggerCollider && batsman->*trigger)
        batsman->batAnimationTriggerCollider->SetPosition((batsman->*trigger)->position());
    if (targetNearStump && this->*target) targetNearStump->SetPosition((this->*target)->position());
}

// Common path of the Left and Right routines: it turns one Delivery record into scene positions,
// aim window, power, field and animation names. It does not launch the ball; AutoAim does that
// from the window stored here.
void BowlingManager::Bowl(const Delivery& d) {
    if (d.log) Log::Info(d.log);
    PlaceTriggerAndTarget(d.trigger, d.target);
    cursorObjXPosMin = d.xMin;
    cursorObjXPosMax = d.xMax;
    cursorObjZPosMin = d.zMin;
    cursorObjZPosMax = d.zMax;
    // kStrong is 0, so any power not above zero means a random one: Pull keeps its 2, while Hook
    // gets 4 or a draw up to 6.
    powerFactor = d.power > kStrong ? d.power : GetHighestRandomPowerFactor();
    // The integer upper bound is exclusive, so 0 or 1 is added: LateCut, with quadrant 2, sets the
    // field for 2 or 3.
    const int quadrant = d.twoQuadrants ? d.quadrant + random().Range(0, 2) : d.quadrant;
    if (fieldingManager) fieldingManager->AssignFieldingPositions(quadrant);
    if (batsman) {
        batsman->currentBatmanAnim = d.anim;
        if (d.alternateAnim) batsman->currentBatmanAlternateAnim = d.alternateAnim;
    }
}

// Shares one aim window among the forward deliveries. Power, field and animation names are not
// touched, so they keep the values set before the call.
void BowlingManager::BowlForward(Transform* BatsmanManager::*trigger,
                                 Transform* BowlingManager::*target) {
    PlaceTriggerAndTarget(trigger, target);
    cursorObjXPosMin = -1;
    cursorObjXPosMax = -0.5f;
    cursorObjZPosMin = 2.25f;
    cursorObjZPosMax = 2.75f;
}

using BM = BowlingManager;
using Bat = BatsmanManager;

void BM::BowlForCoverDrive_01() {
    Bowl({.log = "Left : Bowling for CoverDrive",
          .trigger = &Bat::batAnimationTrigger_LeftPos_CoverShot01,
          .target = &BM::targetNearStump_Left_CoverDrive_01,
          .xMin = 0.6f,
          .xMax = 0.9f,
          .zMin = -2.15f,
          .zMax = -3.3f,
          .power = 2,
          .quadrant = 1,
          .twoQuadrants = false,
          .anim = "CoverDrive_01",
          .alternateAnim = "CoverDrive_01"});
}

void BM::BowlForFlickShot() {
    Bowl({.log = "Left : Bowling for Flick Shot",
          .trigger = &Bat::batAnimationTrigger_LeftPos_FlickShot,
          .target = &BM::targetNearStump_Left_FlickShot,
          .xMin = 0.7f,
          .xMax = 0.8f,
          .zMin = -4.15f,
          .zMax = -4,
          .power = kStrong,
          .quadrant = 0,
          .twoQuadrants = false,
          .anim = "FlickShot_01",
          .alternateAnim = "FlickShot_01"});
}

// Equal bounds pin the aim to x 1.2 and z -1.95, so only power and quadrant, 0 or 1, vary.
void BM::BowlForHook() {
    Bowl({.log = "Left : Bowling for Hook",
          .trigger = &Bat::batAnimationTrigger_LeftPos_Hook,
          .target = &BM::targetNearStump_Left_Hook,
          .xMin = 1.2f,
          .xMax = 1.2f,
          .zMin = -1.95f,
          .zMax = -1.95f,
          .power = kStrong,
          .quadrant = 0,
          .twoQuadrants = true,
          .anim = "Hook",
          .alternateAnim = "StraightDrive_03"});
}

// Also the tutorial's Left delivery, so a change here alters its first and third balls.
void BM::BowlForLegGlance() {
    Bowl({.log = "Left : Bowling for leg Glance",
          .trigger = &Bat::batAnimationTrigger_LeftPos_LegGlance,
          .target = &BM::targetNearStump_Left_LegGlance,
          .xMin = 0.7f,
          .xMax = 1.2f,
          .zMin = -0.35f,
          .zMax = -0.3f,
          .power = 2,
          .quadrant = 0,
          .twoQuadrants = false,
          .anim = "LegGlance",
          .alternateAnim = "LegGlance"});
}

void BM::BowlForHelicaptorShot() {
    Bowl({.log = "Left : Bowling for Helicoptor Shot",
          .trigger = &Bat::batAnimationTrigger_LeftPos_Helicaptor,
          .target = &BM::targetNearStump_Left_HelicoptorShot,
          .xMin = 0.7f,
          .xMax = 1.2f,
          .zMin = 0.15f,
          .zMax = 0.3f,
          .power = kStrong,
          .quadrant = 1,
          .twoQuadrants = false,
          .anim = "HelicaptorShot_01",
          .alternateAnim = "HelicaptorShot_01"});
}

void BM::BowlForPull() {
    Bowl({.log = "Left : Bowling for pull",
          .trigger = &Bat::batAnimationTrigger_LeftPos_Pull,
          .target = &BM::targetNearStump_Left_Pull_Pos,
          .xMin = 1,
          .xMax = 1,
          .zMin = -2,
          .zMax = -2,
          .power = 2,
          .quadrant = 0,
          .twoQuadrants = true,
          .anim = "Pull",
          .alternateAnim = "Pull"});
}

void BM::BowlForSweep() {
    Bowl({.log = "Left : Bowling for Sweep",
          .trigger = &Bat::batAnimationTrigger_LeftPos_Sweep,
          .target = &BM::targetNearStump_Left_Sweep,
          .xMin = 1,
          .xMax = 1,
          .zMin = -2.35f,
          .zMax = -2.7f,
          .power = 3,
          .quadrant = 4,
          .twoQuadrants = false,
          .anim = "Sweep",
          .alternateAnim = "Sweep"});
}

void BM::BowlForOnDrive_02() {
    Bowl({.log = "Right : Bowling for OnDrive",
          .trigger = &Bat::batAnimationTrigger_RightPos_OnDrive_02,
          .target = &BM::targetNearStump_Right_OnDrive_02_pos,
          .xMin = -1.5f,
          .xMax = -1,
          .zMin = -1.2f,
          .zMax = 0.35f,
          .power = 1,
          .quadrant = 3,
          .twoQuadrants = false,
          .anim = "OnDrive_02",
          .alternateAnim = "Pull"});
}

void BM::BowlForLateCut() {
    Bowl({.log = "Right : Bowling for LateCut",
          .trigger = &Bat::batAnimationTrigger_RightPos_LateCut,
          .target = &BM::targetNearStump_Right_LateCut_pos,
          .xMin = -1.5f,
          .xMax = -0.5f,
          .zMin = 1.2f,
          .zMax = 1.95f,
          .power = kStrong,
          .quadrant = 2,
          .twoQuadrants = true,
          .anim = "LateCut",
          .alternateAnim = "Pull"});
}

// The z range, -3.55 to 0.3, is the longest of these deliveries, so the pitching length varies
// most here.
void BM::BowlForCoverDrive_02() {
    Bowl({.log = "Right : Bowling for Cover Drive",
          .trigger = &Bat::batAnimationTrigger_RightPos_CoverDrive_02,
          .target = &BM::targetNearStump_Right_CoverDrive_02_Pos,
          .xMin = -1.5f,
          .xMax = -0.5f,
          .zMin = -3.55f,
          .zMax = 0.3f,
          .power = 3,
          .quadrant = 2,
          .twoQuadrants = false,
          .anim = "CoverDrive_02",
          .alternateAnim = "CoverDrive_02"});
}

void BM::BowlForDefence() {
    Bowl({.log = "Right : Bowling for Defence",
          .trigger = &Bat::batAnimationTrigger_RightPos_Defence,
          .target = &BM::targetNearStump_Right_Defence,
          .xMin = -1,
          .xMax = -0.5f,
          .zMin = -5.55f,
          .zMax = -3.3f,
          .power = 1.6f,
          .quadrant = 3,
          .twoQuadrants = false,
          .anim = "Defence",
          .alternateAnim = "Sweep"});
}

// Also the tutorial's Right delivery, its second and fourth balls. The aim is pinned to one point
// and the quadrant is fixed, which leaves the power as the only random part.
void BM::BowlForSquareCut_01() {
    Bowl({.log = "Right : Bowling for Square Cut",
          .trigger = &Bat::batAnimationTrigger_RightPos_SquareCut_01,
          .target = &BM::targetNearStump_Right_SquereCut_01,
          .xMin = -1.5f,
          .xMax = -1.5f,
          .zMin = -5.55f,
          .zMax = -5.55f,
          .power = kStrong,
          .quadrant = 3,
          .twoQuadrants = false,
          .anim = "SquereCut_01",
          .alternateAnim = "SquereCut_01"});
}

// With a null alternate, Bowl leaves currentBatmanAlternateAnim as the previous delivery set it.
void BM::BowlForUpperCut_01() {
    Bowl({.log = "Right : Bowling for UpperCut",
          .trigger = &Bat::batAnimationTrigger_RightPos_UpperCut_01,
          .target = &BM::targetNearStump_Right_UpperCut_01,
          .xMin = -1,
          .xMax = -0.5f,
          .zMin = -4.25f,
          .zMax = -3.75f,
          .power = 1,
          .quadrant = 2,
          .twoQuadrants = true,
          .anim = "SquereCut_01",
          .alternateAnim = nullptr});
}

// This and the routines below differ only in their trigger and target; a change to the window in
// BowlForward reaches all of them.
void BM::BowlForOnDrive() {
    BowlForward(&Bat::batAnimationTrigger_ForwardPos_OnDrive, &BM::targetNearStump_Forward_OnDrive);
}

void BM::BowlForOffDrive() {
    BowlForward(&Bat::batAnimationTrigger_ForwardPos_OffDrive,
                &BM::targetNearStump_Forward_OffDrive);
}

void BM::BowlForStraightDrive_03() {
    BowlForward(&Bat::batAnimationTrigger_ForwardPos_StraightDrive_03,
                &BM::targetNearStump_Forward_StraightDrive_03);
}

void BM::BowlForDefenceFront_01() {
    BowlForward(&Bat::batAnimationTrigger_ForwardPos_DefenceFront_01,
                &BM::targetNearStump_Forward_DefenceFront_01);
}

void BM::BowlForStraightDrive_01() {
    BowlForward(&Bat::batAnimationTrigger_ForwardPos_StraightDrive_01,
                &BM::targetNearStump_Forward_StraightDrive_01);
}

}  // namespace game
