#pragma once
#include <array>
#include <vector>

namespace engine {
class Animator;
class Camera;
class GameObject;
class Rigidbody;
class Scene;
}  // namespace engine

namespace game {
class BatsmanManager;
class BowlingManager;
class Stump;
}  // namespace game

namespace scene::pitch {

// What the pitch builder made, for the other parts of the stadium to hook into.
struct Pitch {
    game::BowlingManager* bowling = nullptr;
    // The playing surface (tag "Pitch"), under the whole ground.
    engine::GameObject* ground = nullptr;
    // The batsman's wicket: left (-x), middle and right stumps, each with its Stump.
    std::array<engine::Rigidbody*, 3> stumpBodies{};
    std::array<game::Stump*, 3> stumps{};
    // The match ball (tag "Ball") with its BallCollision.
    engine::GameObject* ball = nullptr;
    engine::GameObject* gate = nullptr;
    engine::GameObject* tutorialTrigger = nullptr;
    engine::GameObject* bowler = nullptr;
    engine::GameObject* keeper = nullptr;
    engine::Animator* keeperAnimator = nullptr;
    engine::GameObject* exitFigure = nullptr;
    engine::Camera* camera = nullptr;
};

// Builds the delivery service and everything it bowls with: the ground and wicket, the ball,
// the release point, the aim cursor, the target points, the gate and the tutorial trigger,
// the bowler, the keeper and the exit figure, the match camera with its anchors and clips, and
// the tutorial prompt. Every scene setting of BowlingManager that these objects supply is set.
Pitch BuildPitch(engine::Scene& scene);

// Puts the batting trigger (tag "playBattingTrigger") and the trigger points of every
// delivery into the scene, and hands them to the batting service.
void BuildBattingMarks(engine::Scene& scene, game::BatsmanManager& batting);

// The test harness: an object by the camera that throws a copy of the ball at the wicket on
// every click, and stands the stumps up on the key R.
void BuildHarness(engine::Scene& scene, const Pitch& pitch);

}  // namespace scene::pitch
