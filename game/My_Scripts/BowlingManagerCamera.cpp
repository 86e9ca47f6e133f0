// The match camera: following the ball, the cuts beside it, and the zoom easing.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/OverManager.h"

namespace game {

// Trails the ball with the match camera and eases the field of view toward a target.
// LookAtLastBall does both a little per call, while the cut methods jump straight to a spot and
// leave targetFOV and focusSpeed for it to work through. FollowOffset reads cam and latestBall
// unchecked, so its callers test both first.
Vec3 BowlingManager::FollowOffset() const {
    const Vec3 ball = latestBall->position();
    return Vec3(ball.x + 10, cam->transform().position().y, ball.z + 5.5f);
}

void BowlingManager::LookAtLastBall() {
    if (!cam) return;
    Transform& camera = cam->transform();
    if (latestBall && canFollowBall) {
        camera.LookAt(*latestBall);
        camera.SetPosition(Lerp(camera.position(), FollowOffset(), time().smoothDeltaTime * 0.2f));
    }
    // The zoom eases even with no ball to follow. At speed 5 and a 0.02 frame, a tenth of the gap
    // closes: 60 toward 30 becomes 57.
    cam->fieldOfView = Lerp(cam->fieldOfView, targetFOV, focusSpeed * time().deltaTime);
}

void BowlingManager::GoToShotCamPos() {
    if (cursorObj) cursorObj->gameObject->SetActive(false);
    canFollowBall = true;
    const auto& positions = bowledForThisSide == "Right" ? bowlingCam_shotPositions_Right
                                                         : bowlingCam_ShotPositions_Left;
    if (!cam || positions.empty()) return;
    const int pick = random().Range(0, static_cast<int>(positions.size()));
    if (Transform* spot = positions[static_cast<size_t>(pick)])
        cam->transform().SetPosition(spot->position());
}

void BowlingManager::GoToOneOfcam3rdositionsLeft() {
    if (cam && latestBall) cam->transform().SetPosition(FollowOffset());
    targetFOV = 20;
    focusSpeed = 2;
}

void BowlingManager::GoToOneOfcam3rdositionsRight() {
    GoToOneOfcam3rdositionsLeft();
}

void BowlingManager::GoToOneOfcam2ndPositionsLeft() {
    if (overManager && overManager->matchIsOver) return;
    // Draws 0 to 2 of 0 to 8 keep the current shot, so a third of the calls make no cut.
    if (random().Range(0, 9) < 3) return;
    if (cam && latestBall) cam->transform().SetPosition(FollowOffset());
    focusSpeed = 5;
    Log::Info("Coming");
    targetFOV = 30;
}

Sequence BowlingManager::CanFollowWithDelay() {
    co_await Wait(1);
    canFollowBall = true;
}

}  // namespace game
