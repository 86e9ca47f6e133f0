#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The game's diagnostic log. Lines go to stderr unless a sink is installed: the program installs
// its log file (engine/platform/LogOutput.h), tests capture the lines.
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Writes an ordinary diagnostic line.
    static void Info(std::string_view line);
    // Writes a warning: something the player may want to know, after which the game goes on.
    static void Warning(std::string_view line);
    // Writes an error line.
    static void Error(std::string_view line);
    // Replaces the sink; an empty sink restores stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);
};

// What a line of the level starts with where warnings and errors stand among other text:
// "warning: ", "error: ", nothing for an ordinary line.
const char* LevelPrefix(LogLevel level);

// Collects every log line while it lives, then restores the previous sink.
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines; }
    // True when some line at the given level contains the text.
    bool Contains(std::string_view text, LogLevel level = LogLevel::Info) const;
    // Number of lines at the given level that contain the text.
    int Count(std::string_view text, LogLevel level = LogLevel::Info) const;
    void Clear() { lines.clear(); }

  private:
    std::vector<Line> lines;
    Log::Sink previous;
};

}  // namespace engine
