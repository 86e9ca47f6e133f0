#include "game/My_Scripts/MinorScripts/FielderAnimationTrigger.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/FielderMovement.h"
#include "game/My_Scripts/SFXManager.h"
#include "game/My_Scripts/UIManager.h"

namespace game {

namespace {

// The figure this volume belongs to: the volume sits three levels below its root.
Transform* FielderRoot(Transform& volume) {
    Transform* t = &volume;
    for (int level = 0; level < 3 && t; ++level) t = t->parent();
    return t;
}

}  // namespace

void FielderAnimationTrigger::OnWire() {
    sfxManager = SFXManager::instance;
}

void FielderAnimationTrigger::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Ball")) return;
    BowlingManager* bowling = BowlingManager::instance;
    // Two fielders closing on the same ball may both touch it in one physics step; only the
    // first takes it, or one catch would be given out twice.
    if (bowling && bowling->ballCaught) return;

    if (sfxManager) sfxManager->PlayRandomCatchSounds();
    const BatsmanManager* batsman = BatsmanManager::instance;
    const Vec3 batsmanPosition = batsman ? batsman->transform().position() : Vec3(0);
    const float y = transform().position().y;
    const float h = other.transform().position().y;
    if (bowling) bowling->HideBall();

    // High or low, the take is the same but for the figure's move.
    if (fielderAnimator) fielderAnimator->Play(h > kCatchHeight ? "FielderCatch" : "FielderPickup");
    if (bowling) {
        bowling->ballCaught = true;
        bowling->targetFOV = 60;
    }
    if (fielderMovement) fielderMovement->canChase = false;

    if (Transform* fielder = FielderRoot(transform()))
        fielder->LookAt(Vec3(batsmanPosition.x, y, batsmanPosition.z));
    if (bowling) bowling->PlayAllFieldersAsIdleAnimExceptThis(fielderAnimator);

    // One bounce is the delivery's own: the ball has not touched the ground since the hit.
    const BallCollision* ball = other.gameObject().GetComponent<BallCollision>();
    if (!ball && other.attachedRigidbody())
        ball = other.attachedRigidbody()->gameObject().GetComponent<BallCollision>();
    if (ball && ball->noOfTimesItBounced == 1) StartSequence("OutAnimSequence", OutAnimSequence());
}

Sequence FielderAnimationTrigger::OutAnimSequence() {
    BowlingManager* bowling = BowlingManager::instance;
    UIManager* ui = UIManager::instance;
    if (bowling) bowling->PlayAllFielderCelebrationsExceptThis(fielderAnimator);
    if (ui && ui->outAnim) ui->outAnim->Play();
    if (bowling) bowling->catchedAndOut = true;
    if (sfxManager) sfxManager->PlayRandomOhhSounds();
    // The same wait as after a bowled dismissal: the bowled banner's length, not this one's.
    const AnimationClip* banner = ui && ui->bowledOutAnim ? ui->bowledOutAnim->clip : nullptr;
    co_await Wait(banner ? banner->length : 0);
    if (UIManager* now = UIManager::instance) now->StumpOutAndContinue();
}

}  // namespace game
