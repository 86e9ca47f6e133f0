// The command line's files are checked before anything is opened, moved or written, and a
// report that could not be written fails the run without touching saved progress.
#include "app/PathChecks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/GameSession.h"
#include "app/HeadlessRun.h"
#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "tests/app/CommandLine.h"
#include "tests/support/OddFiles.h"

namespace {

namespace fs = std::filesystem;

// Owns a fresh folder for as long as the object lives and deletes it with everything inside. This
// also happens when a fatal assertion leaves the test early.
class TempDir {
  public:
    TempDir() {
        // mkdtemp writes the name it chose over the six X's, so this has to be a writable array
        // and not a pointer to a literal.
        char name[] = "/tmp/crease-paths-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

// Runs once for each kind of thing that can sit at a path without being an ordinary file.
class PrefsThatIsNotAFile : public ::testing::TestWithParam<crease_test::OddFile> {};

TEST_P(PrefsThatIsNotAFile, IsRefusedAndNothingIsRenamed) {
    TempDir dir;
    const fs::path prefs = dir.path / "progress.db";
    // Some kinds can't be made on every system or by every user, so the case is skipped there
    // instead of failing.
    if (!GetParam().make(prefs)) GTEST_SKIP() << "cannot make " << GetParam().name << " here";
    const auto before = crease_test::Entries(dir.path);
    // Looks at the entry itself without following a link, so a link replaced by its target would
    // show up as a change of type.
    const auto type = fs::symlink_status(prefs).type();

    const auto parsed = app::test::Parse({"--headless", "--prefs", prefs.string()});
    // The words alone are acceptable. The refusal has to come from CheckPaths, which looks at what
    // is on the disk.
    ASSERT_EQ(parsed.error, "");
    const std::string problem = app::CheckPaths(parsed.options);
    EXPECT_NE(problem.find("'--prefs " + prefs.string() + "' is " + GetParam().kind),
              std::string::npos)
        << problem;
    EXPECT_NE(problem.find("nothing was changed"), std::string::npos) << problem;
    // The same names and the same type as before mean that the entry was neither moved aside nor
    // replaced.
    EXPECT_EQ(crease_test::Entries(dir.path), before);
    EXPECT_EQ(fs::symlink_status(prefs).type(), type);
}

// The kind's name becomes part of the test's name, where GoogleTest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, PrefsThatIsNotAFile, ::testing::ValuesIn(crease_test::OddFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReportCase {
    const char* name;
    // The report's path, made beside the store at store.
    std::function<fs::path(const fs::path& store)> report;
    // True when the path leads to the store itself, however it is spelled.
    bool refused;
};

class ReportBesideTheStore : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportBesideTheStore, IsRefusedOnlyWhenItIsTheStoreItself) {
    TempDir dir;
    const fs::path store = dir.path / "progress.db";
    {
        engine::LogCapture quiet;
        // The store must exist before the report path is built, as a hard link can't be made to a
        // missing file. The value saved here is read back at the end to show that the check left
        // the store's contents alone.
        engine::OpenPreferenceStore(store)->SetInt("Tutorial", 1);
    }
    const fs::path report = GetParam().report(store);
    const auto parsed =
        app::test::Parse({"--headless", "--prefs", store.string(), "--report", report.string()});
    ASSERT_EQ(parsed.error, "");
    const std::string problem = app::CheckPaths(parsed.options);
    if (GetParam().refused) {
        EXPECT_NE(problem.find("is the saved-progress file"), std::string::npos) << problem;
    } else {
        EXPECT_EQ(problem, "");
    }
    engine::LogCapture quiet;
    EXPECT_EQ(engine::OpenPreferenceStore(store)->GetInt("Tutorial"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ReportBesideTheStore,
    ::testing::Values(ReportCase{"SamePath", [](const fs::path& s) { return s; }, true},
                      ReportCase{"ThroughALink",
                                 [](const fs::path& s) {
                                     // The two paths differ as text, and only following the link
                                     // shows that they are one file.
                                     fs::create_symlink(s, s.parent_path() / "report.jsonl");
                                     return s.parent_path() / "report.jsonl";
                                 },
                                 true},
                      ReportCase{"ThroughAHardLink",
                                 [](const fs::path& s) {
                                     // A hard link has nothing to follow: both names are equal
                                     // entries for one file, so comparing resolved paths would
                                     // miss it.
                                     fs::create_hard_link(s, s.parent_path() / "report.jsonl");
                                     return s.parent_path() / "report.jsonl";
                                 },
                                 true},
                      ReportCase{"ThroughDots",
                                 [](const fs::path& s) {
                                     // The folder has to exist, because the system can't step
                                     // through a missing `sub` to reach its parent.
                                     fs::create_directory(s.parent_path() / "sub");
                                     return s.parent_path() / "sub" / ".." / s.filename();
                                 },
                                 true},
                      ReportCase{"AnotherFile",
                                 [](const fs::path& s) { return s.parent_path() / "r.jsonl"; },
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// With no file on disk there is nothing to compare but the paths, and they must still be found
// equal. The check itself must not create the store either.
TEST(ReportBesideTheStore, AStoreNotMadeYetIsStillTheSameFile) {
    TempDir dir;
    const fs::path store = dir.path / "new.db";
    const auto parsed = app::test::Parse({"--prefs", store.string(), "--report", store.string()});
    EXPECT_NE(app::CheckPaths(parsed.options), "");
    EXPECT_FALSE(fs::exists(store));
}

// A practice innings long enough for the report to have balls to write.
app::Options PracticeReportingTo(const fs::path& store, const std::string& report) {
    // The options are filled in directly, without the parser, so secondsGiven has to be set by
    // hand along with the time. A fixed seed keeps the innings the same from run to run.
    app::Options options;
    options.headless = true;
    options.play = "practice";
    options.autoplay = true;
    options.seed = 4;
    options.seconds = 40;
    options.secondsGiven = true;
    options.prefsPath = store.string();
    options.reportPath = report;
    return options;
}

// On Linux `/dev/full` opens normally, but each write to it fails as if the disk were full. That
// lets the report fail while writing, after the run has started.
TEST(ReportThatCannotBeWritten, FailsTheRunAtItsEndAndLeavesTheStoreAlone) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no full device here";
    TempDir dir;
    const fs::path store = dir.path / "progress.db";
    std::string listBefore;
    {
        engine::LogCapture quiet;
        // A first run with a writable report puts a real list into the store. Without it, the
        // later comparison would be between two empty strings and prove nothing.
        app::Options first = PracticeReportingTo(store, (dir.path / "r.jsonl").string());
        EXPECT_EQ(app::RunHeadless(first), 0);
        listBefore = engine::OpenPreferenceStore(store)->GetString("targetRuns");
    }
    ASSERT_FALSE(listBefore.empty());

    engine::LogCapture quiet;
    app::GameSession session(PracticeReportingTo(store, "/dev/full"));
    ASSERT_EQ(session.error(), "");
    // 40 × 60 steps of a sixtieth of a second play the same 40 s that the options ask for, since a
    // session stepped by hand doesn't stop by itself here.
    for (int frame = 0; frame < 40 * 60; ++frame) session.scene().Step(1.0f / 60.0f);
    const std::string failed = session.FinishReport();
    EXPECT_NE(failed.find("the report could not be written to '/dev/full'"), std::string::npos)
        << failed;
    // The same failure through the whole headless run must come out as exit code 1, where the good
    // run gave 0.
    EXPECT_EQ(app::RunHeadless(PracticeReportingTo(store, "/dev/full")), 1);
    EXPECT_EQ(engine::OpenPreferenceStore(store)->GetString("targetRuns"), listBefore);
    // Only the store and the first run's report may be there, so the failed runs left no extra
    // files behind.
    EXPECT_EQ(crease_test::Entries(dir.path), (std::vector<std::string>{"progress.db", "r.jsonl"}));
}

TEST(SecondsOnTheCommandLine, AreRefusedPastAMillionOrWhenTheyCannotBeCounted) {
    struct Case {
        const char* seconds;
        bool accepted;
    };
    // The limit itself is accepted and half a second more is not. Zero is allowed. `1e400` is too
    // large for a double, and `inf` and `nan` can't be turned into a number of frames.
    const Case cases[] = {{"1000000", true},    {"7200", true},  {"0", true},
                          {"1000000.5", false}, {"1e18", false}, {"1e400", false},
                          {"inf", false},       {"nan", false},  {"-1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const auto parsed = app::test::Parse({"--headless", "--seconds", c.seconds});
        EXPECT_EQ(parsed.error.empty(), c.accepted) << parsed.error;
    }
}

}  // namespace
