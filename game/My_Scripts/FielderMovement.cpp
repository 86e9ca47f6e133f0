/*
 * Moves a fielder toward the ball each frame while its chase flag is set, and stops once the
 * delivery service reports the ball caught.
 */
#include "game/My_Scripts/FielderMovement.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/My_Scripts/BowlingManager.h"

namespace game {

FielderMovement* FielderMovement::instance = nullptr;

FielderMovement::~FielderMovement() {
    if (instance == this) instance = nullptr;
}

void FielderMovement::OnRegister() {
    instance = this;
}

void FielderMovement::OnWire() {
    thisAnimator = gameObject().GetComponent<Animator>();
    bowlingManager = BowlingManager::instance;
}

void FielderMovement::OnFrame() {
    if (!canChase || !ballToChase) return;
    if (!bowlingManager || bowlingManager->ballCaught) return;
    // The fielder keeps his feet on the ground whatever height the ball flies at.
    const Vec3 ball = ballToChase->position();
    Transform& self = transform();
    const Vec3 goal(ball.x, self.position().y, ball.z);
    // The step scales with frame time: at speed 25 and 0.02 seconds it is 0.5 units. MoveTowards
    // stops at the goal instead of overshooting.
    self.SetPosition(MoveTowards(self.position(), goal, speed * time().deltaTime));
    self.LookAt(goal);
}

void FielderMovement::PlayRunAnim() {
    if (thisAnimator) thisAnimator->Play("Run");
}

}  // namespace game
