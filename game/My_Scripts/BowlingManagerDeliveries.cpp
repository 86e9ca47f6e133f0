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
    // With draws of 0 to 8, "EASY" arms on 8 alone, "MEDIUM" on 6 to 8 and "HARD" on 4 to 8. An
    // empty or unknown category gets 6 and arms on 7 or 8.
    if (category == "EASY") return 7;
    if (category == "MEDIUM") return 5;
    if (category == "HARD") return 3;
    return 6;
}

// Tutorial deliveries: the leg glance of the Left list and the square cut of the Right list.
constexpr int kTutorialLeftEntry = 3;
constexpr int kTutorialRightEntry = 4;
constexpr int kTutorialDeliveries = 4;

// Marks a routine's power as the strong random one.
constexpr float kStrong = 0;

}  // namespace

// Clearing first lets the lists be rebuilt without doubling their entries. The lambdas capture
// this, so they must not be called after the manager is gone.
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
    forwardBowlingFunctions.push_back([this] { BowlForOnDrive(); });
    forwardBowlingFunctions.push_back([this] { BowlForOffDrive(); });
    forwardBowlingFunctions.push_back([this] { BowlForStraightDrive_03(); });
    forwardBowlingFunctions.push_back([this] { BowlForDefenceFront_01(); });
    forwardBowlingFunctions.push_back([this] { BowlForStraightDrive_01(); });
}

// Sets up one delivery from start to finish: the gate, the side, the list entry, the keeper and
// then the aim. The later steps read fields that the chosen routine writes, so their order
// matters.
void BowlingManager::ChooseBowlingType() {
    if (batsman) batsman->ShowDirectionIndicator(false);
    if (ballProps) ballProps->ResetAllFielderChase();

    const int gateDraw = random().Range(0, 9);
    // Emptied first, so a missing ChallengeCreator or an index outside its list falls back to the
    // default threshold instead of the previous delivery's category.
    currentTargetCategory.clear();
    if (ChallengeCreator* challenges = ChallengeCreator::instance) {
        const int index = challenges->currentChallengeIndex;
        if (index >= 0 && index < static_cast<int>(challenges->targetCategory.size()))
            currentTargetCategory = challenges->targetCategory[static_cast<size_t>(index)];
    }
    if (pointOfNoReturn)
        pointOfNoReturn->SetActive(gateDraw > GateThreshold(currentTargetCategory));

    ResetLastInput();
    // Drawn even for a tutorial delivery, which ignores it, so both paths use up the same number
    // of draws here.
    const int sideDraw = random().Range(0, 9);
    std::string side;
    if (tutorialMode && tutorialBallCount < kTutorialDeliveries) {
        if (batsman) batsman->giveInputOnce = false;
        // Counted before the parity test, so deliveries 1 and 3 go to the left and 2 and 4 to the
        // right. The next call finds the count at 4 and takes the ordinary branch.
        tutorialBallCount += 1;
        if (batsman) batsman->playerCanGiveInput = true;
        side = tutorialBallCount % 2 == 1 ? "Left" : "Right";
    } else {
        // The first ordinary delivery ends the tutorial for good.
        prefs().SetInt("Tutorial", 1);
        if (fieldingManager) fieldingManager->HideAllFielders(false);
        if (tutorialMarker) tutorialMarker->SetActive(false);
        tutorialMode = false;
        if (batsman) batsman->playerCanGiveInput = true;
        // Draws 0 to 4 of 0 to 8 give the right side, so it comes up five times in nine.
        side = sideDraw <= 4 ? "Right" : "Left";
    }

    const bool left = side == "Left";
    const auto& list = left ? leftBowlingFunctions : rightBowlingFunctions;
    int entry;
    // The ordinary branch above has already cleared tutorialMode, so the fixed entries apply just
    // to the tutorial deliveries.
    if (tutorialMode)
        entry = left ? kTutorialLeftEntry : kTutorialRightEntry;
    else
        entry = random().Range(0, static_cast<int>(list.size()));
    randomBowlingIndex = entry;
    // The bounds test covers an empty list and a fixed tutorial entry beyond the end; no routine
    // runs then, and the cursor ranges stay as they were.
    if (entry >= 0 && entry < static_cast<int>(list.size())) list[static_cast<size_t>(entry)]();
    bowledForThisSide = side;

    // Both calls must follow the routine: the keeper lines up with the targetNearStump it has just
    // moved, and AutoAim draws inside the cursor ranges it has just set.
    WicketKeeperPositioner();
    AutoAim();
}

// Draws 7 and 8 of 0 to 8, two in nine, give a power between 4 and 6; the other draws give exactly
// 4.
float BowlingManager::GetHighestRandomPowerFactor() {
    if (random().Range(0, 9) >= 7) return random().Range(4.0f, 6.0f);
    return 4;
}

