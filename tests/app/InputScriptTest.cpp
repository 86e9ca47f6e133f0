// Reading and playing input scripts: the language, and what each action does to the input of a
// small fixture scene, frame by frame.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace {

using app::ScriptStep;
using Type = engine::InputEvent::Type;

// Feeds the text through a string stream, so no file is needed. Trouble comes back in the result's
// error text, which is empty for a good script, so callers look at it before they use the steps.
app::InputScriptParse Parse(const std::string& text) {
    std::istringstream in(text);
    return app::ParseInputScript(in);
}

TEST(InputScript, AMalformedLineIsRefusedWithItsNumber) {
    struct Case {
        std::string script;
        std::string error;
    };
    // With a single word after `key`, that word is read as the key's name, so `key down` fails as
    // an unknown key rather than as a missing one. A negative swipe time gets the same message as
    // one left out, and `1e18` and `nan` are refused even though both read as numbers.
    const Case cases[] = {
        {"wait 1\njump 3\n", "input: line 2: unknown action 'jump'"},
        {"# a comment\n\ntap\n", "input: line 3: 'tap' wants the name of a control"},
        {"tap Play soon\n", "input: line 1: 'tap Play' wants its longest wait in seconds"},
        {"key Space\n", "input: line 1: unknown key 'Space'"},
        {"key down\n", "input: line 1: unknown key 'down'"},
        {"key sideways P\n", "input: line 1: 'key' wants a key name, or down or up"},
        {"swipe 0.1 0.2 0.3 0.4\n", "input: line 1: 'swipe' wants X0 Y0 X1 Y1"},
        {"swipe 0.1 0.2 0.3 0.4 -1\n", "input: line 1: 'swipe' wants X0 Y0 X1 Y1"},
        {"wait -2\n", "input: line 1: 'wait' wants a number of seconds"},
        {"wait 1e18\n", "input: line 1: 'wait' wants a number of seconds"},
        {"wait nan\n", "input: line 1: 'wait' wants a number of seconds"},
        {"frames 2.5\n", "input: line 1: 'frames' wants a whole number"},
        {"touch down 0.5\n", "input: line 1: 'touch' wants down, move or up"},
        {"touch up 0.5 x 1\n", "input: line 1: 'touch up' wants X Y as numbers"},
        {"touch move 0.5 0.5 one\n", "input: line 1: a finger is a whole number"},
        {"touch cancel\n", "input: line 1: 'touch cancel' wants a finger"},
        {"pointer press 0 0\n", "input: line 1: 'pointer' wants down, move or up"},
        {"screen 1280\n", "input: line 1: 'screen' wants a width and a height"},
        {"screen 0 720\n", "input: line 1: 'screen' wants a width and a height"},
        {"seed -1\n", "input: line 1: 'seed' wants one whole number"},
        {"seed 1\nwait 1\nseed 2\n", "input: line 3: the seed is given twice"},
        {"end now\n", "input: line 1: 'end' takes nothing after it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto parsed = Parse(c.script);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. The real message may go on after the expected text without failing the
        // case.
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << parsed.error;
    }
}

TEST(InputScript, EveryActionReadsIntoItsStep) {
    const auto parsed = Parse(
        "seed 42   # the run's seed\n"
        "screen 800 600\n"
        "tap ShowChallenges\n"
        "tap AcceptThisChallenge 90\n"
        "key Escape\n"
        "key down F11\n"
        "swipe 0.5 0.3 0.8 0.2 0.1\n"
        "wait 0.5\n"
        "frames 3\n"
        "touch down 0.25 0.75 2\n"
        "touch cancel 2\n"
        "pointer up 0.5 0.5 1\n"
        "end\n");
    // The checks on the error and the step count are fatal because the lines below dereference the
    // seed and index the steps.
    ASSERT_EQ(parsed.error, "");
    ASSERT_TRUE(parsed.script.seed);
    EXPECT_EQ(*parsed.script.seed, 42u);
    const auto& s = parsed.script.steps;
    ASSERT_EQ(s.size(), 12u);
    EXPECT_EQ(s[0].kind, ScriptStep::Kind::Screen);
    EXPECT_EQ(s[0].width, 800);
    EXPECT_EQ(s[1].name, "ShowChallenges");
    // A tap that gives no wait of its own gets 30 seconds; the next one asks for 90.
    EXPECT_DOUBLE_EQ(s[1].seconds, 30);
    EXPECT_DOUBLE_EQ(s[2].seconds, 90);
    // Steps remember their source line, counted from 1 with the seed line included. The player
    // needs it to name the line of a tap that fails.
    EXPECT_EQ(s[2].line, 4);
    EXPECT_EQ(s[3].kind, ScriptStep::Kind::Key);
    EXPECT_EQ(s[4].event.type, Type::KeyDown);
    EXPECT_EQ(s[4].event.key, engine::Key::F11);
    EXPECT_EQ(s[5].kind, ScriptStep::Kind::Swipe);
    // Waits in seconds are already frames once parsed: 0.5 s at 60 frames a second is 30. `frames
    // 3` is kept as it is.
    EXPECT_EQ(s[6].frames, 30);
    EXPECT_EQ(s[7].frames, 3);
    EXPECT_EQ(s[8].event.type, Type::TouchDown);
    EXPECT_EQ(s[8].event.id, 2);
    // Positions stay fractions of the screen in the step. They become pixels only when played, as
    // the swipe test below shows.
    EXPECT_DOUBLE_EQ(s[8].y0, 0.75);
    EXPECT_EQ(s[9].event.type, Type::TouchCancel);
    EXPECT_EQ(s[10].event.type, Type::Up);
    EXPECT_EQ(s[10].event.id, 1);
    EXPECT_EQ(s[11].kind, ScriptStep::Kind::End);
}

// A 1280x720 screen whose Play button the test shows when it likes.
struct ScriptFixture : ::testing::Test {
    engine::Scene scene{1};
    // Points into the scene, which owns the object; the fixture never deletes it.
    engine::GameObject* play = nullptr;
    int clicks = 0;

    // The button is hidden before the scene starts, so each test begins with nothing to tap and
    // chooses its own moment to show it.
    void SetUp() override {
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        play = &scene.CreateObject("Play", &canvas.transform);
        auto& rect = play->AddComponent<engine::UiRect>();
        // The offset is taken from the middle of the screen: (640, 360) plus (320, 180) puts the
        // button's centre at (960, 540), the point where the tap test expects the finger.
        rect.anchoredPosition = {320, 180};
        rect.sizeDelta = {200, 80};
        play->AddComponent<engine::Image>();
        play->AddComponent<engine::Button>().onClick = [this] { ++clicks; };
        play->SetActive(false);
        scene.Start();
    }
    // One frame as a run steps it; false when the script ended the run.
    bool Frame(app::ScriptPlayer& player) {
        // The player goes first so that its input is there for the step that follows. When it ends
        // the run, the scene is not stepped, so no frame is played after the end.
        if (!player.BeforeFrame(scene)) return false;
        scene.Step(1.0f / 60);
        return true;
    }
    app::ScriptPlayer Player(const std::string& text) {
        auto parsed = Parse(text);
        // A fatal assertion can't be used in a function that returns a value, so a script that
        // fails to parse is recorded as a failure and the test carries on.
        EXPECT_EQ(parsed.error, "");
        return app::ScriptPlayer(std::move(parsed.script));
    }
};

TEST_F(ScriptFixture, ATapWaitsForItsButtonThenPressesItsCentreOnce) {
    auto player = Player("tap Play\n");
    // Ninety frames are 1.5 s, well inside the default wait of 30 s, so the tap must still be
    // looking, with neither a click nor a failure.
    for (int i = 0; i < 90; ++i) ASSERT_TRUE(Frame(player));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(player.finished());
    play->SetActive(true);
    ASSERT_TRUE(Frame(player));  // the finger goes down
    ASSERT_EQ(scene.input.touchCount(), 1);
    EXPECT_EQ(scene.input.GetTouch(0).position, engine::Vec2(960, 540));
    EXPECT_EQ(clicks, 0);
    ASSERT_TRUE(Frame(player));  // and comes up: the click
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(player.finished());
    // Further frames must not repeat the tap. Whether they report the run as going on is left
    // unchecked, as only the click count matters here.
    for (int i = 0; i < 10; ++i) Frame(player);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptFixture, ATapWhoseButtonNeverShowsFailsAfterItsWaitNamingItsLine) {
    auto player = Player("wait 1\ntap Play 2\n");
    // Counts the frames played until the tap gives up. The limit of 1000 stops the loop if the
    // player never does; the expected count is about 180.
    int frames = 0;
    while (Frame(player)) ASSERT_LT(++frames, 1000);
    EXPECT_EQ(player.failure(), "input: Play was not shown by line 2");
    // A second of waiting, then two of looking.
    EXPECT_NEAR(frames, 60 + 120, 2);
    EXPECT_EQ(clicks, 0);
}

// Being active is not enough for a tap: something lying over the button counts as the button not
// being shown. The tap waits out its second and fails instead of pressing the cover.
TEST_F(ScriptFixture, ACoveredButtonIsNotTapped) {
    play->SetActive(true);
    // Made after Play under the same canvas, so it comes later among the siblings and lies on top.
    // At 1280 by 720 it hides the whole screen, wherever the button sits.
    auto& cover = scene.CreateObject("Cover", &scene.Find("Canvas")->transform);
    cover.AddComponent<engine::UiRect>().sizeDelta = {1280, 720};
    cover.AddComponent<engine::Image>();
    auto player = Player("tap Play 1\n");
    while (Frame(player)) {
    }
    EXPECT_EQ(player.failure(), "input: Play was not shown by line 1");
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptFixture, ASwipeDragsOneFingerAcrossItsFramesInScreenFractions) {
    // 0.05 s at 60 frames a second is three frames of travel, which makes four events: one at each
    // end and two between.
    auto player = Player("swipe 0.25 0.5 0.75 0.5 0.05\n");  // three frames
    std::vector<engine::InputEvent> seen;
    while (!player.finished()) {
        ASSERT_TRUE(Frame(player));
        // The applied events are gathered after each step, before the next frame brings its own.
        for (const auto& e : scene.input.appliedEvents()) seen.push_back(e);
    }
    ASSERT_EQ(seen.size(), 4u);
    const Type types[] = {Type::TouchDown, Type::TouchMove, Type::TouchMove, Type::TouchUp};
    // The swipe runs from 0.25 × 1280 = 320 to 0.75 × 1280 = 960. Each third of those 640 pixels
    // is about 213.3, giving 320, 533.3, 746.7 and 960. The height stays at 0.5 × 720 = 360.
    const float xs[] = {320, 320 + 640.0f / 3, 320 + 1280.0f / 3, 960};
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].type, types[i]);
        EXPECT_FLOAT_EQ(seen[i].position.x, xs[i]);
        EXPECT_FLOAT_EQ(seen[i].position.y, 360);
    }
}

