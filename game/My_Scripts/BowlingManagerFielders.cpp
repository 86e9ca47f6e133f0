// The stumps, the keeper's side step and the fielders' idle and celebration animations.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/My_Scripts/BowlingManager.h"

namespace game {

namespace {

// Puts the stumps back between balls and drives the animations of the fielders and keeper.
// GetStumpsInitPos must run before the first ResetStumps, which returns the stumps to the
// positions it recorded. Fielders share one animator integer, "RandomCelebrations": 0 goes with
// idling and 1 to 7 choose a celebration.
constexpr int kCelebrations = 7;

void StandUp(Rigidbody* stump, const Vec3& position) {
    if (!stump) return;
    stump->transform().SetPosition(position);
    stump->transform().SetEulerAngles(Vec3(0, 0, 0));
}

// The integer goes back to 0 before "Idle" plays, so a celebration number left from the last
// wicket does not linger in the animator.
void Idle(Animator* fielder) {
    fielder->SetInteger("RandomCelebrations", 0);
    fielder->Play("Idle");
}

}  // namespace

void BowlingManager::GetStumpsInitPos() {
    if (middleStump) middleStumpInitPos = middleStump->transform().position();
    if (leftStump) leftStumpInitPos = leftStump->transform().position();
    if (rightStump) rightStumpInitPos = rightStump->transform().position();
}

void BowlingManager::ResetStumps() {
    for (Rigidbody* stump : {middleStump, leftStump, rightStump})
        if (stump) stump->Sleep();
    // Upright at rotation zero, whatever rotation the scene built them with.
    StandUp(middleStump, middleStumpInitPos);
    StandUp(leftStump, leftStumpInitPos);
    StandUp(rightStump, rightStumpInitPos);
}

void BowlingManager::PlayAllFieldersAsIdleAnim() {
    // Null excludes nobody, because empty entries are skipped anyway.
    PlayAllFieldersAsIdleAnimExceptThis(nullptr);
}

void BowlingManager::PlayAllFieldersAsIdleAnimExceptThis(Animator* animToAvoid) {
    for (Animator* fielder : fieldingAnimators)
        if (fielder && fielder != animToAvoid) Idle(fielder);
}

void BowlingManager::PlayAllFielderCelebrations() {
    PlayAllFielderCelebrationsExceptThis(nullptr);
}

void BowlingManager::PlayAllFielderCelebrationsExceptThis(Animator* thisFielderAnim) {
    for (Animator* fielder : fieldingAnimators)
        if (fielder && fielder != thisFielderAnim)
            fielder->SetInteger("RandomCelebrations", random().Range(1, kCelebrations + 1));
}

// Steps the keeper to the side ChooseBowlingType recorded; before the first delivery the side
// matches neither word and he stays put.
void BowlingManager::WicketKeeperAnimBasedBowled() {
    if (!keeperAnimator) return;
    if (bowledForThisSide == "Left")
        keeperAnimator->Play("Move_Left1Step");
    else if (bowledForThisSide == "Right")
        keeperAnimator->Play("Move_Right1Step");
}

}  // namespace game
