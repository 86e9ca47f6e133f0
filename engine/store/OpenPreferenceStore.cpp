#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/FileLocations.h"
#include "engine/store/AsideName.h"
#include "engine/store/SqliteStore.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kMemoryOnly = "; progress will not be kept after this run";

// Files SQLite may keep beside the database; a leftover journal belongs to the old file and
// would be replayed into a fresh one, so it travels with the file it belongs to.
constexpr const char* kSidecars[] = {"-journal", "-wal", "-shm"};

bool Exists(const fs::path& path) {
    return PathTaken(path);
}

// Only a plain file is ever renamed, never a link (which would leave its file behind).
bool IsPlainFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(path, ec));
}

// The reason the file cannot even be read by this user, or empty when it can (or is absent).
// A permission problem is not damage: the file stays as it is.
std::string PermissionProblem(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        ::close(fd);
        return "";
    }
    return errno == EACCES || errno == EPERM ? std::strerror(errno) : "";
}

// Renames file (and its sidecars) to aside; nothing is ever deleted.
std::error_code MoveAside(const fs::path& file, const fs::path& aside) {
    std::error_code ec;
    for (const char* sidecar : kSidecars) {
        const fs::path from = file.string() + sidecar;
        if (!Exists(from)) continue;
        fs::rename(from, aside.string() + sidecar, ec);
        if (ec) return ec;
    }
    fs::rename(file, aside, ec);
    return ec;
}

}  // namespace

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const fs::path& file) {
    if (file.has_parent_path()) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            Log::Error("Saved progress folder " + file.parent_path().string() +
                       " could not be created (" + ec.message() + ")" + kMemoryOnly);
            return MakeMemoryStore();
        }
    }

    // Checked before SQLite touches it: a pipe would hang the first read, and a device would
    // take writes that keep nothing.
    if (const std::string kind = NotAPlainFile(file); !kind.empty()) {
        Log::Error("Saved progress " + file.string() + " is " + kind +
                   ", not a saved-progress file; it is left as it is" + kMemoryOnly);
        return MakeMemoryStore();
    }
    if (const std::string denied = PermissionProblem(file); !denied.empty()) {
        Log::Error("Saved progress " + file.string() + " cannot be opened: permission denied (" +
                   denied + "); it is left as it is" + kMemoryOnly);
        return MakeMemoryStore();
    }

    SqliteStore::OpenResult opened = SqliteStore::Open(file);
    if (opened.store) {
        if (opened.store->IsReadOnly())
            Log::Error("Saved progress " + file.string() + " is read-only; changes made in this " +
                       "run will not be kept");
        return std::move(opened.store);
    }
    if (opened.error == SqliteStore::OpenError::Busy) {
        // Held by another running copy of the game: the file is likely fine, so leave it be.
        Log::Error("Saved progress " + file.string() + " is in use by another program (" +
                   opened.reason + ")" + kMemoryOnly);
        return MakeMemoryStore();
    }
    if (!Exists(file)) {
        Log::Error("Saved progress " + file.string() + " could not be created (" + opened.reason +
                   ")" + kMemoryOnly);
        return MakeMemoryStore();
    }
    if (!IsPlainFile(file)) {
        Log::Error("Saved progress " + file.string() +
                   " is a link to a file that is not a store (" + opened.reason +
                   "); it is left as it is" + kMemoryOnly);
        return MakeMemoryStore();
    }

    const fs::path aside = FreeAsideName(file, "corrupt");
    if (std::error_code ec = MoveAside(file, aside)) {
        Log::Error("Saved progress " + file.string() + " is unreadable (" + opened.reason +
                   ") and could not be moved to " + aside.string() + " (" + ec.message() + ")" +
                   kMemoryOnly);
        return MakeMemoryStore();
    }

    SqliteStore::OpenResult fresh = SqliteStore::Open(file);
    if (!fresh.store) {
        Log::Error("Saved progress " + file.string() + " was unreadable (" + opened.reason +
                   ") and was moved to " + aside.string() +
                   ", but a new one could not be started (" + fresh.reason + ")" + kMemoryOnly);
        return MakeMemoryStore();
    }
    Log::Error("Saved progress " + file.string() + " was unreadable (" + opened.reason +
               "); moved it to " + aside.string() + " and started with empty progress");
    return std::move(fresh.store);
}

}  // namespace engine