TEST_F(ScriptFixture, KeysWaitsAndRecordedEventsLandOnTheirFrames) {
    // Recorded events take no frame of their own, so the touch and the Escape key land together.
    // The `frames 1` after them is the frame they land in, not an empty one that follows. `key P`
    // differs: it uses two frames, one down and one up.
    auto player = Player(
        "key P\n"
        "frames 2\n"
        "touch down 0.5 0.5 4\n"
        "key down Escape\n"
        "frames 1\n"
        "touch up 0.5 0.5 4\n"
        "frames 1\n"
        "end\n");
    std::vector<std::vector<Type>> frames;
    while (Frame(player)) {
        std::vector<Type> types;
        for (const auto& e : scene.input.appliedEvents()) types.push_back(e.type);
        // Frames without events are stored as empty lists, so a place in the outer list is also a
        // frame number and a wait can be checked.
        frames.push_back(types);
    }
    // P down, P up, the two frames waited, then the two recorded frames; `end` stops the
    // run before the frame it is read in.
    const std::vector<std::vector<Type>> expected = {
        {Type::KeyDown}, {Type::KeyUp}, {}, {}, {Type::TouchDown, Type::KeyDown}, {Type::TouchUp}};
    EXPECT_EQ(frames, expected);
    EXPECT_TRUE(player.failure().empty());
}

}  // namespace
