/*
 * Checks the scene's life cycle: startup phases, activity, lookup, deferred destruction and the
 * clocks. A probe component writes its callbacks into a journal that the test compares as a whole,
 * so order counts as much as content. Time is driven by hand through Step, 60 steps standing for
 * one real second, and a counting system shows how many physics steps those frames produce.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Records the phase calls of every component into one shared journal.
class PhaseProbe : public Component {
  public:
    // Probes share the journal by reference, which keeps calls from different components in one
    // order. The tests declare it before the scene so that it outlives the probes.
    PhaseProbe(std::vector<std::string>& journal, std::string id)
        : journal(journal), id(std::move(id)) {}
    void OnRegister() override { journal.push_back("register " + id); }
    void OnWire() override { journal.push_back("wire " + id); }
    void OnFrame() override { journal.push_back("frame " + id); }
    void OnActivate() override { journal.push_back("activate " + id); }
    void OnDeactivate() override { journal.push_back("deactivate " + id); }

  private:
    std::vector<std::string>& journal;
    std::string id;
};

// With registration finished first, a component can rely in its wiring on the others being
// registered, even those on child objects such as b.
TEST(SceneStartup, EveryRegistrationRunsBeforeAnyWiring) {
    std::vector<std::string> journal;
    Scene scene;
    auto& a = scene.CreateObject("a");
    a.AddComponent<PhaseProbe>(journal, "a1");
    a.AddComponent<PhaseProbe>(journal, "a2");
    scene.CreateObject("b", &a.transform).AddComponent<PhaseProbe>(journal, "b");
    scene.Start();
    EXPECT_EQ(journal, (std::vector<std::string>{"register a1", "register a2", "register b",
                                                 "wire a1", "wire a2", "wire b"}));
}

// There is no later startup pass to wait for, so both calls must have happened by the time
// AddComponent returns.
TEST(SceneStartup, ComponentAddedAfterStartGetsBothPhasesAtOnce) {
    std::vector<std::string> journal;
    Scene scene;
    scene.Start();
    scene.CreateObject("late").AddComponent<PhaseProbe>(journal, "late");
    EXPECT_EQ(journal, (std::vector<std::string>{"register late", "wire late"}));
}

TEST(SceneFrame, InactiveParentSilencesChildrenAndActivationIsReported) {
    std::vector<std::string> journal;
    Scene scene;
    auto& parent = scene.CreateObject("parent");
    auto& child = scene.CreateObject("child", &parent.transform);
    child.AddComponent<PhaseProbe>(journal, "c");
    scene.Start();
    // Drops the register and wire entries, so that only the effects of the two switches remain.
    journal.clear();

    parent.SetActive(false);
    scene.Step(1 / 60.f);
    // The child keeps its own flag and is inactive only through its parent. Find skips it in that
    // state.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(scene.Find("child"), nullptr);
    EXPECT_EQ(scene.FindIncludingInactive("child"), &child);
    parent.SetActive(true);
    scene.Step(1 / 60.f);
    // Two steps ran but there is one frame entry: the step under the inactive parent gave the
    // child none.
    EXPECT_EQ(journal, (std::vector<std::string>{"deactivate c", "activate c", "frame c"}));
}

TEST(SceneLookup, FindsByNameTagAndChildPath) {
    Scene scene;
    auto& root = scene.CreateObject("root");
    auto& arm = scene.CreateObject("arm", &root.transform);
    auto& hand = scene.CreateObject("hand", &arm.transform);
    hand.tag = "Ball";
    EXPECT_EQ(scene.FindWithTag("Ball"), &hand);
    EXPECT_EQ(root.transform.Find("arm/hand"), &hand.transform);
    EXPECT_EQ(root.transform.Find("arm/foot"), nullptr);
    // Root and arm still carry the default tag; hand was given another.
    EXPECT_EQ(scene.FindGameObjectsWithTag("Untagged").size(), 2u);
}

TEST(SceneFrame, DestroyTakesEffectAtTheEndOfTheFrameWithChildren) {
    Scene scene;
    auto& a = scene.CreateObject("a");
    scene.CreateObject("a child", &a.transform);
    scene.Start();
    scene.Destroy(a);
    // Destroy only marks the object; it can be found until the step ends.
    EXPECT_NE(scene.Find("a"), nullptr);
    scene.Step(1 / 60.f);
    EXPECT_EQ(scene.FindIncludingInactive("a"), nullptr);
    EXPECT_EQ(scene.FindIncludingInactive("a child"), nullptr);
}

TEST(SceneTime, ScaledRealAndSmoothedTime) {
    Scene scene;
    scene.Start();
    for (int i = 0; i < 60; ++i) scene.Step(1 / 60.f);
    scene.time.timeScale = 0.5f;
    for (int i = 0; i < 60; ++i) scene.Step(1 / 60.f);
    // One second at full scale and one at half give 1.5 s of game time, against 2 s of real time.
    EXPECT_NEAR(scene.time.time, 1.5, 1e-4);
    EXPECT_NEAR(scene.time.realtimeSinceStartup, 2.0, 1e-4);
    EXPECT_NEAR(scene.time.deltaTime, 1 / 120.f, 1e-6);
    EXPECT_NEAR(scene.time.unscaledDeltaTime, 1 / 60.f, 1e-6);
    // The smoothed value lags behind a change of scale and has had 60 steps to settle, hence the
    // wider tolerance than for deltaTime.
    EXPECT_NEAR(scene.time.smoothDeltaTime, 1 / 120.f, 1e-4);
    EXPECT_EQ(scene.time.frameCount, 120);
}

// Counts physics steps through the system hook.
class StepCounter : public SceneSystem {
  public:
    // System<T>() builds the system from the scene when first asked for it and hands back the same
    // instance afterwards.
    explicit StepCounter(Scene&) {}
    void FixedStep(float dt) override {
        ++steps;
        total += dt;
    }
    int steps = 0;
    double total = 0;
};

TEST(SceneTime, PhysicsStepsFollowGameTimeAndStopAtTimeScaleZero) {
    Scene scene;
    auto& counter = scene.System<StepCounter>();
    scene.Start();
    for (int i = 0; i < 60; ++i) scene.Step(1 / 60.f);
    // Fifty steps in one second means 0.02 s each. That is longer than a frame, so some frames run
    // no physics step.
    EXPECT_EQ(counter.steps, 50);
    scene.time.timeScale = 0;
    for (int i = 0; i < 60; ++i) scene.Step(1 / 60.f);
    EXPECT_EQ(counter.steps, 50);
    EXPECT_EQ(&scene.System<StepCounter>(), &counter);
}

}  // namespace
