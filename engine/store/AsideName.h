#pragma once
#include <filesystem>
#include <string>

namespace engine {

// A name beside file that nothing holds yet: "<file>.<label>-<UTC time>", then "-2", "-3", ...
// Copies and moved-aside stores are named so, never replacing an earlier one.
std::filesystem::path FreeAsideName(const std::filesystem::path& file, const std::string& label);

// True when something (even a dangling link) stands at path.
bool PathTaken(const std::filesystem::path& path);

}  // namespace engine
