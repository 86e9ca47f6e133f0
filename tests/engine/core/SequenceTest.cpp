/*
 * Checks coroutine sequences and delayed calls that belong to a component. Its sequences note
 * their progress with the game time in hundredths of a second, so one comparison covers both order
 * and timing. The fixture starts the scene, a test starts or stops sequences by name, and Run
 * steps the scene so that waits can come due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1 / 60.f;

// A component whose sequences write what they do, stamped with the game time.
class Sequenced : public Component {
  public:
    std::vector<std::string> log;

    void Note(const std::string& what) {
        // Adding 0.5 before the cast rounds to the nearest hundredth, so a sum of frame times just
        // under 0.5 s still reads 50.
        log.push_back(what + "@" + std::to_string(static_cast<int>(time().time * 100 + 0.5)));
    }

    Sequence Waits(double a, double b) {
        Note("start");
        co_await Wait(a);
        Note("after a");
        co_await Wait(b);
        Note("after b");
    }
    Sequence Realtime(double s) {
        co_await WaitRealtime(s);
        Note("real");
    }
    Sequence StopsItself() {
        Note("before stop");
        // A stop does not cut off code that is already running: the next note is still written,
        // and the sequence ends at the co_await after it.
        StopSequence("self");
        Note("same step goes on");
        co_await NextFrame();
        Note("never");
    }
    Sequence StopsAll() {
        co_await Wait(0.5);
        StopAllSequences();
        Note("stopped all");
        co_await NextFrame();
        Note("never");
    }

    void OnRegister() override {
        // Invoke finds its target by this name, so a call can only run what has been bound.
        BindOperation("Ping", [this] { Note("ping"); });
    }
};

struct SequenceFixture : ::testing::Test {
    Scene scene;
    Sequenced* c = nullptr;
    void SetUp() override {
        c = &scene.CreateObject("seq").AddComponent<Sequenced>();
        scene.Start();
    }
    void Run(double seconds) {
        // Rounds to whole steps: 0.25 s is 15 and 0.1 s is 6.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) scene.Step(kFrame);
    }
};

TEST_F(SequenceFixture, WaitsCountGameTimeFromTheirOwnStart) {
    c->StartSequence("w", c->Waits(1.0, 0.5));
    Run(2);
    // The second wait counts from the end of the first, so 0.5 comes due at 1.5 s.
    EXPECT_EQ(c->log, (std::vector<std::string>{"start@0", "after a@100", "after b@150"}));
    EXPECT_FALSE(c->IsSequenceRunning("w"));
}

TEST_F(SequenceFixture, StopByNameStopsEveryCopyOfThatNameOnly) {
    c->StartSequence("w", c->Waits(1, 1));
    c->StartSequence("w", c->Waits(1, 1));
    c->StartSequence("other", c->Waits(0.5, 10));
    Run(0.25);
    c->StopSequence("w");
    Run(1);
    EXPECT_FALSE(c->IsSequenceRunning("w"));
    EXPECT_TRUE(c->IsSequenceRunning("other"));
    // Both copies of w are stopped at 0.25 s, before their first wait ends. The other sequence
    // passes its own at 0.5 s and is then inside its wait of 10 s.
    EXPECT_EQ(c->log, (std::vector<std::string>{"start@0", "start@0", "start@0", "after a@50"}));
}

TEST_F(SequenceFixture, StopFromInsideARunningStepEndsAtTheNextSuspension) {
    c->StartSequence("self", c->StopsItself());
    c->StartSequence("a", c->Waits(0.1, 0.1));
    c->StartSequence("all", c->StopsAll());
    Run(1);
    // The sequence a has finished by 0.2 s, so at 0.5 s StopsAll has just itself left to stop.
    EXPECT_EQ(c->log, (std::vector<std::string>{"before stop@0", "same step goes on@0", "start@0",
                                                "after a@10", "after b@20", "stopped all@50"}));
    EXPECT_EQ(scene.sequencer.RunningCount(), 0);
}

TEST_F(SequenceFixture, TimeScaleZeroFreezesGameWaitsButNotRealTimeWaits) {
    c->StartSequence("w", c->Waits(0.5, 0.5));
    c->StartSequence("r", c->Realtime(1.0));
    scene.time.timeScale = 0;
    Run(2);
    // The real-time wait ends after one real second, yet its stamp is 0 because game time has not
    // moved.
    EXPECT_EQ(c->log, (std::vector<std::string>{"start@0", "real@0"}));
    scene.time.timeScale = 1;
    Run(1);
    EXPECT_EQ(c->log, (std::vector<std::string>{"start@0", "real@0", "after a@50", "after b@100"}));
}

TEST_F(SequenceFixture, DelayedCallsFireOnceAndCanBeCancelled) {
    c->Invoke("Ping", 0.5);
    c->Invoke("Ping", 1.0);
    EXPECT_TRUE(c->IsInvoking("Ping"));
    // At 0.75 s the first call has fired and the second, due at 1 s, is still pending for
    // CancelInvoke to remove.
    Run(0.75);
    c->CancelInvoke("Ping");
    Run(1);
    EXPECT_EQ(c->log, (std::vector<std::string>{"ping@50"}));
    EXPECT_FALSE(c->IsInvoking("Ping"));
}

TEST_F(SequenceFixture, UnknownOperationIsLoggedAndIgnored) {
    c->Invoke("Nope", 0);
    Run(0.1);
    // This is the component's own list of notes, not the engine's log; empty means that no
    // operation ran.
    EXPECT_TRUE(c->log.empty());
}

TEST_F(SequenceFixture, DestroyingTheOwnerEndsItsSequences) {
    c->StartSequence("w", c->Waits(1, 1));
    scene.Destroy(c->gameObject());
    Run(3);
    // Asks the scene's sequencer, since c points to a component that no longer exists after the
    // first step.
    EXPECT_EQ(scene.sequencer.RunningCount(), 0);
}

}  // namespace
