// Every delivery of the stadium as the player sees it: released from the bowler's hand,
// pitching in its rectangle, through the batting trigger, past the stumps to the keeper (or,
// with the gate armed, into the stumps), and in view of the bowling camera all the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "DeliveryScene.h"
#include "engine/anim/Animator.h"
#include "scene/figures/Skeleton.h"

namespace scene::test {
namespace {

// The ball flies under the physics steps rather than the exact parabola it was aimed on, so it
// comes down a few centimetres short of the aim point.
constexpr float kPitchTolerance = 0.06f;
// The flight runs at ten times the pace: the physics still takes its 0.02 s steps, with every
// contact and trigger, so the ball goes exactly where it would; only the frames are fewer.
constexpr float kFlightTimeScale = 10;
// Frames after the release that cover the slowest delivery's trip to the keeper.
constexpr int kFlightFrames = 24;

struct Outcome {
    std::string routine;
    float xMin = 0, xMax = 0, zMin = 0, zMax = 0;
    bool armed = false;
    std::optional<Vec3> pitched;
    int triggerEntries = 0;
    int gateEntries = 0;
    int stumpContacts = 0;
    bool taken = false;
    bool inView = true;
    Vec3 outOfView{0};
};

bool InView(const engine::Camera& camera, const Vec3& point) {
    const Vec3 screen = camera.WorldToScreenPoint(point);
    return screen.z > camera.nearClipPlane && screen.x >= 0 &&
           screen.x <= static_cast<float>(camera.pixelWidth()) && screen.y >= 0 &&
           screen.y <= static_cast<float>(camera.pixelHeight());
}

engine::Camera& BowlingPoseView(DeliveryScene& s) {
    auto& view = s.scene.CreateObject("BowlingPoseView");
    view.transform.SetPosition(pitch::kBowlingCamPosition);
    view.transform.SetEulerAngles(pitch::kBowlingCamEuler);
    return view.AddComponent<engine::Camera>();
}

// Sets one delivery up (`choose` ends by aiming, which starts the run-up), bowls it with no
// swipe and follows the ball until the keeper has it or it has met the stumps; then puts the
// pitch back for the next.
Outcome Bowl(DeliveryScene& s, const engine::Camera& bowlingView,
             const std::function<void()>& choose) {
    Outcome o;
    s.ballProbe->Clear();
    s.triggerProbe->ballEntries = 0;
    s.gateProbe->ballEntries = 0;
    s.bowling->canBowl = true;
    choose();
    o.routine = s.bowling->bowledForThisSide + std::to_string(s.bowling->randomBowlingIndex);
    o.xMin = std::min(s.bowling->cursorObjXPosMin, s.bowling->cursorObjXPosMax);
    o.xMax = std::max(s.bowling->cursorObjXPosMin, s.bowling->cursorObjXPosMax);
    o.zMin = std::min(s.bowling->cursorObjZPosMin, s.bowling->cursorObjZPosMax);
    o.zMax = std::max(s.bowling->cursorObjZPosMin, s.bowling->cursorObjZPosMax);
    o.armed = s.gate->activeSelf();

    // The run-up holds nothing worth watching here: hurry through it.
    s.scene.time.timeScale = 20;
    while (s.bowling->IsSequenceRunning("CalculateVelocityAndBowlWithDelay")) s.Frames(1);
    s.scene.time.timeScale = kFlightTimeScale;

    int framesSinceStumps = 0;
    for (int i = 0; i < kFlightFrames && framesSinceStumps < 2; ++i) {
        s.Frames(1);
        if (!s.BallShown()) {
            o.taken = true;
            break;
        }
        if (s.ballProbe->stumpContacts > 0) {
            framesSinceStumps += 1;
            continue;
        }
        const Vec3 at = s.ballObject->transform.position();
        if (o.inView && (!InView(bowlingView, at) || !InView(*s.camera, at))) {
            o.inView = false;
            o.outOfView = at;
        }
    }
    o.pitched = s.ballProbe->firstPitch;
    o.triggerEntries = s.triggerProbe->ballEntries;
    o.gateEntries = s.gateProbe->ballEntries;
    o.stumpContacts = s.ballProbe->stumpContacts;

    s.bowling->StopAllSequences();
    s.ball->StopAllSequences();
    s.bowling->HideBall();
    s.bowling->ResetStumps();
    s.scene.time.timeScale = 1;
    s.Frames(1);
    return o;
}

void ExpectBelievable(const Outcome& o) {
    ASSERT_TRUE(o.pitched.has_value());
    EXPECT_GE(o.pitched->x, o.xMin - kPitchTolerance);
    EXPECT_LE(o.pitched->x, o.xMax + kPitchTolerance);
    EXPECT_GE(o.pitched->z, o.zMin - kPitchTolerance);
    EXPECT_LE(o.pitched->z, o.zMax + kPitchTolerance);
    EXPECT_NEAR(o.pitched->y, pitch::kPitchY, 0.01f);
    EXPECT_EQ(o.triggerEntries, 1);
    EXPECT_TRUE(o.inView) << o.outOfView.x << " " << o.outOfView.y << " " << o.outOfView.z;
    if (o.armed) {
        EXPECT_EQ(o.gateEntries, 1);
        EXPECT_GE(o.stumpContacts, 1);
    } else {
        EXPECT_EQ(o.stumpContacts, 0);
        EXPECT_TRUE(o.taken);
    }
}

// Two hundred deliveries as the chooser draws them, in four seeded runs of fifty.
class DrawnDeliveries : public testing::TestWithParam<std::uint32_t> {};

TEST_P(DrawnDeliveries, GoWhereTheyShould) {
    DeliveryScene s(GetParam());
    // "MEDIUM" arms the gate on a third of the deliveries, so both kinds come up often.
    game::ChallengeCreator::instance->targetCategory.assign(9, "MEDIUM");
    engine::Camera& bowlingView = BowlingPoseView(s);
    s.StartPractice();
    s.HoldDeliveries();
    int armed = 0;
    std::set<std::string> routines;
    for (int delivery = 0; delivery < 50; ++delivery) {
        const Outcome o = Bowl(s, bowlingView, [&] { s.bowling->ChooseBowlingType(); });
        SCOPED_TRACE("delivery " + std::to_string(delivery) + " " + o.routine);
        routines.insert(o.routine);
        armed += o.armed ? 1 : 0;
        ExpectBelievable(o);
    }
    EXPECT_GE(routines.size(), 8u);
    EXPECT_GT(armed, 8);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DrawnDeliveries, testing::Values(2024u, 7u, 31u, 99u));

// Every routine of a side aimed at each corner of its rectangle, and once at its middle with
// the gate armed.
class EveryRoutine : public testing::TestWithParam<const char*> {};

TEST_P(EveryRoutine, PitchesAtItsCornersAndHitsTheStumpsThroughTheGate) {
    const std::string side = GetParam();
    DeliveryScene s(3);
    engine::Camera& bowlingView = BowlingPoseView(s);
    auto& list =
        side == "Left" ? s.bowling->leftBowlingFunctions : s.bowling->rightBowlingFunctions;
    for (size_t entry = 0; entry < list.size(); ++entry) {
        for (int aim = 0; aim < 5; ++aim) {
            const bool middle = aim == 4;
            const Outcome o = Bowl(s, bowlingView, [&] {
                game::BowlingManager& b = *s.bowling;
                b.ResetLastInput();
                list[entry]();
                b.randomBowlingIndex = static_cast<int>(entry);
                b.bowledForThisSide = side;
                b.WicketKeeperPositioner();
                s.gate->SetActive(middle);
                const float x = middle ? (b.cursorObjXPosMin + b.cursorObjXPosMax) / 2
                                       : (aim % 2 ? b.cursorObjXPosMax : b.cursorObjXPosMin);
                const float z = middle ? (b.cursorObjZPosMin + b.cursorObjZPosMax) / 2
                                       : (aim / 2 ? b.cursorObjZPosMax : b.cursorObjZPosMin);
                b.cursorObjXPosMin = b.cursorObjXPosMax = x;
                b.cursorObjZPosMin = b.cursorObjZPosMax = z;
                b.AutoAim();
            });
            SCOPED_TRACE(o.routine + " aim " + std::to_string(aim));
            ExpectBelievable(o);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, EveryRoutine, testing::Values("Left", "Right"),
                         [](const auto& info) { return std::string(info.param); });

TEST(DeliveryPath, BallLeavesTheBowlersHandAtTheRelease) {
    DeliveryScene s(5);
    s.StartPractice();
    auto* figure = s.scene.Find("BowlerFigure");
    ASSERT_NE(figure, nullptr);
    auto* animator = figure->GetComponent<engine::Animator>();
    int frames = 0;
    while (!s.bowling->IsSequenceRunning("FollowBallForSomeTime") && frames < 600) {
        s.Frames(1);
        frames += 1;
    }
    ASSERT_LT(frames, 600);
    EXPECT_TRUE(animator->IsInState("FastBowling_01"));
    const Vec3 wrist = figure->transform.Find(bone::RightHand)->position();
    const Vec3 elbow = figure->transform.Find(bone::RightForeArm)->position();
    const Vec3 fingers = wrist + glm::normalize(wrist - elbow) * 0.08f;
    EXPECT_LT(glm::distance(fingers, pitch::kReleasePoint), 0.03f);
    EXPECT_LT(glm::distance(s.ballObject->transform.position(), pitch::kReleasePoint), 0.01f);
}

TEST(DeliveryPath, KnockedStumpsComeToRestOnTheTurfBesideTheWicketAndStandUpAtTheReset) {
    DeliveryScene s(3);
    const auto stumps = s.scene.FindGameObjectsWithTag("stump");
    ASSERT_EQ(stumps.size(), 3u);
    std::vector<Vec3> standing;
    for (size_t i = 0; i < stumps.size(); ++i) {
        standing.push_back(stumps[i]->transform.position());
        // As a quick ball sends them: back, up and tumbling.
        auto* body = stumps[i]->GetComponent<engine::Rigidbody>();
        body->SetVelocity({0.6f * (static_cast<float>(i) - 1), 1.5f, 4});
        body->SetAngularVelocity({8, 0, 3 * static_cast<float>(i)});
    }
    s.Frames(5 * 60);
    for (size_t i = 0; i < stumps.size(); ++i) {
        SCOPED_TRACE(stumps[i]->name);
        const Vec3 at = stumps[i]->transform.position();
        EXPECT_TRUE(stumps[i]->GetComponent<engine::Rigidbody>()->IsSleeping());
        // Lying on the turf, not in it, a few paces behind the wicket at most.
        EXPECT_GT(at.y, pitch::kPitchY);
        EXPECT_LT(at.y, pitch::kPitchY + 0.05f);
        EXPECT_LT(glm::distance(Vec3(at.x, 0, at.z), Vec3(standing[i].x, 0, standing[i].z)), 4.0f);
    }
    s.bowling->ResetStumps();
    s.Frames(60);
    for (size_t i = 0; i < stumps.size(); ++i) {
        EXPECT_LT(glm::distance(stumps[i]->transform.position(), standing[i]), 1e-4f);
        EXPECT_LT(glm::length(stumps[i]->transform.eulerAngles()), 1e-3f);
    }
}

}  // namespace
}  // namespace scene::test
