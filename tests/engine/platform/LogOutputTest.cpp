/*
 * Runs the log output against real files in a temporary folder and a temporary stream in place of
 * the terminal, then compares the text in both. Creating an output redirects the global Log to it,
 * and destroying it writes out what is buffered and gives the log back. Most tests therefore log
 * inside an inner scope and read the file after that scope ends.
 */
#include "engine/platform/LogOutput.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of its own for each test, and a stand-in for the terminal whose text can be read.
class LogOutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/crease-log-test-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        // The system deletes this file when it is closed, so it needs no cleanup in TearDown.
        terminal.reset(std::tmpfile());
        ASSERT_NE(terminal, nullptr);
    }
    void TearDown() override {
        // With an error code, remove_all reports failure without throwing, so cleanup cannot fail
        // a test.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    std::string TerminalText() {
        // Flush, then rewind: buffered text has to be in the file before it is read from the
        // start. Reading to the end leaves the position there, ready for further writes.
        std::fflush(terminal.get());
        std::rewind(terminal.get());
        std::string text;
        for (int c; (c = std::fgetc(terminal.get())) != EOF;) text += static_cast<char>(c);
        return text;
    }

    // One launch of the game that writes a single ordinary line.
    void Launch(const std::string& line) {
        // The output needs a name to live until the end of the function; as an unnamed temporary
        // it would be gone before the line is logged.
        auto output = LogOutput::ToFile(dir / "crease.log", true, terminal.get());
        Log::Info(line);
    }

    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    fs::path dir;
    std::unique_ptr<std::FILE, Closer> terminal;
};

TEST_F(LogOutputTest, OrdinaryLinesGoToTheFileAndOnlyWarningsAndErrorsToTheTerminal) {
    // Neither "state" nor "crease" exists yet, so the true passed below has to create both levels.
    const fs::path file = dir / "state" / "crease" / "crease.log";
    {
        auto output = LogOutput::ToFile(file, true, terminal.get());
        EXPECT_EQ(output->file(), file);
        Log::Info("Looking");
        Log::Warning("Audio: no sound device");
        Log::Error("Saved progress could not be written");
        Log::Info("Coming");
    }
    EXPECT_EQ(ReadFile(file),
              "Looking\nwarning: Audio: no sound device\n"
              "error: Saved progress could not be written\nComing\n");
    EXPECT_EQ(TerminalText(),
              "warning: Audio: no sound device\nerror: Saved progress could not be written\n");
}

TEST_F(LogOutputTest, AnErrorPutsEverythingBeforeItOnDisk) {
    const fs::path file = dir / "crease.log";
    // No inner scope here: the output must still be alive when the file is read, otherwise closing
    // it would write the lines out and prove nothing about the error.
    auto output = LogOutput::ToFile(file, false, terminal.get());
    Log::Info("Looking");
    EXPECT_EQ(ReadFile(file).find("Looking"), std::string::npos)
        << "ordinary lines wait in the buffer";
    Log::Error("Render: cannot write the picture");
    EXPECT_EQ(ReadFile(file), "Looking\nerror: Render: cannot write the picture\n");
}

TEST_F(LogOutputTest, EachLaunchStartsAfreshAndKeepsThePreviousOne) {
    Launch("first");
    Launch("second");
    Launch("third");
    // The second launch moves "first" to crease.log.1, and the third replaces that with "second".
    // Just one older log is kept, so "first" is gone.
    EXPECT_EQ(ReadFile(dir / "crease.log"), "third\n");
    EXPECT_EQ(ReadFile(dir / "crease.log.1"), "second\n");
    EXPECT_FALSE(fs::exists(dir / "crease.log.1.1"));
    EXPECT_EQ(TerminalText(), "");
}

