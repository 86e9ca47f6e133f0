#pragma once
// The delivery cycle's scene around GameFixture's services: the ball as a real body on a
// ground, the release point and aim cursor, every target and trigger point, the gate, a
// keeper, the exit figure, three fielders, the match camera with its clips, the stumps (well
// off the ball's line) and the tutorial prompt. The cycle runs in it frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/My_Scripts/FieldingPositionsManager.h"
#include "game/My_Scripts/Stump.h"

namespace game::test {

class DeliveryFixture : public GameFixture {
  public:
    static constexpr int kFielders = 3;
    // Frames of the cycle's waits at 60 frames a second.
    static constexpr int kOpeningFrames = 120;
    // 306 frames are 5.1 seconds at 60 frames a second.
    static constexpr int kRunUpFrames = 306;
    // 846 frames are 14.1 seconds, counted from the start of one in-play sequence to the start of
    // the next.
    static constexpr int kReleaseToReleaseFrames = 846;
    // A wicket lengthens the cycle by 240 frames, or 4 seconds: 1086 against 846.
    static constexpr int kWicketToReleaseFrames = 1086;

    // With tutorialDone the store already says the tutorial was played, so deliveries are
    // ordinary from the first; a given store is used as it is.
    explicit DeliveryFixture(std::uint32_t seed = 1, engine::PreferenceStore* store = nullptr,
                             bool tutorialDone = true);

    // Steps frames until the next release (the ball-in-play sequence starts); the number of
    // frames stepped, or -1 when none came within maxFrames.
    int FramesToRelease(int maxFrames = 4000);
    bool InPlay() const { return bowlingManager->IsSequenceRunning("FollowBallForSomeTime"); }

    // A ball launched by hand from the release point that never reaches anything.
    void KeepBallAway() { body->SetUseGravity(false); }

    // Needs both the renderer and the collider on. A false result means at least one is off, not
    // that both are.
    bool BallShown() const { return ballRenderer->enabled && ballCollider->enabled; }

    // The pointers below are borrowed from scene objects and filled in by the builders. They are
    // null until BuildPitch() has run, and the fixture must not delete them.
    engine::Rigidbody* body = nullptr;
    engine::MeshRenderer* ballRenderer = nullptr;
    engine::SphereCollider* ballCollider = nullptr;
    engine::ParticleSystem* trail = nullptr;
    engine::Camera* camera = nullptr;
    engine::Animation* cameraClips = nullptr;
    Transform* release = nullptr;
    Transform* cursor = nullptr;
    Transform* targetNearStump = nullptr;
    GameObject* gate = nullptr;
    GameObject* battingTrigger = nullptr;
    GameObject* keeper = nullptr;
    engine::Animator* keeperAnimator = nullptr;
    engine::Animator* exitAnimator = nullptr;
    GameObject* batsmanBody = nullptr;
    GameObject* bowler = nullptr;
    std::vector<engine::Animator*> fielderAnimators;
    std::vector<GameObject*> fielders;
    FieldingPositionsManager* fielding = nullptr;
    // Ordered left, middle, right, by increasing x.
    std::array<engine::Rigidbody*, 3> stumps{};
    GameObject* canvasTutorial = nullptr;
    GameObject* leftSwipe = nullptr;
    GameObject* rightSwipe = nullptr;
    GameObject* tutorialMarker = nullptr;
    GameObject* breakupPanel = nullptr;

    // The clips and controllers are initialised before the constructor body, so the builders can
    // use them. Animators keep the controllers' addresses, so the fixture has to stay where it was
    // constructed for as long as the scene runs.
    engine::AnimationClip showMainScoreClip{"ShowMainScoreHUD", 0.4f};
    engine::AnimationClip hideMainScoreClip{"HideMainScoreHUD", 0.4f};
    engine::AnimationClip followClip{"Cam_BowlingFollowAnim", 3.0f};
    engine::AnimationClip entryClip{"Cam_Entry", 6.0f};
    engine::AnimatorController keeperController{"Keeper"};
    engine::AnimatorController exitController{"ExitPlayer"};
    engine::AnimatorController fielderController{"Fielder"};

  private:
    Transform& Point(const std::string& name, const Vec3& at);
    void BuildControllers();
    void BuildBall();

    // Every target point on one row and every trigger point on another, so a test can tell
    // which one a routine chose.
    void BuildPoints();
    void BuildCamera();
    void BuildFigures();
    void BuildTutorial();
    void BuildPitch();
};

}  // namespace game::test
