/*
 * Gives a test its own folder under the system's temporary directory and ties the folder's life to
 * the object's.
 */
#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace engine::testing {

// A fresh folder for one test, removed with everything in it when the test ends.
class TempFolder {
  public:
    TempFolder() {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("crease-store-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        // A process that ended early may have left a folder under the same process id and count.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        // Errors go into ec because an exception leaving a destructor would end the program.
        std::filesystem::remove_all(path, ec);
    }
    // Two copies would remove the same folder twice, the first while the other still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

  private:
    std::filesystem::path path;
};

}  // namespace engine::testing
