// The ball's calls into the field: sending a fielder after it, and calling every chase off.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/FielderMovement.h"

namespace game {

void BallCollision::FindFielderAndMakeThemPersueBall() {
    // A wide sphere pushed a short way along the ball's heading: every fielder inside it, or
    // touched on the way, is a candidate; distance does not decide.
    auto& world = scene().System<engine::PhysicsWorld>();
    const auto hits = world.SphereCastAll(transform().position(), 75, transform().forward(), 2.1f,
                                          world.layers.GetMask({"FielderMask"}),
                                          engine::QueryTriggerInteraction::Collide);
    if (hits.empty()) return;
    Transform* picked = GetNearbyFielder(hits);
    if (!picked) return;
    FielderMovement* chaser = picked->gameObject->GetComponentInParent<FielderMovement>();
    if (!chaser) return;
    chaser->canChase = true;
    chaser->PlayRunAnim();
}

Transform* BallCollision::GetNearbyFielder(
    const std::vector<engine::RaycastHit>& obtainedNearbyFielders) {
    const int count = static_cast<int>(obtainedNearbyFielders.size());
    if (count == 0) return nearestFielder;
    nearestFielder = obtainedNearbyFielders.front().transform;
    for (int i = 0; i < count - 1; ++i)
        nearestFielder =
            obtainedNearbyFielders[static_cast<size_t>(random().Range(0, count))].transform;
    return nearestFielder;
}

void BallCollision::ResetAllFielderChase() {
    if (bowlingManager) bowlingManager->PlayAllFieldersAsIdleAnim();
    for (FielderMovement* fielder : fielderMovements)
        if (fielder) fielder->canChase = false;
}

}  // namespace game
