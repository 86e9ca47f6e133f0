#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kMemoryOnly = "; progress will not be kept after this run";

// Files SQLite may keep beside the database; a leftover journal belongs to the old file and
// would be replayed into a fresh one, so it travels with the file it belongs to.
constexpr const char* kSidecars[] = {"-journal", "-wal", "-shm"};

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// A name beside file that nothing holds yet: "<file>.corrupt-<stamp>", then "-2", "-3", ...
fs::path FreeAsideName(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + UtcStamp();
    fs::path candidate = base;
    for (int n = 2; Exists(candidate) || Exists(candidate.string() + "-journal"); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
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

    const fs::path aside = FreeAsideName(file);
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
