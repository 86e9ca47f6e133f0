/*
 * Starts the bowler's animation, or holds it still after a delay.
 */
#include "game/My_Scripts/NPCAnimatorControl.h"

#include "engine/anim/Animator.h"

namespace game {

void NPCAnimatorControl::PlayBowlingAnimation() {
    if (!bowler) return;
    bowler->Play("FastBowling_01");
    bowler->speed = 1;
}

Sequence NPCAnimatorControl::ResetBowlingAnimation() {
    co_await WaitRealtime(5);
    // Checked after the wait, because the pointer is used only then.
    if (!bowler) co_return;
    bowler->Play("FastBowling_01");
    bowler->speed = 0;
}

}  // namespace game
