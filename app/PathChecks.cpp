/*
 * Picks the saved-progress file a run will use and turns a bad choice of paths into a message for
 * the player. CheckPaths takes the store from StorePath, looks at what kind of thing it is, then
 * compares the report with it; the first problem found is returned, and an empty string lets the
 * run go on.
 */
#include "app/PathChecks.h"

#include <system_error>

#include "engine/platform/FileLocations.h"

namespace app {
namespace fs = std::filesystem;
namespace {

// The same file by device and inode when both exist (links and hard links included);
// otherwise the same place once links and dots are resolved.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec) && !ec;
    // A file not created yet still resolves here: from /home/p, "x/../save" and "save" both become
    // /home/p/save.
    const fs::path left = fs::weakly_canonical(fs::absolute(a, ec), ec);
    const fs::path right = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return !ec && left == right;
}

}  // namespace

fs::path StorePath(const Options& options) {
    return options.prefsPath.empty() ? engine::DefaultStorePath() : fs::path(options.prefsPath);
}

std::string CheckPaths(const Options& options) {
    const fs::path store = StorePath(options);
    const std::string named = options.prefsPath.empty()
                                  ? "the saved-progress file '" + store.string() + "'"
                                  : "'--prefs " + store.string() + "'";
    if (const std::string kind = engine::NotAPlainFile(store); !kind.empty())
        return "crease: " + named + " is " + kind +
               ", not a saved-progress file; nothing was changed";
    if (!options.reportPath.empty() && options.reportPath != "-" &&
        SameFile(options.reportPath, store))
        return "crease: '--report " + options.reportPath + "' is the saved-progress file " +
               store.string() + "; the report would overwrite it, so nothing was changed";
    return "";
}

}  // namespace app
