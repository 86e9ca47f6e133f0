/*
 * Lists the kinds of non-regular file a test can put at a path, each with a function that makes it
 * and reports whether it could, and lists a folder's names for comparing before and after.
 */
#include "tests/support/OddFiles.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace crease_test {

const std::vector<OddFile>& OddFiles() {
    namespace fs = std::filesystem;
    static const std::vector<OddFile> files = {
        {"Folder", "a folder",
         [](const fs::path& p) {
             fs::create_directory(p);
             // The file inside shows whether the folder's contents survived.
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
             // A path as long as sun_path would leave no room for the terminating zero, which the
             // zeroed address supplies for shorter ones.
             if (p.string().size() >= sizeof address.sun_path) return false;
             p.string().copy(address.sun_path, sizeof address.sun_path - 1);
             const bool bound =
                 bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             // The socket's entry stays in the file system after its descriptor is closed.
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
             // Needs no root, unlike making the node itself.
             fs::create_symlink("/dev/null", p);
             return true;
         }},
    };
    return files;
}

std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace crease_test
