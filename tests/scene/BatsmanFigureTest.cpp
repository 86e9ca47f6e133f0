// The batsman at the crease: an animator state for every shot the game can ask for, the bat in
// his hands with its collider, and shot clips that really carry the bat where they mean to.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "scene/Stadium.h"
#include "scene/batting/BatGrip.h"
#include "scene/batting/ShotClips.h"
#include "scene/figures/Skeleton.h"
#include "scene/pitch/PitchLayout.h"

namespace scene::test {
namespace {

using engine::Vec3;

class BatsmanFigureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildStadium(scene);
        scene.Start();
        batting = game::BatsmanManager::instance;
        ASSERT_NE(batting, nullptr);
        animator = batting->batsmanAnimator;
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(batting->batCollider, nullptr);
        figure = &batting->transform();
        bat = &batting->batCollider->transform();
    }

    // Poses the figure as the shot has it at a clip time.
    void PoseAt(const std::string& shot, float time) {
        animator->Play(shot,
                       time / animator->controller->States()
                                  .at(static_cast<size_t>(animator->controller->FindState(shot)))
                                  .Length());
        animator->Advance(0);
    }

    Vec3 BoneAt(const char* path) const { return figure->Find(path)->position(); }

    engine::Scene scene;
    game::BatsmanManager* batting = nullptr;
    engine::Animator* animator = nullptr;
    engine::Transform* figure = nullptr;
    engine::Transform* bat = nullptr;
};

TEST_F(BatsmanFigureTest, HasAStateForEveryShotTheGameCanAskFor) {
    std::set<std::string> names;
    for (const auto* table :
         {&batting->playerRightSideHittingAnims, &batting->playerLeftSideHittingAnims,
          &batting->playerFowardSideHittingAnims, &batting->playerReverseSideHittingAnims})
        names.insert(table->begin(), table->end());
    names.insert("CoverDrive_01");
    // And whatever each delivery routine sets, for either side of the swipe.
    game::BowlingManager* bowling = game::BowlingManager::instance;
    std::vector<std::function<void()>> routines(bowling->leftBowlingFunctions.begin(),
                                                bowling->leftBowlingFunctions.end());
    routines.insert(routines.end(), bowling->rightBowlingFunctions.begin(),
                    bowling->rightBowlingFunctions.end());
    routines.push_back([bowling] { bowling->BowlForUpperCut_01(); });
    for (const auto& routine : routines) {
        routine();
        names.insert(batting->currentBatmanAnim);
        names.insert(batting->currentBatmanAlternateAnim);
    }
    for (const std::string& name : names) {
        EXPECT_GE(animator->controller->FindState(name), 0) << name;
        EXPECT_NE(animator->controller->States()
                      .at(static_cast<size_t>(animator->controller->FindState(name)))
                      .clip,
                  nullptr)
            << name;
    }
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(BatsmanFigureTest, HoldsATriggerBatTaggedBatInTheRightHand) {
    EXPECT_EQ(bat->gameObject->tag, "bat");
    EXPECT_TRUE(batting->batCollider->isTrigger);
    EXPECT_TRUE(bat->IsChildOf(*figure->Find(bone::RightHand)));
    EXPECT_EQ(game::BowlingManager::instance->batsmanRender, figure->Find(bone::Hips)->gameObject);
    // The figure stands at the crease facing the bowler.
    EXPECT_NEAR(figure->position().z, pitch::kBatsmanStance.z, 1e-4);
    EXPECT_NEAR(figure->forward().z, -1, 1e-4);
}

TEST_F(BatsmanFigureTest, EveryShotKeepsTheBatInBothHandsWhereItsDesignPutsIt) {
    for (const batting::ShotDesign& shot : batting::ShotDesigns()) {
        SCOPED_TRACE(shot.name);
        const float length = batting::ShotLength(shot);
        for (float t = 0; t <= length; t += 0.05f) {
            PoseAt(shot.name, t);
            // From the downswing to the end of the push the bat is exactly where the shot
            // wants it; only a follow-through may give a little to what the arms can reach.
            const batting::FigurePose wanted = batting::ShotPoseAt(shot, t);
            const Vec3 sweet = bat->TransformPoint(Vec3(0, -batting::kSweetSpot, 0));
            if (t <= shot.contactTime + shot.pushAfter) {
                EXPECT_NEAR(glm::distance(sweet, figure->TransformPoint(wanted.bat.sweetSpot())), 0,
                            0.02f)
                    << "at " << t;
            }
            const Vec3 leftGrip = bat->TransformPoint(Vec3(0, -batting::kLeftGrip, 0));
            EXPECT_NEAR(glm::distance(BoneAt(bone::LeftHand), leftGrip), 0, 0.02f) << "at " << t;
            // Feet on the ground, never through it.
            for (const char* foot : {bone::LeftFoot, bone::RightFoot}) {
                const float height = BoneAt(foot).y - pitch::kPitchY;
                EXPECT_GT(height, 0.0f) << foot << " at " << t;
                EXPECT_LT(height, 0.2f) << foot << " at " << t;
            }
        }
    }
}

TEST_F(BatsmanFigureTest, EveryShotSwingsTheBatAndGoesBackToTheReadyPose) {
    animator->Advance(0);
    const auto sweetSpot = [this] { return bat->TransformPoint(Vec3(0, -batting::kSweetSpot, 0)); };
    const Vec3 ready = sweetSpot();
    for (const batting::ShotDesign& shot : batting::ShotDesigns()) {
        SCOPED_TRACE(shot.name);
        PoseAt(shot.name, shot.contactTime);
        // From the raised backlift down to the ball.
        EXPECT_GT(glm::distance(sweetSpot(), ready), 0.8f);
        // The sweet spot is on the crease at the moment of contact.
        EXPECT_NEAR(sweetSpot().z, pitch::kCreaseZ, 0.06f);
        PoseAt(shot.name, batting::ShotLength(shot));
        EXPECT_NEAR(glm::distance(sweetSpot(), ready), 0, 0.02f);
    }
}

}  // namespace
}  // namespace scene::test
