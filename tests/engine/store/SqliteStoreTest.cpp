/*
 * Checks what the file-backed store leaves on disk and how it reacts when the file or its
 * surroundings are bad. Most tests prepare a path, open it with OpenPreferenceStore, and then
 * compare the values read, the captured log lines and the files in the folder. Damaged or foreign
 * files are expected to be moved aside whole, while a locked file or an unusable folder leads to a
 * store in memory. Durability is tested by forking a child that opens its own store and dies by
 * SIGKILL, after which the parent reopens the file.
 */
#include "engine/store/SqliteStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that contents can be compared byte for byte. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The temporary stream is closed at the end of the statement, so
// the bytes are written out before the function returns.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Finds the databases that were moved aside. Names ending in -journal are skipped, so a journal
// moved along with its database does not count as a second one. The result is sorted because
// directory_iterator gives entries in no fixed order.
std::vector<fs::path> AsideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("progress.db.corrupt-") &&
            !entry.path().string().ends_with("-journal"))
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

// "progress.db.corrupt-" and a UTC time such as 20261223T182300Z.
bool IsAsideName(const std::string& name) {
    const std::string prefix = "progress.db.corrupt-";
    // Here d stands for one digit and other characters for themselves. The prefix has 20
    // characters and the shape 16, so only names of exactly 36 pass, and the length check also
    // keeps the indexing below in range.
    const std::string shape = "ddddddddTddddddZ";
    if (name.size() != prefix.size() + shape.size() || !name.starts_with(prefix)) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = name[prefix.size() + i];
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // may hold.
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != shape[i])
            return false;
    }
    return true;
}

// Keeps the error level only, so a test can count errors without being upset by lines of other
// levels.
std::vector<std::string> ErrorLines(const LogCapture& capture) {
    std::vector<std::string> lines;
    for (const auto& line : capture.Lines())
        if (line.level == LogLevel::Error) lines.push_back(line.text);
    return lines;
}

// A second, raw connection: what the sqlite3 shell would see in the file.
class RawDb {
  public:
    explicit RawDb(const fs::path& file) {
        sqlite3* raw = nullptr;
        // SQLite creates the database if the path is free, which the cases that build a foreign
        // database rely on. It normally sets the handle even when opening fails, so the handle
        // goes to db without looking at the result.
        sqlite3_open(file.c_str(), &raw);
        db.reset(raw);
    }
    int Exec(const std::string& sql) {
        return sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr);
    }
    // Returns the first column of the first row as text. SQL that does not compile leaves raw
    // null, and stepping a null statement is an error in SQLite, so that too ends as "<no row>".
    std::string Text(const std::string& sql) {
        sqlite3_stmt* raw = nullptr;
        sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &raw, nullptr);
        SqliteStatement statement(raw);
        if (sqlite3_step(raw) != SQLITE_ROW) return "<no row>";
        // The pointer belongs to the statement and dies with it; the return below copies the text
        // into a string first.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        return text ? text : "<null>";
    }

  private:
    SqliteDb db;
};

class SqliteStoreTest : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    // Initialised from folder, so it must stay declared after it. Tests that need another place
    // assign a new path before opening.
    fs::path file = folder / "progress.db";
};

TEST_F(SqliteStoreTest, ReopenKeepsValuesAndCreatesTheFolder) {
    // Neither deep nor crease exists yet, so opening the store has to create both levels.
    file = folder / "deep" / "crease" / "progress.db";
    {
        auto prefs = OpenPreferenceStore(file);
        prefs->SetInt("Tutorial", 1);
        prefs->SetInt("ChosenPlayerTeamIndex", 6);
        prefs->SetString("challengesStatus", "AwAGAw==|PlayedWon");
        prefs->SetInt("Rated", 1);
        prefs->SetInt("Rated", 0);
    }
    LogCapture capture;
    auto prefs = OpenPreferenceStore(file);
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(prefs->GetInt("Tutorial"), 1);
    EXPECT_EQ(prefs->GetInt("ChosenPlayerTeamIndex"), 6);
    EXPECT_EQ(prefs->GetString("challengesStatus"), "AwAGAw==|PlayedWon");
    // The default 7 tells a stored 0 from a missing row, and the 0 shows that the later of the two
    // writes won.
    EXPECT_EQ(prefs->GetInt("Rated", 7), 0);
    // Between writes the progress is this one file; no journal is left beside it.
    EXPECT_FALSE(fs::exists(file.string() + "-journal"));
    EXPECT_FALSE(fs::exists(file.string() + "-wal"));
}

