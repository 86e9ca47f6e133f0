#pragma once
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

// Where the game's log goes for one run of the program, installed as the log's sink while it
// lives. Ordinary lines go to the log file only, so the terminal stays quiet; warnings and
// errors go to the terminal as well, one line each, prefixed "warning: " or "error: ".
//
// The file is written through a large buffer (a headless innings writes a line every frame
// and runs far faster than real time). It is flushed after each warning or error, so what led
// up to a failure is on disk, and when the output goes away.
class LogOutput {
    struct Key {
        explicit Key() = default;
    };

  public:
    // Starts the log file afresh at `file`, keeping an earlier one there as `file` + ".1"
    // (only a regular file is moved aside). With `makeFolder` the file's folder is made when
    // missing. A file that cannot be written is one warning on `terminal`; the game goes on
    // and its ordinary lines are dropped; so is a file that fails later (a full disk).
    static std::unique_ptr<LogOutput> ToFile(const std::filesystem::path& file, bool makeFolder,
                                             std::FILE* terminal = stderr);
    // Every line goes to `terminal`: ordinary lines as they are, warnings and errors prefixed.
    static std::unique_ptr<LogOutput> ToTerminal(std::FILE* terminal = stderr);

    // Made only by the two above, which install it.
    LogOutput(Key, std::FILE* terminal);
    LogOutput(const LogOutput&) = delete;
    LogOutput& operator=(const LogOutput&) = delete;
    // Flushes the file and gives the log back to the sink installed before.
    ~LogOutput();

    // The log file, or nothing when the lines go to the terminal or nowhere.
    const std::filesystem::path& file() const { return path; }
    void Flush();

  private:
    struct FileCloser {
        void operator()(std::FILE* f) const {
            if (f) std::fclose(f);
        }
    };

    void Install();
    void Write(LogLevel level, std::string_view line);
    // These two are called with `writing` held.
    void FlushFile();
    void FileFailed(int error);

    std::FILE* terminal;
    std::unique_ptr<char[]> buffer;  // the file's; declared first so it outlives the file
    std::unique_ptr<std::FILE, FileCloser> logFile;
    std::filesystem::path path;
    bool everyLineToTerminal = false;
    std::string lineBuffer;  // kept from line to line, so writing a line allocates nothing
    std::mutex writing;      // the stadium is built on a thread of its own while the window opens
    Log::Sink previous;
};

}  // namespace engine
