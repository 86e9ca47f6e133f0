// The stadium's run layers and outer wall: nested rings about the middle of the pitch, a
// boundary a believable six away from the batsman, a closed wall beyond it, and a ball that
// flies or runs out through them counted as the game counts it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/FieldingPositionsManager.h"
#include "game/My_Scripts/MinorScripts/CollisionDetection.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/UIManager.h"
#include "scene/Stadium.h"
#include "scene/field/RunLayers.h"
#include "scene/pitch/PitchLayout.h"

namespace scene::test {
namespace {

using engine::Vec3;
constexpr float kPi = 3.14159265f;

class RunLayersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildStadium(scene);
        scene.Start();
        for (int i = 1; i <= 4; ++i) {
            engine::GameObject* layer = scene.Find("RunLayer_" + std::to_string(i));
            ASSERT_NE(layer, nullptr) << i;
            layers.push_back(layer->GetComponent<engine::CylinderCollider>());
            ASSERT_NE(layers.back(), nullptr);
        }
        ballObject = scene.FindWithTag("Ball");
        ASSERT_NE(ballObject, nullptr);
        ball = ballObject->GetComponent<game::BallCollision>();
        body = ballObject->GetComponent<engine::Rigidbody>();
        ASSERT_NE(ball, nullptr);
        ASSERT_NE(body, nullptr);
    }

    static float HorizontalDistance(const Vec3& a, const Vec3& b) {
        return std::hypot(a.x - b.x, a.z - b.z);
    }

    // The match ball, in play at the crease as the bat sends it away, its delivery's bounce
    // behind it, with the run decision started as the bat contact starts it.
    void HitFromTheCrease(const Vec3& velocity) {
        if (game::FieldingPositionsManager::instance)
            game::FieldingPositionsManager::instance->HideAllFielders(true);
        // A practice innings that no hit can win, its deliveries held while the test bowls.
        game::ChallengeCreator::instance->fullMatchTargetRun = 500;
        game::UIManager::instance->StartPracticeInnings();
        game::BowlingManager::instance->StopAllSequences();
        ballObject->GetComponent<engine::Collider>()->enabled = true;
        body->transform().SetPosition(pitch::kBatsmanStance + Vec3(0, 1.0f, -0.2f));
        body->SetVelocity(Vec3(0));
        Frames(2);
        ball->ResetBallProps();
        ball->noOfTimesItBounced = 1;
        body->SetVelocity(velocity);
        ball->StartSequence("GetRuns", ball->GetRuns());
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1 / 60.f);
    }

    engine::Scene scene{5};
    std::vector<engine::CylinderCollider*> layers;
    engine::GameObject* ballObject = nullptr;
    game::BallCollision* ball = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(RunLayersTest, FourNestedTriggerRingsAboutTheMiddleOfThePitch) {
    const Vec3 middle(0, pitch::kPitchY, (pitch::kStumpsZ + pitch::kBowlerStumpsZ) / 2);
    float previous = 0;
    for (engine::CylinderCollider* layer : layers) {
        EXPECT_TRUE(layer->isTrigger);
        EXPECT_EQ(layer->direction, 1);
        EXPECT_NE(layer->gameObject().GetComponent<game::CollisionDetection>(), nullptr);
        EXPECT_LT(HorizontalDistance(layer->transform().position(), middle), 0.01f);
        EXPECT_GT(layer->radius, previous + 5);
        previous = layer->radius;
        // From below the turf to far above any hit: a ball can only leave through the side.
        const engine::Bounds b = layer->bounds();
        EXPECT_LT(b.min().y, pitch::kPitchY - 1);
        EXPECT_GT(b.max().y, pitch::kPitchY + 150);
    }
    // Everything a delivery starts from is inside the first layer.
    for (const Vec3& p :
         {pitch::kBatsmanStance, pitch::kReleasePoint, Vec3(0, pitch::kPitchY, pitch::kKeeperZ)})
        EXPECT_LT(HorizontalDistance(p, middle), layers[0]->radius - 3);
}

