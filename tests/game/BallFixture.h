#pragma once
// A small pitch around the match ball: the game's services (GameFixture), the ball as a real
// body, a bat, a pitch, stumps, a wall, the stump target, the aim cursor, the banners and the
// last-wicket labels. Tests steer the ball by hand (velocity, position, contacts they hand to
// it) and step the scene.
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace game::test {

class BallFixture : public GameFixture {
  public:
    static constexpr float kBallMass = 0.5f;

    explicit BallFixture(std::uint32_t seed = 1);

    // A contact of the ball with that object, as the physics world reports it.
    static Collision ContactWith(GameObject& other, const Vec3& point = Vec3(0, -1.5f, 0));

    void Touch(GameObject& other, const Vec3& point = Vec3(0, -1.5f, 0));

    // Runs exactly one physics step (and one frame) of game time.
    void PhysicsStep() { scene.Step(engine::Time::fixedDeltaTime); }

    // A ball that keeps its velocity: no gravity, nothing to touch.
    void FloatBall(const Vec3& position, const Vec3& velocity);

    // Starts the run decision as the first bat contact does, with a given run count.
    void StartRunDecision(int runLayers, int bounces);

    int StrikerRuns() const;

    engine::Rigidbody* body = nullptr;
    engine::ParticleSystem* trail = nullptr;
    GameObject* bat = nullptr;
    GameObject* pitch = nullptr;
    GameObject* stump = nullptr;
    GameObject* wall = nullptr;
    GameObject* targetNearStump = nullptr;
    GameObject* cursor = nullptr;
    GameObject* pauseScreen = nullptr;
    GameObject* continuePanel = nullptr;
    // one, two, three, four, six
    std::array<engine::Animation*, 5> banners{};
    engine::Animation* bowledBanner = nullptr;
    engine::Animation* caughtBanner = nullptr;
    std::array<engine::Text*, 5> wicketLabels{};  // name, balls, runs, fours, sixes

    engine::AnimationClip bannerClip{"Banner", 1.0f};
    engine::AnimationClip bowledClip{"BowledOut", 2.5f};
    engine::AnimationClip caughtClip{"CaughtOut", 1.0f};

  private:
    GameObject& Solid(const std::string& name, const std::string& tag, const Vec3& position,
                      const Vec3& size, bool trigger = false);
    engine::Animation* Banner(GameObject& owner, const std::string& name,
                              const engine::AnimationClip& clip);
    void BuildPitch();
};

}  // namespace game::test
