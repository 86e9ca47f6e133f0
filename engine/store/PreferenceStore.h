#pragma once
#include <memory>
#include <string>

namespace engine {

// What came of copying a store's file aside before it is changed.
struct AsideCopy {
    bool ok = true;      // false: nothing was copied, and the store should not be changed
    std::string path;    // the copy; empty when the store has no file (held in memory)
    std::string reason;  // why the copy failed, for the log
};

// The persistent key-value store that keeps a player's progress. Integers and strings live
// under text keys; every write outside a StoreTransaction is committed before the call returns.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    // The integer under key, or defaultValue when absent or not an integer.
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    // The string under key, or defaultValue when absent or not a string.
    virtual std::string GetString(const std::string& key,
                                  const std::string& defaultValue = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    // Copies the store as it is now to "<file>.<label>-<UTC time>" beside its file, without
    // replacing anything already there.
    virtual AsideCopy CopyAside(const std::string& label) = 0;

    // The three steps of a StoreTransaction, which is how callers use them. Groups nest: an
    // inner group joins the outer one, and nothing lands before the outermost commits.
    virtual void BeginWrites() = 0;
    // Makes the group's writes last; false, keeping none of them, when one of them failed.
    virtual bool CommitWrites() = 0;
    // Drops the group's writes (for a nested group: makes the outer group drop them too).
    virtual void RollbackWrites() = 0;
};

// Writes that belong together, such as the arrays of one list: between construction and
// Commit() they are kept together or not at all, so a crash or a failed write never leaves
// half of them stored. Destroyed without a commit, the scope drops them.
class StoreTransaction {
  public:
    explicit StoreTransaction(PreferenceStore& store) : store(store) { store.BeginWrites(); }
    ~StoreTransaction() {
        if (!finished) store.RollbackWrites();
    }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    // True when every write of the scope is now stored.
    bool Commit() {
        if (!finished) committed = store.CommitWrites();
        finished = true;
        return committed;
    }

  private:
    PreferenceStore& store;
    bool finished = false;
    bool committed = false;
};

// A store that lives only in memory: for tests and fixtures.
std::unique_ptr<PreferenceStore> MakeMemoryStore();

}  // namespace engine
