/*
 * Makes a uniquely named temporary folder, using the process id and a counter, and clears any
 * leftover of that name first.
 */
#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <atomic>

namespace engine::testing {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    path = std::filesystem::temp_directory_path() /
           ("crease-store-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

TempFolder::~TempFolder() {
    // The error code keeps remove_all from throwing in a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

}  // namespace engine::testing
