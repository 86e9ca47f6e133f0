// The batsman's side of a shot: what the timing grade does at the swipe, and the swing when the
// ball reaches the batting trigger.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"

namespace game {

namespace {
// How far up the pitch from the aim cursor a late swipe sends the batting trigger.
constexpr float kLateTriggerSetBack = 25.0f;

void Activate(GameObject* badge) {
    if (badge) badge->SetActive(true);
}
void Deactivate(GameObject* badge) {
    if (badge) badge->SetActive(false);
}
}  // namespace

void BatsmanManager::BattingTiming() {
    if (!bowler) return;
    const std::string& grade = bowler->ballTimeState;
    if (grade == "Earlier") {
        Activate(batTimingEarly);
        bowler->powerFactor *= 0.5f;
    } else if (grade == "Late") {
        Activate(batTimingLate);
        PlayAnyOnePlayerLeftSideHittingAnim();
        if (batAnimationTriggerCollider && bowler->cursorObj) {
            const Vec3 cursor = bowler->cursorObj->position();
            batAnimationTriggerCollider->SetPosition(
                Vec3(cursor.x, cursor.y, cursor.z - kLateTriggerSetBack));
        }
    } else if (grade == "Perfect") {
        // Only a strong delivery earns the badge; a gentle one timed well is just played.
        if (bowler->powerFactor > 2) Activate(batTimingPerfect);
    }
}

Sequence BatsmanManager::HideBatTiming() {
    co_await Wait(1.5);
    Deactivate(batTimingEarly);
    Deactivate(batTimingLate);
    Deactivate(batTimingPerfect);
    Deactivate(batWrongSide);
}

void BatsmanManager::PlayBatAnimWRToPitchAndBounce() {
    if (playerChoseToHitThisSide == "Right") SwingForSide("Right", playerRightSideHittingAnims, 2);
    if (playerChoseToHitThisSide == "Left") SwingForSide("Left", playerLeftSideHittingAnims, 3);
    isPlayerInputAvail = false;
}

void BatsmanManager::SwingForSide(const char* side, const std::vector<std::string>& table,
                                  int bound) {
    // Solid until the ball first touches it; the ball's contact turns it back into a trigger.
    if (batCollider) batCollider->isTrigger = false;
    const std::string bowledFor = bowler ? bowler->bowledForThisSide : std::string();
    if (bowledFor == side) {
        PlayShot(currentBatmanAnim);
        // The last entries of each side's table are the straight shots.
        const int index = bowler ? bowler->randomBowlingIndex : 0;
        const int fromEnd = static_cast<int>(table.size()) - 1 - index;
        batsManHittedOn = fromEnd < bound ? "Forward" : side;
    } else {
        PlayShot(currentBatmanAlternateAnim);
        batsManHittedOn = side;
    }
}

void BatsmanManager::PlayShot(const std::string& stateName) {
    if (batsmanAnimator) batsmanAnimator->Play(stateName);
}

void BatsmanManager::CheckForPlayerBattingInput() {
    if (!isPlayerInputAvail) return;
    PlayBatAnimWRToPitchAndBounce();
    playerCanGiveInput = false;
}

void BatsmanManager::PlayAnyOnePlayerLeftSideHittingAnim() {
    if (playerLeftSideHittingAnims.empty()) return;
    PlayShot(currentBatmanAnim);
    Log::Info("WTF");
    batsManHittedOn = "Left";
}

void BatsmanManager::PlayAnyOnePlayerRightSideHittingAnim() {
    if (playerRightSideHittingAnims.empty()) return;
    Log::Info("WTF");
    PlayShot(currentBatmanAnim);
    batsManHittedOn = "Right";
}

void BatsmanManager::PlayAnyOnePlayerForwardHittingAnim() {
    if (playerFowardSideHittingAnims.empty()) return;
    // The top of the draw is excluded, so the last forward shot never comes up here.
    const int last = static_cast<int>(playerFowardSideHittingAnims.size()) - 1;
    PlayShot(playerFowardSideHittingAnims[static_cast<size_t>(random().Range(0, last))]);
    batsManHittedOn = "Forward";
}

void BatsmanManager::PlayAnyOnePlayerReverseHittingAnim() {
    if (playerReverseSideHittingAnims.empty()) return;
    const int last = static_cast<int>(playerReverseSideHittingAnims.size()) - 1;
    PlayShot(playerReverseSideHittingAnims[static_cast<size_t>(random().Range(0, last))]);
    batsManHittedOn = "Reverse";
}

void BatsmanManager::PlayCoverShot() {
    PlayShot("CoverDrive_01");
}

void BatsmanManager::GetLeftAndRightBattingAnimClipNames() {}

}  // namespace game
