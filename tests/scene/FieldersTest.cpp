// The stadium's fielders: nine figures with everything the game asks of them, position sets
// sized for every placement and laid out where the shots go, clear of the pitch, and hand
// volumes that take the ball as the game's catch height expects.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/FielderMovement.h"
#include "game/My_Scripts/FieldingPositionsManager.h"
#include "game/My_Scripts/MinorScripts/FielderAnimationTrigger.h"
#include "scene/Stadium.h"
#include "scene/field/Fielders.h"
#include "scene/field/RunLayers.h"
#include "scene/pitch/PitchLayout.h"

namespace scene::test {
namespace {

using engine::Vec3;
constexpr float kFrame = 1.0f / 60.0f;

float Horizontal(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class FieldersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildStadium(scene);
        scene.Start();
        manager = game::FieldingPositionsManager::instance;
        ASSERT_NE(manager, nullptr);
        bowling = game::BowlingManager::instance;
        ASSERT_NE(bowling, nullptr);
        ballObject = scene.FindWithTag("Ball");
        ASSERT_NE(ballObject, nullptr);
        ball = ballObject->GetComponent<game::BallCollision>();
        body = ballObject->GetComponent<engine::Rigidbody>();
        ASSERT_NE(ball, nullptr);
        ASSERT_NE(body, nullptr);
        for (int i = 1; i <= field::kFielderCount; ++i) {
            engine::GameObject* root = scene.FindIncludingInactive("Fielder_" + std::to_string(i));
            ASSERT_NE(root, nullptr) << i;
            fielders.push_back(root);
        }
        // A fresh install starts with the tutorial, which sends the fielders off.
        manager->HideAllFielders(false);
    }

    static engine::Transform* Hands(engine::GameObject& fielder) {
        return fielder.transform.Find("Hips/Spine/HandsTrigger");
    }

    // Every spot of every set, with its set.
    std::vector<std::pair<int, Vec3>> AllSpots() const {
        std::vector<std::pair<int, Vec3>> spots;
        for (int s = 0; s < 6; ++s)
            for (const engine::Transform* spot :
                 *manager->fieldingPositions[static_cast<size_t>(s)])
                spots.emplace_back(s, spot->position());
        return spots;
    }

    // The match ball in flight (brought out of hiding), its delivery's bounces behind it and
    // the bat's touch too.
    void Fly(const Vec3& from, const Vec3& velocity, int bounces, bool gravity = false) {
        manager->HideAllFielders(false);
        bowling->ballCaught = false;
        ball->noOfTimesItBounced = bounces;
        ball->noOfTimesBallCollidedWithBat = 1;
        body->SetUseGravity(gravity);
        body->transform().SetPosition(from);
        body->SetVelocity(velocity);
        if (auto* collider = ballObject->GetComponent<engine::Collider>()) collider->enabled = true;
    }

    // Frames until a fielder holds the ball; the fielder, or nullptr after `seconds`.
    engine::GameObject* FramesUntilTaken(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !bowling->ballCaught; ++i)
            scene.Step(kFrame);
        if (!bowling->ballCaught) return nullptr;
        for (engine::GameObject* f : fielders) {
            auto* animator = f->GetComponent<engine::Animator>();
            if (animator->IsInState("FielderCatch") || animator->IsInState("FielderPickup"))
                return f;
        }
        return nullptr;
    }

    // Puts fielder 0 alone on the field at a place, facing the batsman's end.
    engine::GameObject& Alone(const Vec3& place) {
        for (size_t i = 1; i < fielders.size(); ++i)
            fielders[i]->transform.SetPosition({200.0f + 10 * static_cast<float>(i), -1.5f, 0});
        fielders[0]->transform.SetPosition(place);
        fielders[0]->transform.SetEulerAngles({0, 180, 0});
        return *fielders[0];
    }

    engine::Scene scene{5};
    game::FieldingPositionsManager* manager = nullptr;
    game::BowlingManager* bowling = nullptr;
    engine::GameObject* ballObject = nullptr;
    game::BallCollision* ball = nullptr;
    engine::Rigidbody* body = nullptr;
    std::vector<engine::GameObject*> fielders;
};

