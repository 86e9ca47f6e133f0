#pragma once
// Things that can stand where the game expects its store file, for the tests that make sure
// none of them is ever renamed, replaced or opened as a store.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace crease_test {

struct OddFile {
    const char* name;
    // What the game calls it, as in "a folder".
    const char* kind;
    // Makes the thing at path; false when this test run cannot (the test is then skipped).
    std::function<bool(const std::filesystem::path&)> make;
};

const std::vector<OddFile>& OddFiles();

// The names in a folder, sorted, to see that nothing was added, moved or taken away.
std::vector<std::string> Entries(const std::filesystem::path& folder);

}  // namespace crease_test
