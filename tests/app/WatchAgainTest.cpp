// Watching an innings again: the run's own input played on a copy of its store, ball for ball
// the same innings, with the real progress left alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "app/InningsLog.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresses.h"
#include "scene/ui/ReplayControls.h"

namespace {

namespace fs = std::filesystem;

// Plays an autoplay challenge to its result, takes the session's input from it as a ReplaySource
// and plays a second session from that source with the same options. PlayOut drives both through
// the same order of BeforeFrame, Step and AfterFrame, so their innings logs and frame counts can
// be compared directly. Read takes the store's bytes before the replay and again after it, to show
// that the replay wrote nothing there.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

long PlayOut(app::GameSession& session, long most) {
    long frames = 0;
    // The limit is tested first, so no further frame is begun once it is reached.
    while (frames < most && session.BeforeFrame()) {
        session.scene().Step(1.0f / 60);
        ++frames;
        if (session.AfterFrame()) break;
    }
    return frames;
}

TEST(WatchAgain, TheReplayPlaysTheSameInningsAndChangesNothingStored) {
    char name[] = "/tmp/crease-watch-XXXXXX";
    const fs::path dir = mkdtemp(name);
    app::Options options;
    options.headless = true;
    options.keepInput = true;
    options.play = "challenge";
    options.challengeNumber = 6;
    options.autoplay = true;
    options.seed = 31;
    options.prefsPath = (dir / "p.db").string();
    engine::LogCapture quiet;
    app::GameSession original(options);
    ASSERT_EQ(original.error(), "");
    PlayOut(original, 2L * 60 * 60 * 60);
    ASSERT_TRUE(original.InningsDone());
    ASSERT_GE(original.matchFrame(), 0);
    // The result screen offers it.
    EXPECT_TRUE(engine::PressPointOf(original.scene(), "ReplayLastInnings"));
    // Read after the original has stored its result and before the replay exists, so any later
    // difference comes from the replay.
    const std::string stored = Read(options.prefsPath);

    // The replay is given a pointer to this source, so the source is declared first and outlives
    // it.
    app::ReplaySource source = original.Replay();
    app::GameSession replay(options, &source);
    ASSERT_EQ(replay.error(), "");
    PlayOut(replay, 2L * 60 * 60 * 60);
    scene::ui::DressForReplay(replay.scene());
    const auto& was = original.innings().balls();
    const auto& again = replay.innings().balls();
    ASSERT_EQ(again.size(), was.size());
    for (size_t i = 0; i < was.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(again[i].label, was[i].label);
        ASSERT_EQ(again[i].shot.has_value(), was[i].shot.has_value());
        if (was[i].shot) {
            // Compared without a tolerance: the same input over the same steps must give the very
            // same numbers, not close ones.
            EXPECT_EQ(again[i].shot->x, was[i].shot->x);
            EXPECT_EQ(again[i].shot->z, was[i].shot->z);
        }
    }
    EXPECT_EQ(replay.scene().time.frameCount, original.scene().time.frameCount);
    // Hidden from sight, the controls still take presses where they did; the tag shows.
    EXPECT_TRUE(engine::PressPointOf(replay.scene(), "ReplayLastInnings"));
    for (const auto& o : replay.scene().Objects())
        if (o->name == "ReplayLastInnings") {
            // Zero alpha hides the image while the object stays in the scene, which is how it can
            // still be pressed.
            EXPECT_EQ(o->GetComponent<engine::Image>()->color.a, 0);
        }
    const engine::GameObject* tag = replay.scene().Find("ReplayTagText");
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->GetComponent<engine::Text>()->text, "<b>REPLAY</b>");
    EXPECT_EQ(Read(options.prefsPath), stored);
    fs::remove_all(dir);
}

}  // namespace