TEST_F(FieldersTest, EachFielderHasWhatTheGameAsksOfHim) {
    const int mask = scene.System<engine::PhysicsWorld>().layers.GetMask({"FielderMask"});
    ASSERT_EQ(manager->fielders.size(), static_cast<size_t>(field::kFielderCount));
    ASSERT_EQ(ball->fielderMovements.size(), static_cast<size_t>(field::kFielderCount));
    ASSERT_EQ(bowling->fieldingAnimators.size(), static_cast<size_t>(field::kFielderCount));
    for (size_t i = 0; i < fielders.size(); ++i) {
        SCOPED_TRACE(fielders[i]->name);
        engine::GameObject& f = *fielders[i];
        auto* animator = f.GetComponent<engine::Animator>();
        auto* movement = f.GetComponent<game::FielderMovement>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(movement, nullptr);
        EXPECT_EQ(manager->fielders[i], &f.transform);
        EXPECT_EQ(ball->fielderMovements[i], movement);
        EXPECT_EQ(bowling->fieldingAnimators[i], animator);
        EXPECT_EQ(movement->thisAnimator, animator);
        EXPECT_EQ(movement->ballToChase, &ballObject->transform);

        for (const char* state : {"Idle", "Run", "FielderCatch", "FielderPickup"})
            EXPECT_GE(animator->controller->FindState(state), 0) << state;
        ASSERT_NE(animator->controller->FindParameter("RandomCelebrations"), nullptr);

        auto* bodyCollider = f.GetComponent<engine::CapsuleCollider>();
        ASSERT_NE(bodyCollider, nullptr);
        EXPECT_TRUE(engine::LayerMask::Contains(mask, f.layer));

        engine::Transform* hands = Hands(f);
        ASSERT_NE(hands, nullptr);
        EXPECT_EQ(hands->parent()->parent()->parent(), &f.transform);
        auto* volume = hands->gameObject->GetComponent<engine::BoxCollider>();
        ASSERT_NE(volume, nullptr);
        EXPECT_TRUE(volume->isTrigger);
        auto* take = hands->gameObject->GetComponent<game::FielderAnimationTrigger>();
        ASSERT_NE(take, nullptr);
        EXPECT_EQ(take->fielderAnimator, animator);
        EXPECT_EQ(take->fielderMovement, movement);
        // Only the body is on the sweep's layer, so every fielder is one candidate.
        EXPECT_FALSE(engine::LayerMask::Contains(mask, hands->gameObject->layer));
    }
}

// Celebrations come on the parameter alone, from idle or from the run, and go at the reset.
TEST_F(FieldersTest, CelebrationsFollowTheParameter) {
    auto* animator = fielders[3]->GetComponent<engine::Animator>();
    std::set<std::string> states;
    for (int k = 1; k <= 7; ++k) {
        animator->Play(k % 2 ? "Run" : "Idle");
        animator->SetInteger("RandomCelebrations", k);
        scene.Step(kFrame);
        states.insert(std::string(animator->currentStateName()));
        EXPECT_NE(animator->currentStateName(), "Run");
        EXPECT_NE(animator->currentStateName(), "Idle");
        bowling->PlayAllFieldersAsIdleAnim();
        scene.Step(kFrame);
        EXPECT_TRUE(animator->IsInState("Idle"));
    }
    EXPECT_EQ(states.size(), 7u);
}

// The take's clips play out and the fielder stands ready again.
TEST_F(FieldersTest, TakesEndInIdle) {
    auto* animator = fielders[0]->GetComponent<engine::Animator>();
    for (const char* take : {"FielderCatch", "FielderPickup"}) {
        animator->Play(take);
        for (int i = 0; i < 150; ++i) scene.Step(kFrame);
        EXPECT_TRUE(animator->IsInState("Idle")) << take;
    }
}

// The hand volume hangs from the spine; no clip turns it, so it stands upright in every state.
TEST_F(FieldersTest, HandVolumeStaysUprightInEveryState) {
    engine::GameObject& f = *fielders[2];
    auto* animator = f.GetComponent<engine::Animator>();
    for (const auto& state : animator->controller->States()) {
        SCOPED_TRACE(state.name);
        animator->Play(state.name);
        for (int i = 0; i < 20; ++i) {
            scene.Step(kFrame);
            EXPECT_NEAR(glm::dot(Hands(f)->up(), f.transform.up()), 1.0f, 1e-4f);
        }
    }
}

TEST_F(FieldersTest, SetsAreSizedForEveryPlacement) {
    ASSERT_EQ(manager->fieldingPositions.size(), 6u);
    for (int target = 0; target < 5; ++target) {
        SCOPED_TRACE(target);
        EXPECT_GE(manager->fieldingPositions[static_cast<size_t>(target)]->size(), 3u);
        size_t pool = 0;
        for (int s = 0; s < 6; ++s)
            if (s != target) pool += manager->fieldingPositions[static_cast<size_t>(s)]->size();
        // Enough for all nine: a difficulty word outside the three puts nobody in the target.
        EXPECT_GE(pool, static_cast<size_t>(field::kFielderCount));
    }
}

// Every spot is on the turf inside the rope, apart from every other, off the pitch and clear
// of where the ball waits between deliveries and where the keeper takes it.
TEST_F(FieldersTest, SpotsLieWhereFieldersCanStand) {
    const auto spots = AllSpots();
    const float reach = field::kHandsReach * std::sqrt(2.0f);
    for (size_t i = 0; i < spots.size(); ++i) {
        const Vec3 p = spots[i].second;
        SCOPED_TRACE(std::to_string(i) + " at " + std::to_string(p.x) + ", " + std::to_string(p.z));
        EXPECT_FLOAT_EQ(p.y, pitch::kPitchY);
        EXPECT_LT(Horizontal(p, field::kGroundCentre), field::kRunLayerRadii.back() - 3);
        const bool besideStrip = std::fabs(p.x) > pitch::kStripHalfWidth + reach + 0.5f;
        const bool beyondStrip =
            p.z < pitch::kStripStartZ - reach - 2 || p.z > pitch::kKeeperZ + reach + 1;
        EXPECT_TRUE(besideStrip || beyondStrip) << "on the pitch or the keeper's line";
        EXPECT_GT(Horizontal(p, pitch::kReleasePoint), reach + 3);
        // Far enough apart that two fielders' hands never reach for the same ball.
        for (size_t j = 0; j < i; ++j) EXPECT_GT(Horizontal(p, spots[j].second), 2 * reach) << j;
    }
}

