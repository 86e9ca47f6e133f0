#pragma once
#include <filesystem>

namespace engine {

// Where the player's progress lives unless the command line names a file:
// $XDG_DATA_HOME/crease/progress.db, or ~/.local/share/crease/progress.db when XDG_DATA_HOME is
// unset, empty or not absolute.
std::filesystem::path DefaultStorePath();

// Where the game's log is kept unless the command line names a file:
// $XDG_STATE_HOME/crease/crease.log, or ~/.local/state/crease/crease.log when XDG_STATE_HOME is
// unset, empty or not absolute. Empty when no home folder is known.
std::filesystem::path DefaultLogPath();

}  // namespace engine