// From the batsman the rope is 55 to 75 m away all round, a six's carry on a real ground.
TEST_F(RunLayersTest, TheBoundaryIsASixesCarryFromTheBatsmanAllRound) {
    const Vec3 centre = layers[3]->transform().position();
    const Vec3 batsman = pitch::kBatsmanStance;
    float nearest = 1e9f, farthest = 0;
    for (int degree = 0; degree < 360; ++degree) {
        const float a = static_cast<float>(degree) * kPi / 180;
        const Vec3 dir(std::sin(a), 0, std::cos(a));
        // Where the ray from the batsman leaves the rope's circle.
        const Vec3 o = batsman - centre;
        const float b = o.x * dir.x + o.z * dir.z;
        const float c = o.x * o.x + o.z * o.z - layers[3]->radius * layers[3]->radius;
        const float t = -b + std::sqrt(b * b - c);
        nearest = std::min(nearest, t);
        farthest = std::max(farthest, t);
    }
    // Within a real ground's: at least 65 m behind square, under 90 m straight.
    EXPECT_GT(nearest, 65);
    EXPECT_LT(farthest, 90);
}

TEST_F(RunLayersTest, AClosedWallTaggedOutOfStadiumStandsBeyondTheRope) {
    auto& world = scene.System<engine::PhysicsWorld>();
    const Vec3 layer = layers[3]->transform().position();
    const Vec3 centre(layer.x, pitch::kPitchY, layer.z);
    for (int degree = 0; degree < 360; degree += 2) {
        const float a = static_cast<float>(degree) * kPi / 180;
        const Vec3 dir(std::sin(a), 0, std::cos(a));
        for (float height : {0.5f, 5.0f}) {
            engine::RaycastHit hit;
            const Vec3 from = centre + Vec3(0, height, 0) + dir * (layers[3]->radius + 0.5f);
            ASSERT_TRUE(world.Raycast(from, dir, 40, engine::LayerMask::All, &hit))
                << degree << " at " << height;
            EXPECT_EQ(hit.transform->gameObject->tag, "OutOfStadium") << degree;
            EXPECT_FALSE(hit.collider->isTrigger);
            EXPECT_LT(hit.distance, 10) << degree;
        }
    }
}

// Straight back over the bowler's head, about 73 m on the full: it comes down beyond the rope
// before the run decision, and landing out there is not a bounce.
TEST_F(RunLayersTest, ABallClearingTheRopeOnTheFullIsASixWhereverItComesDown) {
    HitFromTheCrease({0, 17, -30});
    bool landedBeyondTheRope = false;
    for (int i = 0; i < 60 * 4 - 5; ++i) {
        Frames(1);
        const Vec3 p = body->transform().position();
        if (p.y < pitch::kPitchY + 0.1f &&
            HorizontalDistance(p, layers[3]->transform().position()) > layers[3]->radius)
            landedBeyondTheRope = true;
    }
    EXPECT_TRUE(landedBeyondTheRope);
    EXPECT_EQ(ball->runLayersHitCount, 4);
    EXPECT_EQ(ball->noOfTimesItBounced, 1);
    Frames(10);
    EXPECT_EQ(game::OverManager::instance->currentRuns, 6);
    EXPECT_EQ(game::OverManager::instance->lastRunInt, 6);
}

// Pitching inside the rope and running over it is four.
TEST_F(RunLayersTest, ABallLandingInsideTheRopeAndRunningOverIsAFour) {
    HitFromTheCrease({0, 8, -28});
    Frames(60 * 4 + 5);
    EXPECT_EQ(ball->runLayersHitCount, 4);
    EXPECT_GE(ball->noOfTimesItBounced, 2);
    EXPECT_EQ(game::OverManager::instance->currentRuns, 4);
}

TEST_F(RunLayersTest, AFlatShotRunningToTheWallIsAFour) {
    // Square on the leg side, along the ground.
    HitFromTheCrease({30, 1, 0});
    for (int i = 0; i < 235; ++i) Frames(1);
    EXPECT_EQ(ball->runLayersHitCount, 4);
    EXPECT_GE(ball->noOfTimesItBounced, 2);
    Frames(10);
    EXPECT_EQ(game::OverManager::instance->currentRuns, 4);
    EXPECT_TRUE(game::BatsmanManager::instance->ballWentToBoundaryLine);
}

TEST_F(RunLayersTest, AGentlePushStaysInsideTheFirstLayer) {
    HitFromTheCrease({0, 0, -2});
    Frames(60 * 4 + 5);
    EXPECT_EQ(ball->runLayersHitCount, 0);
    EXPECT_EQ(game::OverManager::instance->currentRuns, 0);
    EXPECT_EQ(game::OverManager::instance->lastRunInt, 0);
}

}  // namespace
}  // namespace scene::test
