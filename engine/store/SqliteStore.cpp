/*
 * Keeps integers and strings in one table of an SQLite file, through three statements that are
 * prepared once and reused. Open sets up the connection, checks the file's integrity and schema,
 * creates the table when there is none, and hands out a store only after Prepare succeeds. Reads
 * go through StepToValue and writes through RunWrite, while a StatementUse in the caller guards
 * the shared statement. Groups of writes share groupDepth and groupFailed: one failure dooms the
 * whole group, and the outermost end issues COMMIT or ROLLBACK.
 */
#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "engine/store/AsideName.h"

#include "engine/core/Log.h"

namespace engine {

void SqliteCloser::operator()(sqlite3* db) const {
    // With a statement still unfinalized this would fail with SQLITE_BUSY and leave the connection
    // open.
    sqlite3_close(db);
}
void SqliteFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}
void SqliteBackupFinisher::operator()(sqlite3_backup* backup) const {
    sqlite3_backup_finish(backup);
}

namespace {

// A saved-progress store holds exactly this; anything else in the file means it is not ours.
constexpr const char* kCreateTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)";

// Another process writing the file shortly is waited for; a longer hold means it is in use.
constexpr int kBusyTimeoutMs = 1000;

// Resets a cached statement when a call is done with it, so the next call starts clean and no
// read transaction stays open between calls.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement);
        // A reset keeps the bindings, and those may point into the caller's strings, so they are
        // cleared before the strings can go away.
        sqlite3_clear_bindings(statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

  private:
    // Borrowed: the store's own members finalize it.
    sqlite3_stmt* statement;
};

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so text must stay alive and
// unchanged until the bindings are cleared.
bool BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8) == SQLITE_OK;
}

// Returns an empty pointer when the SQL does not compile; the reason then stays on the connection
// for sqlite3_errcode and sqlite3_errmsg.
SqliteStatement PrepareStatement(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    return SqliteStatement(raw);
}

SqliteStore::OpenResult Failure(sqlite3* db, int code) {
    // Extended codes carry the primary one in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517
    // & 0xff gives 5, which is SQLITE_BUSY.
    const int primary = code & 0xff;
    const bool busy = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    return {nullptr, busy ? SqliteStore::OpenError::Busy : SqliteStore::OpenError::Unusable,
            db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

SqliteStore::OpenResult Unusable(std::string reason) {
    return {nullptr, SqliteStore::OpenError::Unusable, std::move(reason)};
}

// Reads the whole file's structure: a damaged page anywhere shows here rather than as a
// failed read halfway through a match.
bool QuickCheckPasses(sqlite3* db, int& code, std::string& reason) {
    SqliteStatement check = PrepareStatement(db, "PRAGMA quick_check");
    if (!check) {
        code = sqlite3_errcode(db);
        return false;
    }
    int rows = 0;
    bool ok = true;
    while ((code = sqlite3_step(check.get())) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        const std::string line = text ? text : "";
        if (line != "ok") {
            ok = false;
            if (reason.empty()) reason = "integrity check: " + line;
        }
        ++rows;
    }
    // False with an SQLite error in code means the check could not finish, perhaps because of a
    // lock; false with SQLITE_OK means it ran and found damage. Open tells the two apart by code.
    if (code != SQLITE_DONE) return false;
    code = SQLITE_OK;
    return ok && rows > 0;
}

// Empty covers a file that was only just created. Foreign is also the answer when the schema could
// not be read, with code holding the error.
enum class Schema { Empty, Ours, Foreign };

Schema ReadSchema(sqlite3* db, int& code) {
    SqliteStatement list = PrepareStatement(db, "SELECT type, name FROM sqlite_master");
    if (!list) {
        code = sqlite3_errcode(db);
        return Schema::Foreign;
    }
    bool any = false;
    bool foreign = false;
    while ((code = sqlite3_step(list.get())) == SQLITE_ROW) {
        any = true;
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(list.get(), 0));
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(list.get(), 1));
        const std::string entry = std::string(type ? type : "") + " " + (name ? name : "");
        // SQLite makes this index itself for the TEXT primary key, so it does not count against
        // the file.
        if (entry != "table prefs" && entry != "index sqlite_autoindex_prefs_1") foreign = true;
    }
    if (code != SQLITE_DONE) return Schema::Foreign;
    code = SQLITE_OK;
    if (!any) return Schema::Empty;
    return foreign ? Schema::Foreign : Schema::Ours;
}

}  // namespace

