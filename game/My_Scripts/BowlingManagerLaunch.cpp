// The run-up and release of the ball, and the grading of the swipe's moment.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/SFXManager.h"
#include "game/My_Scripts/UIManager.h"

namespace game {

namespace {

// Beyond this the ball is simply far away; the grades only care about nearer balls.
constexpr float kMaxBallDistance = 25;

}  // namespace

// Solves for the launch velocity that reaches the target after the given time, which must not be
// 0. From height 2 to a point at height 0 and 20 away, with time 1 and gravity 9.81, it gives 20
// along the ground and -2 + 4.905 = 2.905 upward.
Vec3 BowlingManager::CalculateVelocity(const Vec3& target, const Vec3& origin, float time) const {
    const float dx = target.x - origin.x;
    const float dz = target.z - origin.z;
    const float h = std::sqrt(dx * dx + dz * dz);
    float ux = 0;
    float uz = 0;
    // A target straight above or below has no horizontal direction; leaving both parts 0 avoids
    // dividing by 0.
    if (h > 0.00001f) {
        ux = dx / h;
        uz = dz / h;
    }
    const float s = h / time;
    const PhysicsWorld* world = scene().FindSystem<PhysicsWorld>();
    const float g = std::fabs(world ? world->gravity().y : -9.81f);
    return Vec3(s * ux, (target.y - origin.y) / time + 0.5f * g * time, s * uz);
}

Sequence BowlingManager::CalculateVelocityAndBowlWithDelay() {
    if (UIManager::instance) UIManager::instance->DisableInputUI();
    if (cursorObj) cursorObj->gameObject->SetActive(true);
    co_await Wait(2);
    if (batsman) {
        batsman->fp = Vec3(0, 0, 0);
        batsman->lp = Vec3(0, 0, 0);
    }
    if (Animation* clips = CameraClips()) clips->Play("Cam_BowlingFollowAnim");
    co_await Wait(1);
    // A tutorial delivery opens its input only at the tutorial trigger.
    if (batsman) batsman->giveInputOnce = !tutorialMode;
    co_await Wait(2.1);

    // Tested after the waits, which total 5.1, because the objects are needed just now. Leaving
    // here keeps latestBall and the ball's state unchanged.
    if (!ballBody || !bowlStartingPt || !cursorObj) co_return;
    const Vec3 v = CalculateVelocity(cursorObj->position(), bowlStartingPt->position(), 1);
    // A zero vector cannot be normalized, so the rotation is then left alone.
    if (glm::length(v) > 0) bowlStartingPt->SetRotation(LookRotation(glm::normalize(v)));
    ShowBall();
    if (sfxManager) sfxManager->PlayRandomBowlingSounds();
    ballBody->transform().SetPosition(bowlStartingPt->position());
    if (ballProps) ballProps->MakeVelocityAndAngleZero();
    ballCaught = false;
    if (ballProps) ballProps->ResetBallProps();
    // Set after the ball has been placed and its old motion cleared; clearing later would wipe out
    // the launch.
    ballBody->SetVelocity(v);
    latestBall = &ballBody->transform();
    if (targetNearStump) ballBounceBackPos = targetNearStump->position();
    StartSequence("FollowBallForSomeTime", FollowBallForSomeTime());
}

void BowlingManager::DistanceBtwBallAndCursorObj() {
    if (!latestBall || !cursorObj) return;
    const Vec3 ball = latestBall->position();
    const Vec3 cursor = cursorObj->position();
    // Capped so that a ball 25 or more away compares exactly equal to kMaxBallDistance in the
    // first grade below.
    ballDistance = std::min(glm::distance(ball, cursor), kMaxBallDistance);
    char distance[32];
    std::snprintf(distance, sizeof distance, "%g", static_cast<double>(ballDistance));
    Log::Info(std::string("BallDist = ") + distance);
    // Deliveries travel toward +z: a ball whose z is below the cursor's is still short of it.
    const float bz = ball.z;
    const float cz = cursor.z;
    // A ball 30 short of the cursor is "Earlier", one 12 short is "Perfect" and one 3 beyond it in
    // z is "Late". A ball within 1, or no more than 2 past, keeps the previous grade.
    if (ballDistance == kMaxBallDistance && bz < cz) {
        ballTimeState = "Earlier";
    } else if (ballDistance > 1 && ballDistance <= kMaxBallDistance && bz <= cz) {
        ballTimeState = "Perfect";
    } else if (ballDistance >= 1 && bz > cz + 2) {
        ballTimeState = "Late";
    } else {
        return;
    }
    Log::Info(ballTimeState);
}

}  // namespace game
