/*
 * Wraps the real store and records, before each keyed read or write goes through, what the key
 * held until then. StartCopy later writes those records into a fresh memory store, so keys the run
 * never touched are not in it.
 */
#include "app/SnapshotStore.h"

#include <climits>

namespace app {

void SnapshotStore::Remember(const std::string& key) const {
    // The first touch wins: if a key held 5 and the run sets 9, the record stays 5.
    if (start.contains(key)) return;
    Before before;
    before.present = real.HasKey(key);
    if (before.present) {
        // The store tells an integer from a string by which read gives it back.
        const int a = real.GetInt(key, INT_MIN), b = real.GetInt(key, INT_MAX);
        // A stored 7 comes back from both reads, while a missing integer gives the two different
        // defaults.
        if (a == b) before.number = a;
        const std::string s = real.GetString(key, "\x01"), t = real.GetString(key, "\x02");
        if (s == t) before.text = s;
    }
    // Absent keys are recorded too, so one the run creates later is not mistaken for part of its
    // start.
    start.emplace(key, before);
}

bool SnapshotStore::HasKey(const std::string& key) const {
    Remember(key);
    return real.HasKey(key);
}

int SnapshotStore::GetInt(const std::string& key, int defaultValue) const {
    Remember(key);
    return real.GetInt(key, defaultValue);
}

void SnapshotStore::SetInt(const std::string& key, int value) {
    Remember(key);
    real.SetInt(key, value);
}

std::string SnapshotStore::GetString(const std::string& key,
                                     const std::string& defaultValue) const {
    Remember(key);
    return real.GetString(key, defaultValue);
}

void SnapshotStore::SetString(const std::string& key, const std::string& value) {
    Remember(key);
    real.SetString(key, value);
}

void SnapshotStore::DeleteKey(const std::string& key) {
    Remember(key);
    real.DeleteKey(key);
}

std::unique_ptr<engine::PreferenceStore> SnapshotStore::StartCopy() const {
    auto copy = engine::MakeMemoryStore();
    for (const auto& [key, before] : start) {
        if (!before.present) continue;
        if (before.number) copy->SetInt(key, *before.number);
        if (before.text) copy->SetString(key, *before.text);
    }
    return copy;
}

}  // namespace app
