// The shot: how a bat contact sends the match ball away.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"

namespace game {

namespace {

// Yaw of a "Left" shot: 90 for a flat swipe, turning towards 45 for upward swipes and past 90
// towards 180 for downward ones.
float LeftYaw(float angle) {
    if (angle >= 0) return Clamp(std::fabs(angle - 90), 45, 90);
    return std::fabs(angle) + 90;
}

// Yaw of a "Right" shot: 270 for a flat swipe (180), towards 315 for upward swipes and down
// towards 180 for downward ones.
float RightYaw(float angle) {
    if (angle >= 0) return Clamp(180 - angle + 270, 270, 315);
    return std::fabs(angle) + 90;
}

}  // namespace

void BallCollision::ApplyForceAccordingToBatting() {
    if (!batsman || !bowlingManager) return;
    const std::string side = batsman->batsManHittedOn;
    if (side.empty()) return;
    MakeVelocityAndAngleZero();

    const float angle = batsman->swipeAngle;
    if (side == "Left" || side == "Right") {
        bowlingManager->targetFOV = 25;
        const bool left = side == "Left";
        const int roll = left ? random().Range(10, 40) : random().Range(280, 320);
        const float yaw = left ? LeftYaw(angle) : RightYaw(angle);
        transform().SetEulerAngles(Vec3(0, yaw, static_cast<float>(roll)));

        const int lift = GetYPowerBasedOnPowerFactor();
        const int drive = random().Range(10, 20);
        const int strength = random().Range(30, 65);
        const float contain = random().Range(overContainMin, overContainMax);
        const float scale = static_cast<float>(strength) * bowlingManager->powerFactor * contain;
        // Along the ball's turned axes: the drive along its yaw, the lift along its rolled up.
        if (thisRigidBody)
            thisRigidBody->AddRelativeForce(
                Vec3(0, static_cast<float>(lift), static_cast<float>(drive)) * scale,
                engine::ForceMode::Force);
    } else if (side == "Forward") {
        transform().SetEulerAngles(Vec3(0, static_cast<float>(random().Range(170, 190)), 0));
        const int x = random().Range(-5, 5);
        const int up = random().Range(10, 25);
        // From -10 down to -19: the first bound is included, the second excluded.
        const int back = -10 - random().Range(0, 10);
        const int strength = random().Range(30, 65);
        if (thisRigidBody)
            thisRigidBody->AddForce(
                Vec3(static_cast<float>(x), static_cast<float>(up), static_cast<float>(back)) *
                    static_cast<float>(strength),
                engine::ForceMode::Force);
    }
    // Any other side leaves the ball stopped where the bat met it.
}

int BallCollision::GetYPowerBasedOnPowerFactor() {
    const int r = random().Range(0, 9);
    const float power = bowlingManager ? bowlingManager->powerFactor : 0;
    if (power == 1.0f) return random().Range(2, 5);
    if (power == 2.0f) return random().Range(5, 7);
    if (r < 7) return random().Range(5, 7);
    return random().Range(4, 8);
}

}  // namespace game