void BowlingManager::WicketKeeperPositioner() {
    if (keeperAnimator) keeperAnimator->Play("Keeper_Sit_Stand 0");
    if (wicketKeeper && targetNearStump) {
        Vec3 p = wicketKeeper->position();
        // Just x is taken from the target, so the keeper shifts sideways and keeps his height and
        // his distance behind the stumps.
        p.x = targetNearStump->position().x;
        wicketKeeper->SetPosition(p);
    }
}

void BowlingManager::AutoAim() {
    if (!canBowl) return;
    const float x = random().Range(cursorObjXPosMin, cursorObjXPosMax);
    const float z = random().Range(cursorObjZPosMin, cursorObjZPosMax);
    // A hand's breadth above the pitch, so the cursor never sinks into it.
    cursorObjNewPos = Vec3(x, -1.5f, z) + Vec3(0, 1, 0) * 0.1f;
    // A launch still waiting from an earlier aim is stopped first; otherwise both sequences would
    // run on and release the ball twice.
    StopSequence("CalculateVelocityAndBowlWithDelay");
    StartSequence("CalculateVelocityAndBowlWithDelay", CalculateVelocityAndBowlWithDelay());
}

void BowlingManager::MakeBallGoNearStump() {
    // A ball the player has already swiped at is left on its way.
    if (batsman && !batsman->playerChoseToHitThisSide.empty()) return;
    GoToShotCamPos();
    if (targetNearStump && targetNearStump_NormalPos)
        targetNearStump->SetPosition(targetNearStump_NormalPos->position());
    // Read after the target has moved back to its normal place, so the bounce heads there and not
    // to the spot the delivery routine chose.
    if (targetNearStump) ballBounceBackPos = targetNearStump->position();
}

// The arguments are pointers to members, so a delivery can name its marker fields without holding
// an object. The collider and the target are handled separately: if one is missing, the other
// still moves.
void BowlingManager::PlaceTriggerAndTarget(Transform* BatsmanManager::*trigger,
                                           Transform* BowlingManager::*target) {
    if (batsman && batsman->batAnimationTriggerCollider && batsman->*trigger)
        batsman->batAnimationTriggerCollider->SetPosition((batsman->*trigger)->position());
    if (targetNearStump && this->*target) targetNearStump->SetPosition((this->*target)->position());
}

// Turns one row of delivery data into scene state: markers, cursor ranges, power, field and
// batting animations. It launches nothing itself; AutoAim starts that afterwards from the ranges
// stored here.
void BowlingManager::Bowl(const Delivery& d) {
    if (d.log) Log::Info(d.log);
    PlaceTriggerAndTarget(d.trigger, d.target);
    cursorObjXPosMin = d.xMin;
    cursorObjXPosMax = d.xMax;
    cursorObjZPosMin = d.zMin;
    cursorObjZPosMax = d.zMax;
    // A power of kStrong, which is 0, asks for the random strong value. Sweep's 3 is used as it
    // stands, while Hook's kStrong becomes 4 or more.
    powerFactor = d.power > kStrong ? d.power : GetHighestRandomPowerFactor();
    // The draw adds 0 or 1, so a two-quadrant delivery starting at 2, such as LateCut, sets the
    // field for 2 or 3.
    const int quadrant = d.twoQuadrants ? d.quadrant + random().Range(0, 2) : d.quadrant;
    if (fieldingManager) fieldingManager->AssignFieldingPositions(quadrant);
    if (batsman) {
        batsman->currentBatmanAnim = d.anim;
        // A null alternate leaves the one set by an earlier delivery in place.
        if (d.alternateAnim) batsman->currentBatmanAlternateAnim = d.alternateAnim;
    }
}

// Moves the markers and sets one cursor box shared by the forward deliveries. Unlike Bowl, it
// leaves powerFactor, the fielding positions and the batsman's animations as the last delivery set
// them.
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

// The row reads: log text, trigger, target, x range, z range, power, quadrant, whether the next
// quadrant may be drawn too, animation, alternate. Here the power is 2 and the quadrant is fixed
// at 1.
void BM::BowlForCoverDrive_01() {
    Bowl({"Left : Bowling for CoverDrive", &Bat::batAnimationTrigger_LeftPos_CoverShot01,
          &BM::targetNearStump_Left_CoverDrive_01, 0.6f, 0.9f, -2.15f, -3.3f, 2, 1, false,
          "CoverDrive_01", "CoverDrive_01"});
}

void BM::BowlForFlickShot() {
    Bowl({"Left : Bowling for Flick Shot", &Bat::batAnimationTrigger_LeftPos_FlickShot,
          &BM::targetNearStump_Left_FlickShot, 0.7f, 0.8f, -4.15f, -4, kStrong, 0, false,
          "FlickShot_01", "FlickShot_01"});
}

