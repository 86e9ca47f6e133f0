#pragma once
// The batsman at the crease: the figure that carries the batting service, his animator with
// every shot, the bat in his hands, and the batting service's own scene objects (the
// direction arrow, the touch trail and the timing badges).

namespace engine {
class Animator;
class BoxCollider;
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class BatsmanManager;
class BowlingManager;
}  // namespace game

namespace scene::batting {

struct Batsman {
    // The figure's root, standing at the crease and facing the bowler; it carries the
    // BatsmanManager and the animator.
    engine::GameObject* root = nullptr;
    game::BatsmanManager* manager = nullptr;
    engine::Animator* animator = nullptr;
    // The visible figure (the skeleton's hips and everything hanging from them), hidden while
    // the out batsman walks off.
    engine::GameObject* body = nullptr;
    // The bat (tag "bat") in the right hand, and its blade's collider.
    engine::GameObject* bat = nullptr;
    engine::BoxCollider* batCollider = nullptr;
};

// Builds the batsman and every scene setting of BatsmanManager except the batting trigger and
// its points (the pitch's). With the delivery service given, it is told which object is the
// batsman's body.
Batsman BuildBatsman(engine::Scene& scene, game::BowlingManager* bowling = nullptr);

}  // namespace scene::batting
