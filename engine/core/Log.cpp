/*
 * Sends each log line to one process-wide sink, or to stderr behind its level's prefix while that
 * sink is empty. A capture installs itself as the sink and puts the former one back when
 * destroyed, so nested captures must end in reverse order of creation.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

const char* LevelPrefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        case LogLevel::Info:
            break;
    }
    return "";
}

namespace {
// Built on first use, so logging during another file's static initialisation already finds a
// constructed sink.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

void Write(LogLevel level, std::string_view line) {
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    // A string_view need not end in a null character, so its length bounds the print.
    std::fprintf(stderr, "%s%.*s\n", LevelPrefix(level), static_cast<int>(line.size()),
                 line.data());
}
}  // namespace

void Log::Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
void Log::Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
void Log::Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    previous = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous));
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    return Count(text, level) > 0;
}

// A line counts once however often it holds the text; an empty text matches every line of the
// level.
int LogCapture::Count(std::string_view text, LogLevel level) const {
    int n = 0;
    for (const auto& line : lines)
        if (line.level == level && line.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
