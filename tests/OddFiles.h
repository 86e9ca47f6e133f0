#pragma once
// Things that can stand where the game expects its store file, for the tests that make sure
// none of them is ever renamed, replaced or opened as a store.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

inline const std::vector<OddFile>& OddFiles() {
    namespace fs = std::filesystem;
    static const std::vector<OddFile> files = {
        {"Folder", "a folder",
         [](const fs::path& p) {
             fs::create_directory(p);
             std::ofstream(p / "inside") << "kept";
             return true;
         }},
        {"NamedPipe", "a named pipe",
         [](const fs::path& p) { return mkfifo(p.c_str(), 0600) == 0; }},
        {"Socket", "a socket",
         [](const fs::path& p) {
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             if (p.string().size() >= sizeof address.sun_path) return false;
             p.string().copy(address.sun_path, sizeof address.sun_path - 1);
             const bool bound =
                 bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             close(fd);
             return bound;
         }},
        // The null device's own numbers; only root may make a device node.
        {"CharacterDevice", "a character device",
         [](const fs::path& p) {
             return geteuid() == 0 && mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
         }},
        {"LinkToADevice", "a character device",
         [](const fs::path& p) {
             fs::create_symlink("/dev/null", p);
             return true;
         }},
    };
    return files;
}

// The names in a folder, sorted, to see that nothing was added, moved or taken away.
inline std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace crease_test
