// The frame loop keeps its list of components that get frame steps from frame to frame; each
// case changes the scene one way and checks who steps, that frame and the next.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Writes its name in the journal on each frame step, then runs its one-off action.
class Stepper : public Component {
  public:
    Stepper(Journal& journal, std::string id) : journal(journal), id(std::move(id)) {}
    void OnFrame() override {
        journal.push_back(id);
        if (action) std::exchange(action, nullptr)();
    }
    std::function<void()> action;

  private:
    Journal& journal;
    std::string id;
};

// A stepper that inherits its frame step, and one that hides it.
class DerivedStepper : public Stepper {
  public:
    using Stepper::Stepper;
};
class PrivateStepper : public Component {
  public:
    explicit PrivateStepper(Journal& journal) : journal(journal) {}

  private:
    void OnFrame() override { journal.push_back("private"); }
    Journal& journal;
};
// A component with no frame step of its own.
class Quiet : public Component {};

struct World {
    Journal journal;
    Scene scene;
    GameObject& first = scene.CreateObject("first");
    GameObject& second = scene.CreateObject("second");
    Stepper& a = first.AddComponent<Stepper>(journal, "a");
    Stepper& b = second.AddComponent<Stepper>(journal, "b");

    World() { scene.Start(); }
    Journal Frame() {
        journal.clear();
        scene.Step(1 / 60.f);
        return journal;
    }
};

TEST(FrameList, ChangesMadeDuringTheLoopFollowTheFrameOrder) {
    struct Case {
        const char* name;
        std::function<void(World&)> during;  // run by a's step, before b's
        Journal thisFrame, nextFrame;
    };
    const std::vector<Case> cases = {
        {"b disabled", [](World& w) { w.b.enabled = false; }, {"a"}, {"a"}},
        {"b's object deactivated", [](World& w) { w.second.SetActive(false); }, {"a"}, {"a"}},
        {"b's object put under an inactive parent",
         [](World& w) {
             auto& off = w.scene.CreateObject("off");
             off.SetActive(false);
             w.second.transform.SetParent(&off.transform);
         },
         {"a"},
         {"a"}},
        {"b's object destroyed", [](World& w) { w.scene.Destroy(w.second); }, {"a", "b"}, {"a"}},
        {"a component added",
         [](World& w) { w.second.AddComponent<Stepper>(w.journal, "c"); },
         {"a", "b"},
         {"a", "b", "c"}},
        {"b disabled and enabled again",
         [](World& w) {
             w.b.enabled = false;
             w.b.enabled = true;
         },
         {"a", "b"},
         {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.Frame();
        w.a.action = [&] { c.during(w); };
        EXPECT_EQ(w.Frame(), c.thisFrame);
        EXPECT_EQ(w.Frame(), c.nextFrame);
    }
}

TEST(FrameList, AComponentEnabledOrActivatedDuringTheLoopStepsFromTheNextFrame) {
    World w;
    w.b.enabled = false;
    w.Frame();
    w.a.action = [&] { w.b.enabled = true; };
    EXPECT_EQ(w.Frame(), (Journal{"a"}));
    EXPECT_EQ(w.Frame(), (Journal{"a", "b"}));

    w.second.SetActive(false);
    w.Frame();
    w.a.action = [&] { w.second.SetActive(true); };
    EXPECT_EQ(w.Frame(), (Journal{"a"}));
    EXPECT_EQ(w.Frame(), (Journal{"a", "b"}));
}

TEST(FrameList, EveryClassWithAFrameStepGetsItWhereverItIsDeclared) {
    World w;
    w.second.AddComponent<Quiet>();
    w.second.AddComponent<DerivedStepper>(w.journal, "derived");
    w.second.AddComponent<PrivateStepper>(w.journal);
    EXPECT_EQ(w.Frame(), (Journal{"a", "b", "derived", "private"}));
}

}  // namespace