TEST_F(SqliteStoreTest, FileKeepsIntegersAsIntegerAndStringsAsText) {
    {
        auto prefs = OpenPreferenceStore(file);
        prefs->SetInt("Tutorial", 1);
        prefs->SetString("targetRuns", "AQ==");
    }
    RawDb raw(file);
    // typeof gives SQLite's storage class for the stored value, so a number saved as text would
    // show up as "text:1" here.
    EXPECT_EQ(raw.Text("SELECT typeof(value) || ':' || value FROM prefs WHERE key = 'Tutorial'"),
              "integer:1");
    EXPECT_EQ(raw.Text("SELECT typeof(value) || ':' || value FROM prefs WHERE key = 'targetRuns'"),
              "text:AQ==");
}

TEST_F(SqliteStoreTest, ValuesTheGameCannotHaveWrittenReadAsDefaults) {
    { OpenPreferenceStore(file); }
    // The store was opened and closed first so that its prefs table exists for the raw inserts.
    RawDb raw(file);
    // 4294967296 is 2^32, one more than 32 bits can hold: cutting it down to an int would give 0,
    // and 1.5 would become 1. The reads below must give -3 instead, though HasKey still reports
    // the rows as present.
    ASSERT_EQ(raw.Exec("INSERT INTO prefs VALUES ('wide', 4294967296), ('real', 1.5), "
                       "('blob', x'00ff'), ('null', NULL)"),
              SQLITE_OK);
    auto prefs = OpenPreferenceStore(file);
    for (const char* key : {"wide", "real", "blob", "null"}) {
        EXPECT_TRUE(prefs->HasKey(key));
        EXPECT_EQ(prefs->GetInt(key, -3), -3) << key;
        EXPECT_EQ(prefs->GetString(key, "d"), "d") << key;
    }
}

// The child writes a counter, telling the parent each value once SetInt has returned; it is
// killed at some moment, maybe in the middle of the next write.
TEST_F(SqliteStoreTest, WriteSurvivesTheProcessBeingKilled) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    // The parent has not opened the store yet, so no SQLite connection is carried across the fork,
    // which SQLite does not allow.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        auto prefs = OpenPreferenceStore(file);
        for (int i = 1; i < 1000000; ++i) {
            prefs->SetInt("Tutorial", i);
            prefs->SetString("challengesStatus", "status " + std::to_string(i));
            // The number goes out only after both writes have returned, so each value the parent
            // reads is one the store has accepted. A write this small to a pipe is atomic and
            // cannot arrive in halves.
            if (write(channel[1], &i, sizeof i) != sizeof i) _exit(2);
        }
        // _exit keeps the child from returning into the test runner and running the remaining
        // tests a second time. Either exit code makes the parent's check for SIGKILL fail.
        _exit(3);
    }
    // The parent must give up its own write end, or the read loop after the kill would never see
    // end of file and would hang.
    close(channel[1]);
    int acknowledged = 0;
    int value = 0;
    // Waiting for 25 values makes sure the child is well into its writes when the kill comes.
    while (acknowledged < 25 && read(channel[0], &value, sizeof value) == sizeof value)
        acknowledged = value;
    kill(child, SIGKILL);
    int status = 0;
    // Once the child has been reaped nothing more can enter the pipe, so draining it next leaves
    // acknowledged at the last value sent.
    waitpid(child, &status, 0);
    while (read(channel[0], &value, sizeof value) == sizeof value) acknowledged = value;
    close(channel[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_GE(acknowledged, 25);

    LogCapture capture;
    auto prefs = OpenPreferenceStore(file);
    EXPECT_TRUE(ErrorLines(capture).empty());
    const int kept = prefs->GetInt("Tutorial");
    // The child may die after SetInt has returned but before it reports the value. If 30 was the
    // last number received, the file may hold 30 or 31, but neither 29 nor 32.
    EXPECT_GE(kept, acknowledged);
    EXPECT_LE(kept, acknowledged + 1);
    // A journal left by the killed writer is a matter for normal recovery and must not be taken
    // for damage.
    EXPECT_TRUE(AsideFiles(folder.Path()).empty());
}

TEST_F(SqliteStoreTest, WriteRightBeforeSigkillIsReadable) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto prefs = OpenPreferenceStore(file);
        prefs->SetString("targetCategory", "AwQE|EASYHARD");
        prefs->SetInt("NoOfChallenges", 9);
        // SIGKILL runs no destructors, so the values can only be there if each call had already
        // handed its write over before returning.
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    LogCapture capture;
    auto prefs = OpenPreferenceStore(file);
    EXPECT_TRUE(ErrorLines(capture).empty());
    EXPECT_EQ(prefs->GetInt("NoOfChallenges"), 9);
    EXPECT_EQ(prefs->GetString("targetCategory"), "AwQE|EASYHARD");
}

