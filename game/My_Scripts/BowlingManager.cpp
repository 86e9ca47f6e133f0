#include "game/My_Scripts/BowlingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/My_Scripts/BallCollision.h"

namespace game {

BowlingManager* BowlingManager::instance = nullptr;

BowlingManager::~BowlingManager() {
    if (instance == this) instance = nullptr;
}

void BowlingManager::OnRegister() {
    instance = this;
}

void BowlingManager::OnWire() {
    // There is one match ball for the whole game, tagged "Ball"; it is never destroyed.
    if (GameObject* ball = scene().FindWithTag("Ball"))
        ballProps = ball->GetComponent<BallCollision>();
}

}  // namespace game
