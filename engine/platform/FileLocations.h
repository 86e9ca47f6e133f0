#pragma once
#include <filesystem>

namespace engine {

// Where the player's progress lives unless the command line names a file:
// $XDG_DATA_HOME/crease/progress.db, or ~/.local/share/crease/progress.db when XDG_DATA_HOME is
// unset, empty or not absolute.
std::filesystem::path DefaultStorePath();

}  // namespace engine