SqliteStore::OpenResult SqliteStore::Open(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    int code =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteDb db(raw);  // a failed open still hands back a handle that must be closed
    if (code != SQLITE_OK) return Failure(db.get(), code);

    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // A rollback journal synced on every commit: once a write returns it survives the process
    // being killed, and between writes the progress is this one file.
    code = sqlite3_exec(db.get(), "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr,
                        nullptr, nullptr);
    if (code != SQLITE_OK) return Failure(db.get(), code);

    std::string reason;
    if (!QuickCheckPasses(db.get(), code, reason)) {
        if (code != SQLITE_OK) return Failure(db.get(), code);
        return Unusable(reason.empty() ? "integrity check failed" : reason);
    }

    switch (ReadSchema(db.get(), code)) {
        case Schema::Empty:
            code = sqlite3_exec(db.get(), kCreateTable, nullptr, nullptr, nullptr);
            if (code != SQLITE_OK) return Failure(db.get(), code);
            break;
        case Schema::Ours:
            break;
        case Schema::Foreign:
            // An error in code means the schema could not be read, which may come out as Busy;
            // without one, the file really holds something else.
            if (code != SQLITE_OK) return Failure(db.get(), code);
            return Unusable("the file holds other tables than prefs");
    }

    // make_unique needs a public constructor; the private Key type keeps outside code from calling
    // it directly.
    auto store = std::make_unique<SqliteStore>(Key{}, std::move(db));
    if (!store->Prepare(reason)) return Unusable(reason);
    return {std::move(store), OpenError::None, {}};
}

SqliteStore::SqliteStore(Key, SqliteDb db) : db(std::move(db)) {}

SqliteStore::~SqliteStore() = default;

