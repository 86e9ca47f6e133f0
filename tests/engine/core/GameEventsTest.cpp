/*
 * Checks how events reach listeners: the order they are called in, what happens when one leaves or
 * joins while an Emit is running, and the "active" event that a Scene sends. The listeners are
 * lambdas that write into locals captured by reference, and the expectations read those locals
 * after the emits. In each test the GameEvents or Scene is declared before its subscriptions, so
 * it is destroyed after them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameEvents.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

TEST(GameEvents, ListenersHearEachEventInTheOrderTheySubscribed) {
    GameEvents events;
    std::vector<std::string> heard;
    GameEventSubscription a(events, [&](const GameEvent& e) {
        heard.push_back("a:" + std::string(e.name) + ":" + std::string(e.text));
    });
    GameEventSubscription b(events, [&](const GameEvent& e) {
        heard.push_back("b:" + std::string(e.name) + ":" + std::string(e.text));
    });
    events.Emit("result", "Won");
    // Emitted without a text, so the entries expected for it end in a bare colon.
    events.Emit("ball");
    EXPECT_EQ(heard,
              (std::vector<std::string>{"a:result:Won", "b:result:Won", "a:ball:", "b:ball:"}));
}

TEST(GameEvents, ASubscriptionEndsWithItsHolderEvenDuringAnEmit) {
    GameEvents events;
    int first = 0, second = 0;
    // Held by pointer so that the first listener can end the second subscription from inside its
    // own call.
    auto later = std::make_unique<GameEventSubscription>();
    GameEventSubscription a(events, [&](const GameEvent&) {
        ++first;
        later.reset();  // the second listener leaves while the first is being called
    });
    *later = GameEventSubscription(events, [&](const GameEvent&) { ++second; });
    events.Emit("ball");
    events.Emit("ball");
    EXPECT_EQ(first, 2);
    // The first listener subscribed earlier, so its reset comes before the second one's turn
    // within the very same emit.
    EXPECT_EQ(second, 0);
    {
        GameEventSubscription c(events, [&](const GameEvent&) { ++second; });
        events.Emit("ball");
    }
    events.Emit("ball");
    EXPECT_EQ(second, 1);
}

TEST(GameEvents, AListenerAddedDuringAnEmitHearsOnlyLaterEvents) {
    GameEvents events;
    std::vector<GameEventSubscription> added;
    int late = 0;
    GameEventSubscription a(events, [&](const GameEvent&) {
        // The guard keeps it to one new listener; without it each emit would add another and late
        // would no longer count a single one.
        if (added.empty()) added.emplace_back(events, [&](const GameEvent&) { ++late; });
    });
    events.Emit("ball");
    EXPECT_EQ(late, 0);
    events.Emit("ball");
    EXPECT_EQ(late, 1);
}

// Showing and hiding an object is said once per change, after the tree knows its new state.
TEST(GameEvents, SetActiveSaysEachChangeOfAnObjectsOwnFlag) {
    Scene scene;
    auto& screen = scene.CreateObject("pauseScreen");
    auto& child = scene.CreateObject("title", &screen.transform);
    struct Heard {
        std::string name;
        bool on;
        bool inHierarchy;
    };
    std::vector<Heard> heard;
    GameEventSubscription s(scene.events, [&](const GameEvent& e) {
        // Other event names are ignored, so only changes of the flag are counted.
        if (e.name == "active")
            heard.push_back({e.object->name, e.on, e.object->activeInHierarchy()});
    });
    screen.SetActive(false);
    screen.SetActive(false);  // no change: nothing said
    child.SetActive(false);   // under a hidden parent: its own flag still changed
    screen.SetActive(true);
    // Four calls but three changes: screen off, child off, screen on. ASSERT stops the test here
    // if entries are missing, before they are indexed.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].name, "pauseScreen");
    EXPECT_FALSE(heard[0].on);
    EXPECT_FALSE(heard[0].inHierarchy);
    EXPECT_EQ(heard[1].name, "title");
    EXPECT_FALSE(heard[1].on);
    EXPECT_TRUE(heard[2].on);
    EXPECT_TRUE(heard[2].inHierarchy);
}

}  // namespace
