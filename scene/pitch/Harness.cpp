// The test harness bowler: not part of the match, added only when asked for.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "game/My_Scripts/Bowler.h"
#include "game/My_Scripts/OverManager.h"
#include "scene/pitch/Pitch.h"
#include "scene/pitch/PitchLayout.h"

namespace scene::pitch {

using engine::Vec3;

namespace {

// Throws carry a mass-1 ball 15 to 25 units a second: a force lasts one 0.02 s step.
constexpr float kThrowForceMin = 750;
constexpr float kThrowForceMax = 1250;

}  // namespace

void BuildHarness(engine::Scene& scene, const Pitch& pitch) {
    // The template stays inactive: only its copies fly.
    auto& ball = scene.CreateObject("HarnessBall");
    ball.tag = "Untagged";
    auto& sphere = ball.AddComponent<engine::SphereCollider>();
    sphere.radius = kBallRadius;
    sphere.bounciness = kBallBounciness;
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.SetMass(kBallMass);
    body.SetCollisionDetection(engine::CollisionDetectionMode::Continuous);
    ball.AddComponent<engine::MeshRenderer>();
    ball.SetActive(false);

    // Here, and only here, the key P takes the last ball back.
    if (auto* overs = scene.FindIncludingInactive("OverManager"))
        if (auto* keeper = overs->GetComponent<game::OverManager>())
            keeper->takeBackLastBall = true;

    auto& harness = scene.CreateObject("HarnessBowler");
    harness.transform.SetPosition(kBowlingCamPosition);
    harness.transform.LookAt(kTarget_NormalPos);
    auto& bowler = harness.AddComponent<game::Bowler>();
    bowler.ballTemplate = &ball;
    bowler.ballSpeedMin = kThrowForceMin;
    bowler.ballSpeedMax = kThrowForceMax;
    for (game::Stump* stump : pitch.stumps) bowler.stumps.push_back(stump);
}

}  // namespace scene::pitch
