// The playing surface, the batsman's wicket and the match ball.
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/Stump.h"
#include "scene/pitch/BallDrag.h"
#include "scene/pitch/PitchLayout.h"
#include "scene/pitch/PitchParts.h"

namespace scene::pitch {

using engine::Vec3;

namespace {

// The surface reaches past the outer wall, so every ball comes down on "Pitch": the batting
// counts a ball's bounces on it wherever it lands.
constexpr float kGroundSize = 300;
constexpr float kGroundThickness = 2;
constexpr float kGroundBounciness = 0.5f;

// Trail colour per whole step of a delivery's power factor (0 to 6): cool for gentle shots,
// hot for the strong ones.
const engine::Color kTrailColours[] = {
    {0.8f, 0.8f, 0.8f, 1}, {0.6f, 0.85f, 1.0f, 1}, {0.4f, 1.0f, 0.6f, 1}, {1.0f, 0.95f, 0.4f, 1},
    {1.0f, 0.6f, 0.2f, 1}, {1.0f, 0.3f, 0.15f, 1}, {1.0f, 0.1f, 0.4f, 1}};

engine::Rigidbody& BuildStump(engine::Scene& scene, const std::string& name, float x,
                              engine::Transform& parent, game::Stump*& component) {
    auto& stump = scene.CreateObject(name, &parent);
    stump.tag = "stump";
    // Upright at rotation zero: the pitch reset stands stumps up that way.
    stump.transform.SetPosition(Vec3(x, kPitchY + kStumpHeight / 2, kStumpsZ));
    // Square in section, of the round stump's area: a knocked stump then lies where it falls
    // and comes to rest, where a round one would roll far across the turf and sink into it.
    auto& shape = stump.AddComponent<engine::BoxCollider>();
    const float side = kStumpRadius * std::sqrt(std::numbers::pi_v<float>);
    shape.size = Vec3(side, kStumpHeight, side);
    auto& body = stump.AddComponent<engine::Rigidbody>();
    body.SetMass(kStumpMass);
    body.SetCollisionDetection(engine::CollisionDetectionMode::Continuous);
    // At rest from the first frame, as after every pitch reset, until something knocks it.
    body.Sleep();
    stump.AddComponent<engine::MeshRenderer>();
    component = &stump.AddComponent<game::Stump>();
    return body;
}

}  // namespace

void BuildGroundAndWicket(engine::Scene& scene, Pitch& pitch) {
    game::BowlingManager& bowling = *pitch.bowling;

    auto& ground = scene.CreateObject("Pitch");
    ground.tag = "Pitch";
    ground.transform.SetPosition(Vec3(0, kPitchY - kGroundThickness / 2, 0));
    auto& surface = ground.AddComponent<engine::BoxCollider>();
    surface.size = Vec3(kGroundSize, kGroundThickness, kGroundSize);
    surface.bounciness = kGroundBounciness;
    pitch.ground = &ground;
    auto& strip = scene.CreateObject("PitchStrip", &ground.transform);
    strip.transform.SetPosition(Vec3(0, kPitchY, (kStripStartZ + kStripEndZ) / 2));
    strip.transform.SetLocalScale(Vec3(2 * kStripHalfWidth, 1, kStripEndZ - kStripStartZ));
    strip.AddComponent<engine::MeshRenderer>();

    auto& wicket = scene.CreateObject("Wicket");
    wicket.transform.SetPosition(Vec3(0, kPitchY, kStumpsZ));
    const char* names[] = {"LeftStump", "MiddleStump", "RightStump"};
    const float xs[] = {-kStumpSpacing, 0, kStumpSpacing};
    for (size_t i = 0; i < 3; ++i)
        pitch.stumpBodies[i] =
            &BuildStump(scene, names[i], xs[i], wicket.transform, pitch.stumps[i]);
    bowling.leftStump = pitch.stumpBodies[0];
    bowling.middleStump = pitch.stumpBodies[1];
    bowling.rightStump = pitch.stumpBodies[2];

    // The one match ball, parked hidden at the release point until the first delivery.
    auto& ball = scene.CreateObject("Ball");
    ball.tag = "Ball";
    ball.transform.SetPosition(kReleasePoint);
    auto& sphere = ball.AddComponent<engine::SphereCollider>();
    sphere.radius = kBallRadius;
    sphere.bounciness = kBallBounciness;
    sphere.friction = kBallFriction;
    sphere.enabled = false;
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.SetMass(kBallMass);
    // Fast and small: swept every step so it cannot pass through a stump or the bat.
    body.SetCollisionDetection(engine::CollisionDetectionMode::Continuous);
    ball.AddComponent<engine::MeshRenderer>().enabled = false;
    auto& trail = ball.AddComponent<engine::ParticleSystem>();
    trail.startLifetime = 0.4f;
    trail.startSpeed = 0;
    trail.startSize = 0.06f;
    trail.emissionRate = 60;
    ball.AddComponent<BallDrag>();
    auto& contacts = ball.AddComponent<game::BallCollision>();
    contacts.ballTrailColors.assign(std::begin(kTrailColours), std::end(kTrailColours));
    pitch.ball = &ball;
    bowling.ballBody = &body;
}

}  // namespace scene::pitch