bool SqliteStore::Prepare(std::string& reason) {
    // Compiling resolves table and column names, so a prefs table lacking either column is turned
    // down at open instead of at the first read.
    selectValue = PrepareStatement(db.get(), "SELECT value FROM prefs WHERE key = ?1");
    // The upsert only prepares when key is the table's unique key, which checks the shape too.
    upsertValue = PrepareStatement(db.get(),
                                   "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                                   "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    deleteValue = PrepareStatement(db.get(), "DELETE FROM prefs WHERE key = ?1");
    if (selectValue && upsertValue && deleteValue) return true;
    reason = std::string("the prefs table has another shape: ") + sqlite3_errmsg(db.get());
    return false;
}

bool SqliteStore::IsReadOnly() const {
    // The call gives 1 for read-only, 0 for writable and -1 for an unknown database name, so a
    // plain truth test would misread -1.
    return sqlite3_db_readonly(db.get(), "main") == 1;
}

bool SqliteStore::StepToValue(const std::string& key) const {
    if (!BindText(selectValue.get(), 1, key)) return false;
    const int code = sqlite3_step(selectValue.get());
    // SQLITE_DONE just means the key is absent, so it is not logged. A real read error is logged,
    // but the caller sees it as an absent key too.
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        Log::Error("Saved progress could not be read for " + key + ": " + sqlite3_errmsg(db.get()));
    return code == SQLITE_ROW;
}

bool SqliteStore::HasKey(const std::string& key) const {
    StatementUse use(selectValue.get());
    return StepToValue(key);
}

int SqliteStore::GetInt(const std::string& key, int defaultValue) const {
    // Column values last only until the statement is reset, so this guard must outlive their use
    // below.
    StatementUse use(selectValue.get());
    if (!StepToValue(key)) return defaultValue;
    // Tested before reading, because sqlite3_column_int64 would convert the text "12" to 12 and
    // hide the mismatch.
    if (sqlite3_column_type(selectValue.get(), 0) != SQLITE_INTEGER) return defaultValue;
    // The game's integers are 32-bit; a wider value was not written by it.
    const sqlite3_int64 value = sqlite3_column_int64(selectValue.get(), 0);
    // For example, 2147483648 is one above the largest int, so it yields the default instead of a
    // changed number.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(value);
}

std::string SqliteStore::GetString(const std::string& key, const std::string& defaultValue) const {
    StatementUse use(selectValue.get());
    if (!StepToValue(key)) return defaultValue;
    if (sqlite3_column_type(selectValue.get(), 0) != SQLITE_TEXT) return defaultValue;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(selectValue.get(), 0));
    // Asked for after the text, so it counts the bytes of that UTF-8 form; using it keeps strings
    // with embedded zero bytes whole.
    const int size = sqlite3_column_bytes(selectValue.get(), 0);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

void SqliteStore::SetInt(const std::string& key, int value) {
    StatementUse use(upsertValue.get());
    // RunWrite is called even when binding fails, so that the failure is logged and marks an open
    // group as failed.
    RunWrite(upsertValue.get(), key,
             BindText(upsertValue.get(), 1, key) &&
                 sqlite3_bind_int64(upsertValue.get(), 2, value) == SQLITE_OK);
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    StatementUse use(upsertValue.get());
    RunWrite(upsertValue.get(), key,
             BindText(upsertValue.get(), 1, key) && BindText(upsertValue.get(), 2, value));
}

void SqliteStore::DeleteKey(const std::string& key) {
    StatementUse use(deleteValue.get());
    // Deleting an absent key also ends in SQLITE_DONE and so counts as success.
    RunWrite(deleteValue.get(), key, BindText(deleteValue.get(), 1, key));
}

void SqliteStore::RunWrite(sqlite3_stmt* statement, const std::string& key, bool bound) {
    if (groupDepth > 0 && groupFailed) {
        Log::Error("Saved progress could not be written for " + key +
                   ": an earlier write of the same group failed");
        return;
    }
    // Outside an explicit transaction each statement commits (and syncs) before step returns.
    if (bound && sqlite3_step(statement) == SQLITE_DONE) return;
    Log::Error("Saved progress could not be written for " + key + ": " + sqlite3_errmsg(db.get()));
    // Outside a group the failure ends here, and the next write is tried afresh.
    if (groupDepth > 0) groupFailed = true;
}

void SqliteStore::BeginWrites() {
    // Only the step from depth 0 to 1 opens a transaction; an inner group raises 1 to 2 and shares
    // the outer one's flag.
    if (groupDepth++ > 0) return;
    groupFailed = false;
    // IMMEDIATE takes the write lock now, so no other program can slip in between the writes.
    if (sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) return;
    Log::Error(std::string("Saved progress could not begin a group of writes: ") +
               sqlite3_errmsg(db.get()));
    // The depth stays raised although no transaction began, so the matching commit or rollback
    // still balances it.
    groupFailed = true;
}

bool SqliteStore::CommitWrites() {
    if (groupDepth == 0) return false;
    // An inner commit, going from 2 to 1, stores nothing yet; even after it returns true, the
    // outer group can still drop the writes.
    if (--groupDepth > 0) return !groupFailed;
    if (groupFailed) {
        EndTransaction("ROLLBACK");
        groupFailed = false;
        return false;
    }
    if (EndTransaction("COMMIT")) return true;
    // A failed COMMIT can leave the transaction open; later single writes would then join it
    // instead of committing, and the next BEGIN would fail.
    EndTransaction("ROLLBACK");
    return false;
}

void SqliteStore::RollbackWrites() {
    if (groupDepth == 0) return;
    // Set before the depth test, so an inner rollback makes the outer CommitWrites roll back and
    // return false.
    groupFailed = true;
    if (--groupDepth > 0) return;
    EndTransaction("ROLLBACK");
    groupFailed = false;
}

// With autocommit on, no transaction is open: a ROLLBACK has nothing left to do and returns true,
// while a COMMIT has lost its writes and returns false.
bool SqliteStore::EndTransaction(const char* sql) {
    // A failed write may already have ended the transaction; then there is nothing to end.
    if (sqlite3_get_autocommit(db.get())) return std::strcmp(sql, "COMMIT") != 0;
    if (sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Log::Error(std::string("Saved progress could not end a group of writes (") + sql +
               "): " + sqlite3_errmsg(db.get()));
    return false;
}

AsideCopy SqliteStore::CopyAside(const std::string& label) {
    const char* name = sqlite3_db_filename(db.get(), "main");
    // A database without a file has nothing to copy, and the default result reports ok with an
    // empty path.
    if (!name || !*name) return {};
    const std::filesystem::path aside = FreeAsideName(name, label);
    // Made here, exclusively, so that nothing already at that name is ever replaced.
    const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return {false, aside.string(), std::strerror(errno)};
    ::close(fd);

    std::string failure;
    {
        // Scoped so that the copy's connection is closed before the file is removed below.
        sqlite3* raw = nullptr;
        const int opened = sqlite3_open_v2(aside.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        SqliteDb copy(raw);
        if (opened == SQLITE_OK) {
            SqliteBackup backup(sqlite3_backup_init(copy.get(), "main", db.get(), "main"));
            if (backup) {
                const int stepped = sqlite3_backup_step(backup.get(), -1);
                // release() gives up ownership so the backup is finished once, here, where its
                // result can be checked; -1 above copies all pages in one step.
                const int finished = sqlite3_backup_finish(backup.release());
                if (stepped == SQLITE_DONE && finished == SQLITE_OK)
                    return {true, aside.string(), ""};
            }
        }
        failure = copy ? sqlite3_errmsg(copy.get()) : sqlite3_errstr(opened);
    }
    // Only the half-made copy goes; the store itself is untouched.
    std::error_code ec;
    std::filesystem::remove(aside, ec);
    return {false, aside.string(), failure};
}

}  // namespace engine