// Equal bounds in x and in z pin the cursor to one point, 1.2 and -1.95, so this delivery varies
// just in power and quadrant, 0 or 1.
void BM::BowlForHook() {
    Bowl({"Left : Bowling for Hook", &Bat::batAnimationTrigger_LeftPos_Hook,
          &BM::targetNearStump_Left_Hook, 1.2f, 1.2f, -1.95f, -1.95f, kStrong, 0, true, "Hook",
          "StraightDrive_03"});
}

// Entry 3 of the left list, the one kTutorialLeftEntry picks, so moving it in BuildDeliveryLists
// changes the tutorial.
void BM::BowlForLegGlance() {
    Bowl({"Left : Bowling for leg Glance", &Bat::batAnimationTrigger_LeftPos_LegGlance,
          &BM::targetNearStump_Left_LegGlance, 0.7f, 1.2f, -0.35f, -0.3f, 2, 0, false, "LegGlance",
          "LegGlance"});
}

void BM::BowlForHelicaptorShot() {
    Bowl({"Left : Bowling for Helicoptor Shot", &Bat::batAnimationTrigger_LeftPos_Helicaptor,
          &BM::targetNearStump_Left_HelicoptorShot, 0.7f, 1.2f, 0.15f, 0.3f, kStrong, 1, false,
          "HelicaptorShot_01", "HelicaptorShot_01"});
}

void BM::BowlForPull() {
    Bowl({"Left : Bowling for pull", &Bat::batAnimationTrigger_LeftPos_Pull,
          &BM::targetNearStump_Left_Pull_Pos, 1, 1, -2, -2, 2, 0, true, "Pull", "Pull"});
}

void BM::BowlForSweep() {
    Bowl({"Left : Bowling for Sweep", &Bat::batAnimationTrigger_LeftPos_Sweep,
          &BM::targetNearStump_Left_Sweep, 1, 1, -2.35f, -2.7f, 3, 4, false, "Sweep", "Sweep"});
}

void BM::BowlForOnDrive_02() {
    Bowl({"Right : Bowling for OnDrive", &Bat::batAnimationTrigger_RightPos_OnDrive_02,
          &BM::targetNearStump_Right_OnDrive_02_pos, -1.5f, -1, -1.2f, 0.35f, 1, 3, false,
          "OnDrive_02", "Pull"});
}

void BM::BowlForLateCut() {
    Bowl({"Right : Bowling for LateCut", &Bat::batAnimationTrigger_RightPos_LateCut,
          &BM::targetNearStump_Right_LateCut_pos, -1.5f, -0.5f, 1.2f, 1.95f, kStrong, 2, true,
          "LateCut", "Pull"});
}

void BM::BowlForCoverDrive_02() {
    Bowl({"Right : Bowling for Cover Drive", &Bat::batAnimationTrigger_RightPos_CoverDrive_02,
          &BM::targetNearStump_Right_CoverDrive_02_Pos, -1.5f, -0.5f, -3.55f, 0.3f, 3, 2, false,
          "CoverDrive_02", "CoverDrive_02"});
}

void BM::BowlForDefence() {
    Bowl({"Right : Bowling for Defence", &Bat::batAnimationTrigger_RightPos_Defence,
          &BM::targetNearStump_Right_Defence, -1, -0.5f, -5.55f, -3.3f, 1.6f, 3, false, "Defence",
          "Sweep"});
}

// Entry 4 of the right list, which kTutorialRightEntry picks. The cursor is pinned at x -1.5 and z
// -5.55, so the tutorial ball is aimed at the same spot on both right-side turns.
void BM::BowlForSquareCut_01() {
    Bowl({"Right : Bowling for Square Cut", &Bat::batAnimationTrigger_RightPos_SquareCut_01,
          &BM::targetNearStump_Right_SquereCut_01, -1.5f, -1.5f, -5.55f, -5.55f, kStrong, 3, false,
          "SquereCut_01", "SquereCut_01"});
}

// Shares the "SquereCut_01" animation with the square cut. Its null alternate keeps whichever one
// was set before.
void BM::BowlForUpperCut_01() {
    Bowl({"Right : Bowling for UpperCut", &Bat::batAnimationTrigger_RightPos_UpperCut_01,
          &BM::targetNearStump_Right_UpperCut_01, -1, -0.5f, -4.25f, -3.75f, 1, 2, true,
          "SquereCut_01", nullptr});
}

// The five forward routines differ just in their markers; BowlForward gives them the same x range
// of -1 to -0.5 and z range of 2.25 to 2.75.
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
