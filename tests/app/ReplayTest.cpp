// Recording a run's input and playing it again: the same report, byte for byte, and the same
// saved progress, whether the run was batted by the autoplay batter or by a script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/HeadlessRun.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// Each test makes a headless run that writes a recording, feeds that recording to a second run and
// compares the report and store files the two leave behind; the last test spoils a recording
// instead and expects it to be refused. HeadlessRun gathers one run's options and derives its file
// names from a label, so the original and the replay never share a store. Replay passes on just
// the mode, the challenge number and the recording's path, so seed and input have to come from the
// recording. Files are read from disk, so Go must return first.
class TempDir {
  public:
    TempDir() {
        char name[] = "/tmp/crease-replay-XXXXXX";
        // mkdtemp writes the unique suffix over the six X's in place, so the name has to be a
        // writable array and not a pointer to a literal.
        path = mkdtemp(name);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

// Binary mode keeps every byte as stored, which the byte-for-byte comparisons need. A file that
// cannot be opened reads as an empty string.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

void Write(const fs::path& file, const std::string& text) {
    // The unnamed stream is closed at the end of this statement, so the text is on disk before a
    // run opens the file. An existing file is replaced.
    std::ofstream(file, std::ios::binary) << text;
}

// One headless run into its own store, report and, when asked, recording.
struct HeadlessRun {
    app::Options options;
    explicit HeadlessRun(const fs::path& dir, const std::string& name) {
        options.headless = true;
        options.prefsPath = (dir / (name + ".db")).string();
        options.reportPath = (dir / (name + ".jsonl")).string();
    }
    HeadlessRun& Play(const std::string& play, int challenge = 0) {
        options.play = play;
        options.challengeNumber = challenge;
        return *this;
    }
    int Go() {
        engine::LogCapture quiet;
        return app::RunHeadless(options);
    }
    std::string report() const { return Read(options.reportPath); }
    std::string store() const { return Read(options.prefsPath); }
};

// Plays the recording again, without the autoplay batter or the script that made it.
HeadlessRun Replay(const HeadlessRun& original, const fs::path& dir) {
    HeadlessRun again(dir, "replay");
    again.options.play = original.options.play;
    again.options.challengeNumber = original.options.challengeNumber;
    // What the first run wrote through recordPath goes in through inputPath, the same option a
    // handwritten script uses.
    again.options.inputPath = original.options.recordPath;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns one.
    EXPECT_EQ(again.Go(), 0);
    return again;
}

TEST(Replay, ARecordedAutoplayChallengeReplaysToTheSameReportAndStore) {
    TempDir dir;
    HeadlessRun original(dir.path, "original");
    original.Play("challenge", 4);
    original.options.autoplay = true;
    original.options.seed = 21;
    original.options.recordPath = (dir.path / "innings.rec").string();
    ASSERT_EQ(original.Go(), 0);
    const std::string recording = Read(original.options.recordPath);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // newline in it keeps "seed 210" from passing.
    EXPECT_EQ(recording.rfind("seed 21\n", 0), 0u);
    ASSERT_NE(original.report().find("\"event\":\"result\""), std::string::npos);

    // No --seed: the recording's own seed line gives it.
    const HeadlessRun again = Replay(original, dir.path);
    EXPECT_EQ(again.report(), original.report());
    EXPECT_EQ(again.store(), original.store());
}

TEST(Replay, ARecordedScriptedRunReplaysToTheSameReportAndStore) {
    TempDir dir;
    const fs::path script = dir.path / "script.txt";
    // Swipes at guessed moments, and P, which takes the last ball back.
    Write(script,
          "wait 3.6\nswipe 0.5 0.35 0.85 0.3 0.1\n"
          "wait 17\nswipe 0.5 0.35 0.15 0.3 0.1\n"
          "wait 20\nkey P\n"
          "wait 2\nswipe 0.5 0.35 0.8 0.5 0.1\n");
    HeadlessRun original(dir.path, "original");
    original.Play("challenge", 2);
    original.options.seed = 8;
    original.options.inputPath = script.string();
    original.options.recordPath = (dir.path / "scripted.rec").string();
    ASSERT_EQ(original.Go(), 0);
    // At least one ball must have been counted, or the guessed swipes would leave no innings to
    // compare.
    ASSERT_NE(original.report().find("\"event\":\"ball\""), std::string::npos);

    const HeadlessRun again = Replay(original, dir.path);
    EXPECT_EQ(again.report(), original.report());
    EXPECT_EQ(again.store(), original.store());
}

TEST(Replay, ARecordingCutShortBySecondsStillReplaysToWhereItStopped) {
    TempDir dir;
    HeadlessRun original(dir.path, "original");
    original.Play("full");
    original.options.autoplay = true;
    original.options.seed = 5;
    original.options.seconds = 75;
    original.options.secondsGiven = true;
    original.options.recordPath = (dir.path / "short.rec").string();
    ASSERT_EQ(original.Go(), 0);
    const std::string recording = Read(original.options.recordPath);
    EXPECT_EQ(recording.substr(recording.size() - 4), "end\n");
    // No result line means the time limit, not the end of the innings, stopped the run.
    ASSERT_EQ(original.report().find("\"event\":\"result\""), std::string::npos);

    // The replay has no --seconds: the recording's end stops it on the same frame.
    const HeadlessRun again = Replay(original, dir.path);
    EXPECT_EQ(again.report(), original.report());
    EXPECT_EQ(again.store(), original.store());
}

TEST(Replay, AMalformedRecordedLineIsRefusedWithItsNumberBeforeAnythingStarts) {
    TempDir dir;
    HeadlessRun original(dir.path, "original");
    original.Play("challenge", 1);
    original.options.autoplay = true;
    original.options.seed = 2;
    original.options.seconds = 10;
    original.options.secondsGiven = true;
    original.options.recordPath = (dir.path / "r.rec").string();
    ASSERT_EQ(original.Go(), 0);
    // Spoil the sixth line of the recording.
    std::istringstream lines(Read(original.options.recordPath));
    std::string spoiled;
    int n = 0;
    // Lines are counted from one, as in the error message expected below. getline drops each
    // newline, so it is put back, and the other lines stay as recorded.
    for (std::string line; std::getline(lines, line);)
        spoiled += (++n == 6 ? "touch sideways 0.5 0.5 7" : line) + "\n";
    Write(original.options.recordPath, spoiled);

    app::Options options = original.options;
    // The copied options still name r.rec as the file to record to, and it is now the input as
    // well; clearing the path keeps a run from recording over what it reads.
    options.recordPath.clear();
    options.autoplay = false;
    options.inputPath = (dir.path / "r.rec").string();
    // The original run has already made its own store and report, so only unused names can show
    // that nothing was created.
    options.prefsPath = (dir.path / "fresh.db").string();
    options.reportPath = (dir.path / "fresh.jsonl").string();
    engine::LogCapture quiet;
    app::GameSession session(options);
    EXPECT_EQ(session.error().rfind("input: line 6: 'touch' wants down, move or up", 0), 0u)
        << session.error();
    EXPECT_FALSE(fs::exists(options.prefsPath));
    EXPECT_FALSE(fs::exists(options.reportPath));
    EXPECT_EQ(app::RunHeadless(options), 2);
}

}  // namespace
