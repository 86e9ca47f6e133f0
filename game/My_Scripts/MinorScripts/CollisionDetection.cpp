/*
 * Stages the fielding of a hit by how many run layers the ball has left so far. The count lives on
 * the ball's BallCollision, so the layers share it and none needs to know its own place. Exits one
 * to three call for a fielder, and the fourth calls the chases off.
 */
#include "game/My_Scripts/MinorScripts/CollisionDetection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/SFXManager.h"

namespace game {

void CollisionDetection::OnTriggerExit(Collider& other) {
    GameObject& leaving = other.gameObject();
    if (!leaving.CompareTag("Ball")) return;
    BallCollision* ball = leaving.GetComponent<BallCollision>();
    if (!ball) return;

    // Raised before the switch, so the first exit lands in case 1. Which layer was crossed plays
    // no part.
    ball->runLayersHitCount += 1;
    switch (ball->runLayersHitCount) {
        case 1:
            ball->FindFielderAndMakeThemPersueBall();
            if (ball->batsman) ball->batsman->ShowDirectionIndicator(false);
            break;
        case 2:
            ball->FindFielderAndMakeThemPersueBall();
            break;
        case 3:
            ball->FindFielderAndMakeThemPersueBall();
            if (ball->sfxManager) ball->sfxManager->PlayRandomappaluseSounds();
            // The camera cuts beside the ball on the side it was played to.
            if (ball->bowlingManager) {
                if (ball->batsman && ball->batsman->batsManHittedOn == "Left")
                    ball->bowlingManager->GoToOneOfcam3rdositionsLeft();
                else
                    ball->bowlingManager->GoToOneOfcam3rdositionsRight();
            }
            break;
        case 4:
            // At the boundary nobody needs to run any more.
            ball->ResetAllFielderChase();
            // Reports where the ball was as it left the fourth layer.
            leaving.scene().events.Emit("shot", leaving.transform.position());
            break;
        // A fifth or later exit only raises the count.
        default:
            break;
    }
}

}  // namespace game
