#include "game/My_Scripts/MinorScripts/WicketKeeperAnimTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/SFXManager.h"

namespace game {

void WicketKeeperAnimTrigger::OnWire() {
    sfxManager = SFXManager::instance;
}

void WicketKeeperAnimTrigger::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Ball")) return;
    // The take decides nothing about the score: the ball is simply out of play until the
    // pitch reset.
    BowlingManager* bowling = BowlingManager::instance;
    if (bowling) bowling->targetFOV = 60;
    if (sfxManager) sfxManager->PlayRandomCatchSounds();
    if (bowling) bowling->HideBall();
    if (keeperAnimator) keeperAnimator->Play(isTop ? "HighCatch_01" : "Keeper_Catch_Appeal_01");
}

}  // namespace game