// Files that are not a store of ours: each is moved aside untouched and the game starts empty.
struct UnusableCase {
    const char* name;
    // Puts the unusable file at the given path; the test reads its bytes back afterwards, so a
    // case need not describe them.
    std::function<void(const fs::path&)> make;
};

// Takes WithParamInterface and not TestWithParam because SqliteStoreTest already derives from
// ::testing::Test, and a second copy of that base would be ambiguous.
class SqliteStoreUnusable : public SqliteStoreTest,
                            public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(SqliteStoreUnusable, IsMovedAsideAndAnEmptyStoreStarts) {
    GetParam().make(file);
    // Read before the store is opened, so that the file moved aside can be compared with what
    // stood there.
    const std::string original = ReadFile(file);

    LogCapture capture;
    auto prefs = OpenPreferenceStore(file);
    const std::vector<fs::path> aside = AsideFiles(folder.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(IsAsideName(aside[0].filename().string())) << aside[0];
    EXPECT_EQ(ReadFile(aside[0]), original);

    const auto errors = ErrorLines(capture);
    ASSERT_EQ(errors.size(), 1u);
    // The trailing space matters: the aside path starts with the same text but goes on with
    // ".corrupt-", so without the space it alone would satisfy this check.
    EXPECT_NE(errors[0].find(file.string() + " "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(aside[0].string()), std::string::npos) << errors[0];
    EXPECT_EQ(capture.Lines().size(), 1u);

    EXPECT_FALSE(prefs->HasKey("Tutorial"));
    prefs->SetInt("Tutorial", 1);
    // Closing and reopening shows that the new store is a real file; a store held in memory would
    // have lost the value.
    prefs.reset();
    EXPECT_EQ(OpenPreferenceStore(file)->GetInt("Tutorial"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreUnusable,
    ::testing::Values(
        UnusableCase{"GarbageBytes",
                     [](const fs::path& file) {
                         std::string garbage;
                         // The pattern is the same on every run and starts with bytes 0, 37, 74,
                         // which do not match the "SQLite format 3" header.
                         for (int i = 0; i < 5000; ++i) garbage += static_cast<char>(i * 37 % 251);
                         WriteFile(file, garbage);
                     }},
        UnusableCase{"ShortText", [](const fs::path& file) { WriteFile(file, "Tutorial=1\n"); }},
        UnusableCase{"DamagedPages",
                     [](const fs::path& file) {
                         {
                             auto prefs = OpenPreferenceStore(file);
                             // 400 values of 200 bytes make 80,000 bytes, or some twenty pages of
                             // 4096, so plenty lies beyond the first page.
                             for (int i = 0; i < 400; ++i)
                                 prefs->SetString("key" + std::to_string(i), std::string(200, 'v'));
                         }
                         std::string bytes = ReadFile(file);
                         // Overwrite the pages after the first with noise, keeping the header.
                         for (std::size_t i = 4096; i < bytes.size(); ++i)
                             bytes[i] = static_cast<char>(i * 131 % 256);
                         WriteFile(file, bytes);
                     }},
        UnusableCase{"AnotherProgramsDatabase",
                     [](const fs::path& file) {
                         // A sound SQLite file, but with no prefs table: being readable is not
                         // enough to be accepted.
                         RawDb(file).Exec(
                             "CREATE TABLE scores (name TEXT, runs INTEGER);"
                             "INSERT INTO scores VALUES ('x', 4)");
                     }},
        UnusableCase{"PrefsTableOfAnotherShape",
                     [](const fs::path& file) {
                         // The table and column names match, but the key has neither a type nor a
                         // primary key, so a check by name alone would let it through.
                         RawDb(file).Exec(
                             "CREATE TABLE prefs (key, value);"
                             "INSERT INTO prefs VALUES ('Tutorial', 1)");
                     }},
        UnusableCase{"PrefsWithATrigger",
                     [](const fs::path& file) {
                         // With this trigger an insert would succeed and its row vanish at once,
                         // so the schema has to be checked beyond the table itself.
                         RawDb(file).Exec(
                             "CREATE TABLE prefs (key TEXT PRIMARY KEY, value);"
                             "CREATE TRIGGER t AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END");
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// The three rounds may well fall within one second, so a name built from the time alone could
// repeat. No earlier file may be overwritten when that happens.
TEST_F(SqliteStoreTest, RepeatedDamageKeepsEveryOldFile) {
    WriteFile(file, std::string(3000, 'a'));
    { OpenPreferenceStore(file); }
    WriteFile(file, std::string(3000, 'b'));
    { OpenPreferenceStore(file); }
    WriteFile(file, std::string(3000, 'c'));
    { OpenPreferenceStore(file); }

    std::vector<std::string> contents;
    for (const auto& aside : AsideFiles(folder.Path())) contents.push_back(ReadFile(aside));
    // Sorted by content, since the order of the names need not follow the order of the rounds.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{std::string(3000, 'a'), std::string(3000, 'b'),
                                                  std::string(3000, 'c')}));
}

TEST_F(SqliteStoreTest, LeftoverJournalDoesNotSpoilTheFreshStore) {
    WriteFile(file, std::string(3000, 'g'));
    // SQLite looks for a journal under exactly this name and could take it to belong to the new
    // database, so it must not stay beside the fresh file.
    WriteFile(file.string() + "-journal", "journal of the damaged file");
    {
        auto prefs = OpenPreferenceStore(file);
        ASSERT_EQ(AsideFiles(folder.Path()).size(), 1u);
        prefs->SetInt("Tutorial", 1);
    }
    EXPECT_FALSE(fs::exists(file.string() + "-journal"));
    LogCapture capture;
    EXPECT_EQ(OpenPreferenceStore(file)->GetInt("Tutorial"), 1);
    EXPECT_TRUE(capture.Lines().empty());
}

// SQLite accepts a file of zero bytes as an empty database, so nothing is reported or moved.
TEST_F(SqliteStoreTest, EmptyFileIsAFreshStore) {
    WriteFile(file, "");
    LogCapture capture;
    auto prefs = OpenPreferenceStore(file);
    EXPECT_TRUE(capture.Lines().empty());
    prefs->SetInt("Tutorial", 1);
    EXPECT_EQ(prefs->GetInt("Tutorial"), 1);
    EXPECT_TRUE(AsideFiles(folder.Path()).empty());
}

TEST_F(SqliteStoreTest, UnusableLocationFallsBackToMemory) {
    WriteFile(folder / "blocker", "a file where the folder should be");
    // A regular file stands in place of the parent folder, so no folder can be created there and
    // no database opened.
    file = folder / "blocker" / "progress.db";
    LogCapture capture;
    auto prefs = OpenPreferenceStore(file);
    ASSERT_NE(prefs, nullptr);
    const auto errors = ErrorLines(capture);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((folder / "blocker").string()), std::string::npos) << errors[0];
    prefs->SetInt("Tutorial", 1);
    EXPECT_EQ(prefs->GetInt("Tutorial"), 1);
    EXPECT_EQ(ReadFile(folder / "blocker"), "a file where the folder should be");
}

TEST_F(SqliteStoreTest, AWriteThatCannotBeMadeSaysSoForItsKeyAndKeepsTheOldValue) {
    auto prefs = OpenPreferenceStore(file);
    prefs->SetInt("Tutorial", 1);
    prefs->SetString("challengesStatus", "AwAGAw==|PlayedWon");
    // A folder stands where the next write would put its journal, so no write can commit.
    fs::create_directory(file.string() + "-journal");
    // Pairs an operation that must fail with the key its error line has to name.
    struct Case {
        const char* key;
        std::function<void(PreferenceStore&)> write;
    };
    const Case cases[] = {
        {"Tutorial", [](PreferenceStore& p) { p.SetInt("Tutorial", 2); }},
        {"challengesStatus", [](PreferenceStore& p) { p.SetString("challengesStatus", "x"); }},
        {"Tutorial", [](PreferenceStore& p) { p.DeleteKey("Tutorial"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A new capture for each case keeps the count at one error per failed write.
        LogCapture capture;
        c.write(*prefs);
        const auto errors = ErrorLines(capture);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with(std::string("Saved progress could not be written for ") +
                                          c.key + ": "))
            << errors[0];
    }
    fs::remove(file.string() + "-journal");
    // The value is still 1: the failed SetInt did not make it 2, and the failed DeleteKey did not
    // remove it.
    EXPECT_EQ(prefs->GetInt("Tutorial"), 1);
    EXPECT_EQ(prefs->GetString("challengesStatus"), "AwAGAw==|PlayedWon");
}

TEST_F(SqliteStoreTest, FileHeldByAnotherProgramIsLeftAlone) {
    { OpenPreferenceStore(file)->SetInt("Tutorial", 1); }
    RawDb other(file);
    // An exclusive transaction keeps other connections from reading the file, so the store has to
    // tell a busy file from a damaged one.
    ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    LogCapture capture;
    auto prefs = OpenPreferenceStore(file);
    const auto errors = ErrorLines(capture);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("in use"), std::string::npos) << errors[0];
    EXPECT_TRUE(AsideFiles(folder.Path()).empty());
    prefs->SetInt("Tutorial", 5);  // kept in memory only
    ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
    // The file still holds 1 and not 5, so the fallback store did not write its value back when
    // the lock was released.
    EXPECT_EQ(OpenPreferenceStore(file)->GetInt("Tutorial"), 1);
}

}  // namespace
}  // namespace engine
