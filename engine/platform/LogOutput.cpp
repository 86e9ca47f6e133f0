#include "engine/platform/LogOutput.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Big enough that a headless innings writes its file in a few hundred blocks.
constexpr size_t kBufferBytes = 1 << 16;

// A line on the terminal is one line, whatever the text it carries (a library's message may
// hold a line break).
// It is written in one call, as the terminal's stream is unbuffered.
void WriteOneLine(std::FILE* out, const char* prefix, std::string_view line) {
    std::string text = prefix;
    text.reserve(text.size() + line.size() + 1);
    for (char c : line) text += c == '\n' || c == '\r' ? ' ' : c;
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), out);
}

void Warn(std::FILE* terminal, const fs::path& file, const std::string& why) {
    WriteOneLine(terminal, LevelPrefix(LogLevel::Warning),
                 "crease: cannot write the log file" + (file.empty() ? "" : " " + file.string()) +
                     " (" + why + "); the game goes on without it");
    std::fflush(terminal);
}

}  // namespace

LogOutput::LogOutput(Key, std::FILE* terminal) : terminal(terminal) {}

std::unique_ptr<LogOutput> LogOutput::ToFile(const fs::path& file, bool makeFolder,
                                             std::FILE* terminal) {
    auto output = std::make_unique<LogOutput>(Key{}, terminal);
    std::error_code ec;
    if (makeFolder && file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (file.empty()) {
        Warn(terminal, file, "no home folder is known");
    } else if (ec) {
        Warn(terminal, file, ec.message());
    } else {
        // Only a regular file is moved aside: a log sent to a device (/dev/null) or a pipe
        // leaves it where it is.
        if (fs::is_regular_file(fs::symlink_status(file, ec))) {
            fs::path previous = file;
            previous += ".1";
            fs::rename(file, previous, ec);
        }
        errno = 0;
        output->logFile.reset(std::fopen(file.c_str(), "w"));
        if (!output->logFile) {
            Warn(terminal, file, errno ? std::strerror(errno) : "cannot open it");
        } else {
            // The C library takes a size only with a buffer of the caller's.
            output->buffer = std::make_unique<char[]>(kBufferBytes);
            std::setvbuf(output->logFile.get(), output->buffer.get(), _IOFBF, kBufferBytes);
            output->path = file;
        }
    }
    output->Install();
    return output;
}

std::unique_ptr<LogOutput> LogOutput::ToTerminal(std::FILE* terminal) {
    auto output = std::make_unique<LogOutput>(Key{}, terminal);
    output->everyLineToTerminal = true;
    output->Install();
    return output;
}

void LogOutput::Install() {
    previous = Log::SetSink([this](LogLevel level, std::string_view line) { Write(level, line); });
}

LogOutput::~LogOutput() {
    Log::SetSink(std::move(previous));
    Flush();
}

void LogOutput::Flush() {
    const std::lock_guard lock(writing);
    FlushFile();
    std::fflush(terminal);
}

void LogOutput::FlushFile() {
    if (!logFile) return;
    errno = 0;
    if (std::fflush(logFile.get()) != 0 || std::ferror(logFile.get())) FileFailed(errno);
}

// A disk that fills up or goes away mid-run: one warning, and the rest of the run's lines
// are not tried again.
void LogOutput::FileFailed(int error) {
    Warn(terminal, path, error ? std::strerror(error) : "a write failed");
    std::FILE* file = logFile.release();
    std::fclose(file);
    path.clear();
}

void LogOutput::Write(LogLevel level, std::string_view line) {
    const std::lock_guard lock(writing);
    const char* prefix = LevelPrefix(level);
    if (logFile) {
        // One unlocked write into the stream's buffer: the lock above already keeps lines whole.
        lineBuffer.assign(prefix);
        lineBuffer.append(line);
        lineBuffer += '\n';
        errno = 0;
        fwrite_unlocked(lineBuffer.data(), 1, lineBuffer.size(), logFile.get());
        if (ferror_unlocked(logFile.get())) FileFailed(errno);
    }
    if (level == LogLevel::Info) {
        if (everyLineToTerminal) WriteOneLine(terminal, prefix, line);
        return;
    }
    WriteOneLine(terminal, prefix, line);
    std::fflush(terminal);
    FlushFile();
}

}  // namespace engine