TEST_F(LogOutputTest, ALogThatCannotBeWrittenIsOneWarningAndTheGameGoesOn) {
    // A plain file at this path makes it impossible to create any folder beneath it.
    std::ofstream(dir / "taken") << "a file where the folder would be";
    fs::create_directory(dir / "folder");
    const struct {
        const char* what;
        fs::path file;
        bool makeFolder;
    } cases[] = {
        {"folder cannot be made", dir / "taken" / "crease" / "crease.log", true},
        {"folder is missing", dir / "missing" / "crease.log", false},
        {"the log's name is a folder", dir / "folder", false},
        {"no home folder", fs::path(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::rewind(terminal.get());
        // The cases share one terminal, so it is emptied before each. Without the rewind, the next
        // write would land at the old offset and leave zero bytes in front of the text.
        ASSERT_EQ(ftruncate(fileno(terminal.get()), 0), 0);
        {
            auto output = LogOutput::ToFile(c.file, c.makeFolder, terminal.get());
            EXPECT_TRUE(output->file().empty());
            Log::Info("Looking");
            Log::Info("Coming");
        }
        const std::string text = TerminalText();
        EXPECT_TRUE(text.starts_with("warning: crease: cannot write the log file")) << text;
        EXPECT_NE(text.find("the game goes on"), std::string::npos) << text;
        // One newline means that the two ordinary lines neither reached the terminal nor repeated
        // the warning.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    }
    // The folder that stood in the log's way is still there, not moved aside.
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_FALSE(fs::exists(dir / "folder.1"));
}

TEST_F(LogOutputTest, AFileThatFailsMidRunIsOneWarning) {
    // On Linux /dev/full opens normally but fails each write as if the disk were full, so the
    // fault appears only once buffered text is written out.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fill";
    {
        auto output = LogOutput::ToFile("/dev/full", false, terminal.get());
        // At 26 bytes a line this is about 520,000 bytes, enough to overflow a usual stream buffer
        // many times, yet the failure may be reported only once.
        for (int frame = 0; frame < 20000; ++frame) Log::Info("(normal:(0.1, 0.2, -1.0))");
        Log::Error("Saved progress could not be written");
        Log::Info("Looking");
    }
    const std::string text = TerminalText();
    // One line is the warning about the file and the other the error logged afterwards, which must
    // still reach the terminal.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
    EXPECT_TRUE(text.starts_with("warning: crease: cannot write the log file /dev/full")) << text;
    EXPECT_NE(text.find("\nerror: Saved progress could not be written\n"), std::string::npos)
        << text;
    // The device must not have been renamed or replaced by an ordinary file.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(LogOutputTest, ALinkedLogIsWrittenThroughAndNotMovedAside) {
    std::ofstream(dir / "elsewhere.log") << "old\n";
    fs::create_symlink(dir / "elsewhere.log", dir / "crease.log");
    Launch("Looking");
    EXPECT_TRUE(fs::is_symlink(dir / "crease.log"));
    EXPECT_FALSE(fs::exists(dir / "crease.log.1"));
    // The old text is gone, so a launch through a link still starts afresh, but it empties the
    // target instead of keeping a previous copy.
    EXPECT_EQ(ReadFile(dir / "elsewhere.log"), "Looking\n");
}

TEST_F(LogOutputTest, ToTheTerminalEveryLineShowsOnce) {
    {
        auto output = LogOutput::ToTerminal(terminal.get());
        EXPECT_TRUE(output->file().empty());
        Log::Info("Looking");
        Log::Warning("w");
        Log::Error("e");
    }
    EXPECT_EQ(TerminalText(), "Looking\nwarning: w\nerror: e\n");
}

TEST_F(LogOutputTest, AWarningOrErrorIsOneLineOnTheTerminal) {
    {
        auto output = LogOutput::ToFile(dir / "crease.log", false, terminal.get());
        Log::Error("Saved progress is unreadable (file is not a database\nat page 1)");
        // Each line-break character becomes one space, so "\r\n" leaves two spaces where the "\n"
        // above leaves one.
        Log::Warning("two\r\nlines");
    }
    EXPECT_EQ(TerminalText(),
              "error: Saved progress is unreadable (file is not a database at page 1)\n"
              "warning: two  lines\n");
}

TEST_F(LogOutputTest, GivesTheLogBackToTheSinkBeforeIt) {
    // The capture must be in place first, since it is the sink the output has to restore when its
    // scope ends.
    LogCapture capture;
    {
        auto output = LogOutput::ToFile(dir / "crease.log", false, terminal.get());
        Log::Info("to the file");
    }
    Log::Info("to the capture");
    // A count of one also shows that the line logged inside the scope went to the file alone.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "to the capture");
    EXPECT_EQ(ReadFile(dir / "crease.log"), "to the file\n");
}

}  // namespace
}  // namespace engine
