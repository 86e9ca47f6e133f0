#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/PreferenceStore.h"

// Kept opaque here so that only engine sources see the SQLite headers.
struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_backup;

namespace engine {

// Closes a connection once every statement on it is finalized.
struct SqliteCloser {
    void operator()(sqlite3* db) const;
};
// Finalizes a prepared statement.
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
// Finishes a page-by-page copy between two connections.
struct SqliteBackupFinisher {
    void operator()(sqlite3_backup* backup) const;
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteBackup = std::unique_ptr<sqlite3_backup, SqliteBackupFinisher>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// The preference store in one SQLite file: table prefs (key TEXT PRIMARY KEY, value), integers
// as INTEGER and strings as TEXT, so `sqlite3 FILE 'select * from prefs'` shows the progress.
// Every write outside a StoreTransaction is its own committed, synced transaction before the
// call returns; a group of writes is one transaction (BEGIN IMMEDIATE ... COMMIT).
class SqliteStore final : public PreferenceStore {
    struct Key {
        explicit Key() = default;
    };

  public:
    // Why a file could not serve as a store.
    enum class OpenError {
        None,
        // Another process holds the file locked; the file itself may be fine.
        Busy,
        // The file cannot be opened, is not a database, is damaged or holds something else.
        Unusable,
    };
    struct OpenResult {
        std::unique_ptr<SqliteStore> store;  // null unless error is None
        OpenError error = OpenError::None;
        std::string reason;  // SQLite's own words, for the log
    };

    // Opens or creates the store at file and checks that it is one; the folder must exist.
    static OpenResult Open(const std::filesystem::path& file);

    SqliteStore(Key, SqliteDb db);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // True when the file could only be opened for reading, so writes will fail.
    bool IsReadOnly() const;

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key,
                          const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;

    // Copies the database page by page into a new file beside it, so the copy is the store as
    // it stands between writes.
    AsideCopy CopyAside(const std::string& label) override;

    void BeginWrites() override;
    bool CommitWrites() override;
    void RollbackWrites() override;

  private:
    // Prepares the statements; false (with reason) when the prefs table is not of our shape.
    bool Prepare(std::string& reason);
    // Steps the value lookup for key, logging a failure to read; true when the statement now
    // stands on the key's row. The caller holds the statement in use.
    bool StepToValue(const std::string& key) const;
    // Runs a write whose values are bound (bound false when binding them failed), logging a
    // failure either way.
    void RunWrite(sqlite3_stmt* statement, const std::string& key, bool bound);
    // Ends the open transaction with the given statement; false (logged) when it fails.
    bool EndTransaction(const char* sql);

    // Declared after db so they are finalized before the connection closes.
    SqliteDb db;
    SqliteStatement selectValue;
    SqliteStatement upsertValue;
    SqliteStatement deleteValue;
    // Nesting depth of the write groups; the outermost one holds the SQLite transaction.
    int groupDepth = 0;
    // A write of the open group failed (or the group could not begin): the group is dropped at
    // its end, and its later writes are not tried, since a failed statement may already have
    // ended the transaction and they would each commit on their own.
    bool groupFailed = false;
};

// The game's store at file: creates the folder and the file as needed. A file that cannot be
// opened or is not a valid store is renamed to "<file>.corrupt-<UTC time>" (never deleted), one
// error line names both paths, and an empty store starts at file. When even that fails, or
// another process holds the file, progress is kept in memory for this run, with an error line.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& file);

}  // namespace engine
