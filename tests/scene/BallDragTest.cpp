// The air and the outfield slow the match ball once the bat has struck it, the air the more
// the faster it goes; a delivery, not yet struck, flies free so that its computed path lands
// where it was aimed.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/FieldingPositionsManager.h"
#include "scene/Stadium.h"
#include "scene/pitch/PitchLayout.h"

namespace scene::test {
namespace {

using engine::Vec3;

class BallDragTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildStadium(scene);
        scene.Start();
        engine::GameObject* ballObject = scene.FindWithTag("Ball");
        ASSERT_NE(ballObject, nullptr);
        ball = ballObject->GetComponent<game::BallCollision>();
        body = ballObject->GetComponent<engine::Rigidbody>();
        ASSERT_NE(ball, nullptr);
        ASSERT_NE(body, nullptr);
        ballObject->GetComponent<engine::Collider>()->enabled = true;
        if (game::FieldingPositionsManager::instance)
            game::FieldingPositionsManager::instance->HideAllFielders(true);
    }

    // The ball's horizontal speed after a second of frames, sent off from `at`.
    float SpeedAfterASecond(const Vec3& at, const Vec3& velocity, bool struck) {
        body->transform().SetPosition(at);
        body->SetVelocity(Vec3(0));
        Frames(1);
        ball->noOfTimesBallCollidedWithBat = struck ? 1 : 0;
        body->SetVelocity(velocity);
        Frames(60);
        const Vec3 v = body->velocity();
        return std::hypot(v.x, v.z);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1.0f / 60.0f);
    }

    engine::Scene scene{7};
    game::BallCollision* ball = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(BallDragTest, OnlyAStruckBallIsSlowedAndTheGrassSlowsItMost) {
    const float high = pitch::kPitchY + 60;
    const float rolling = pitch::kPitchY + pitch::kBallRadius + 0.002f;
    struct Case {
        const char* name;
        Vec3 at;
        float speed;
        bool struck;
        float leastKept, mostKept;  // the share of its horizontal speed it keeps
    };
    const Case cases[] = {
        {"a delivery in flight", {0, high, -20}, 40, false, 0.999f, 1.001f},
        {"a big hit in the air", {0, high, -20}, 50, true, 0.6f, 0.85f},
        {"a soft hit in the air", {0, high, -20}, 10, true, 0.9f, 0.99f},
        {"a ball running along the grass", {0, rolling, -30}, 15, true, 0.2f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float kept = SpeedAfterASecond(c.at, {0, 0, -c.speed}, c.struck) / c.speed;
        EXPECT_GE(kept, c.leastKept);
        EXPECT_LE(kept, c.mostKept);
    }
}

}  // namespace
}  // namespace scene::test
