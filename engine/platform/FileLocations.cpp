/*
 * Picks default paths for saved progress and the log, and puts into words what a path names when
 * it is not a plain file. Both defaults try an absolute XDG variable first, then a folder under
 * the home folder. With no home known they part: progress falls back to the working directory,
 * while the log path comes back empty, which LogOutput::ToFile answers with a warning.
 */
#include "engine/platform/FileLocations.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Environment(const char* name) {
    // A string cannot be built from null, so an unset variable reads as an empty one.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// HOME first, as every desktop program does; the password database covers a bare environment.
std::filesystem::path HomeFolder() {
    const std::string home = Environment("HOME");
    if (!home.empty()) return home;
    // The entry is null when the user id has no record; an empty folder name counts as none.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path DefaultStorePath() {
    // The base-directory rules say a relative value is invalid and must be ignored.
    const std::filesystem::path xdg = Environment("XDG_DATA_HOME");
    if (xdg.is_absolute()) return xdg / "crease" / "progress.db";

    std::filesystem::path home = HomeFolder();
    if (home.empty()) {
        std::error_code ec;
        // The error_code form does not throw; "." still gives a usable relative path.
        home = std::filesystem::current_path(ec);
        if (ec) home = ".";
        Log::Error("No home folder is known; saved progress goes under " + home.string());
    }
    return home / ".local" / "share" / "crease" / "progress.db";
}

std::filesystem::path DefaultLogPath() {
    const std::filesystem::path xdg = Environment("XDG_STATE_HOME");
    if (xdg.is_absolute()) return xdg / "crease" / "crease.log";
    const std::filesystem::path home = HomeFolder();
    // Joining onto an empty path would give a relative ".local/state/...", so the emptiness is
    // passed on.
    if (home.empty()) return {};
    return home / ".local" / "state" / "crease" / "crease.log";
}

std::string NotAPlainFile(const std::filesystem::path& path) {
    std::error_code ec;
    switch (std::filesystem::status(path, ec).type()) {
        case std::filesystem::file_type::not_found:
        case std::filesystem::file_type::none:
        case std::filesystem::file_type::regular:
            return "";
        case std::filesystem::file_type::directory:
            return "a folder";
        case std::filesystem::file_type::character:
            return "a character device";
        case std::filesystem::file_type::block:
            return "a block device";
        case std::filesystem::file_type::fifo:
            return "a named pipe";
        case std::filesystem::file_type::socket:
            return "a socket";
        default:
            return "not a plain file";
    }
}

}  // namespace engine
