#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Where the player's progress lives unless the command line names a file:
// $XDG_DATA_HOME/crease/progress.db, or ~/.local/share/crease/progress.db when XDG_DATA_HOME is
// unset, empty or not absolute.
std::filesystem::path DefaultStorePath();

// Where the game's log is kept unless the command line names a file:
// $XDG_STATE_HOME/crease/crease.log, or ~/.local/state/crease/crease.log when XDG_STATE_HOME is
// unset, empty or not absolute. Empty when no home folder is known.
std::filesystem::path DefaultLogPath();

// What stands at path when it is something other than a plain file, such as "a folder" or "a
// character device"; empty for a plain file or nothing at all. Links are followed: a file is
// what its links name.
std::string NotAPlainFile(const std::filesystem::path& path);

}  // namespace engine
