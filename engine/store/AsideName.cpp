/*
 * Builds an unused name beside a file from a label and the UTC time.
 */
#include "engine/store/AsideName.h"

#include <ctime>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

// Links are not followed, so a dangling one still counts as taken.
bool PathTaken(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

fs::path FreeAsideName(const fs::path& file, const std::string& label) {
    const std::string base = file.string() + "." + label + "-" + UtcStamp();
    fs::path candidate = base;
    // A second name within the same second ends in "-2"; a leftover "-journal" file blocks a
    // candidate too.
    for (int n = 2; PathTaken(candidate) || PathTaken(candidate.string() + "-journal"); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

}  // namespace engine
