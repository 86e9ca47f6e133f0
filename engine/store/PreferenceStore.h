#pragma once
#include <memory>
#include <string>

namespace engine {

// The persistent key-value store that keeps a player's progress. Integers and strings live
// under text keys; every write is committed before the call returns.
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
};

// A store that lives only in memory: for tests and fixtures.
std::unique_ptr<PreferenceStore> MakeMemoryStore();

}  // namespace engine
