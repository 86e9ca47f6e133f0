#pragma once
#include <filesystem>
#include <string>

#include "app/Options.h"

namespace app {

// The saved-progress file a run uses: --prefs, or the player's default.
std::filesystem::path StorePath(const Options& options);

// Checks the command line's files before anything is opened, moved or written: the store must
// be a plain file (or not exist yet) and the report must not be the store itself. Returns the
// message for the player, or empty when the paths are fine.
std::string CheckPaths(const Options& options);

}  // namespace app