// The quadrants lie where their shots go: the "Left" shots to the leg side (+x), the "Right"
// shots to the off side (-x); the flicks and glances of quadrant 0 behind square, the drives
// of quadrants 1 and 2 in front of it.
TEST_F(FieldersTest, QuadrantsLieWhereTheirShotsGo) {
    for (const auto& [set, p] : AllSpots()) {
        SCOPED_TRACE(std::to_string(set) + " at " + std::to_string(p.x) + ", " +
                     std::to_string(p.z));
        const bool legSide = set == 0 || set == 1 || set == 4;
        const bool offSide = set == 2 || set == 3;
        EXPECT_TRUE(!legSide || p.x > 0);
        EXPECT_TRUE(!offSide || p.x < 0);
        EXPECT_TRUE(set != 0 || p.z > pitch::kStumpsZ - 3) << "behind square";
        EXPECT_TRUE((set != 1 && set != 2) || p.z < pitch::kStumpsZ - 5) << "in front of square";
    }
}

// In the started stadium, every difficulty and target quadrant leaves the nine on nine
// distinct spots, facing in toward the middle.
TEST_F(FieldersTest, PlacementsInTheStadium) {
    for (const char* difficulty : {"EASY", "MEDIUM", "HARD", ""}) {
        for (int target = 0; target < 5; ++target) {
            SCOPED_TRACE(std::string(difficulty) + " " + std::to_string(target));
            bowling->currentTargetCategory = difficulty;
            manager->AssignFieldingPositions(target);
            std::set<std::pair<float, float>> stood;
            for (engine::GameObject* f : fielders) {
                const Vec3 p = f->transform.position();
                stood.insert({p.x, p.z});
                bool onSpot = false;
                for (const auto& spot : AllSpots()) onSpot = onSpot || spot.second == p;
                EXPECT_TRUE(onSpot);
                const Vec3 in = glm::normalize(Vec3(0) - p);
                EXPECT_GT(glm::dot(f->transform.forward(), in), 0.999f);
            }
            EXPECT_EQ(stood.size(), static_cast<size_t>(field::kFielderCount));
        }
    }
}

// The hand volume's reach: a ball within arm's length is taken, low along the turf and up to
// a standing fielder's stretch above his head, always as a pick-up (the catch height lies
// above any reach); a ball wider than the reach, or above it, runs past. Out beyond the
// wall, where no run layer sends the fielder after the ball.
TEST_F(FieldersTest, TheHandsReachAsFarAsAnArm) {
    struct Case {
        const char* name;
        float side;    // how far beside the fielder the ball passes
        float height;  // the ball's height above the turf
        const char* take;
    };
    const Case cases[] = {
        {"skimming the turf at his feet", 0.0f, 0.1f, "FielderPickup"},
        {"skimming the turf an arm to his side", 0.4f, 0.1f, "FielderPickup"},
        {"at his chest", 0.3f, 1.3f, "FielderPickup"},
        {"at full stretch above his head", 0.0f, 2.1f, "FielderPickup"},
        {"skimming the turf wide of him", 1.0f, 0.1f, nullptr},
        {"over his head", 0.0f, 2.6f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& f = Alone({0, pitch::kPitchY, 150});
        const float y = pitch::kPitchY + c.height;
        Fly({c.side, y, 160}, {0, 0, -20}, 2);
        engine::GameObject* taker = FramesUntilTaken(1.5f);
        if (c.take) {
            EXPECT_EQ(taker, &f);
            auto* animator = f.GetComponent<engine::Animator>();
            EXPECT_TRUE(animator->IsInState(c.take));
        } else {
            EXPECT_EQ(taker, nullptr);
        }
        bowling->ballCaught = false;
        f.GetComponent<engine::Animator>()->Play("Idle");
    }
}

// A lofted hit comes down into a chasing fielder's hands: caught, and the batsman is out.
TEST_F(FieldersTest, AChasedSkierIsCaught) {
    engine::GameObject& f = Alone({12, pitch::kPitchY, -20});
    f.GetComponent<game::FielderMovement>()->canChase = true;
    Fly({0.25f, -0.8f, pitch::kCreaseZ}, {4, 18, -7}, 1, true);
    engine::GameObject* taker = FramesUntilTaken(5);
    ASSERT_EQ(taker, &f);
    EXPECT_TRUE(bowling->catchedAndOut);
}

}  // namespace
}  // namespace scene::test
