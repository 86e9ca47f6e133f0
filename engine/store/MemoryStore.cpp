#include <map>
#include <optional>
#include <variant>

#include "engine/store/PreferenceStore.h"

namespace engine {
namespace {

// Keeps the same typing rules as the file store, so a test that passes against memory
// behaves the same once progress is on disk: an int read of a string value yields the default.
class MemoryStore final : public PreferenceStore {
  public:
    bool HasKey(const std::string& key) const override { return values.contains(key); }

    int GetInt(const std::string& key, int defaultValue) const override {
        auto it = values.find(key);
        if (it == values.end()) return defaultValue;
        const int* value = std::get_if<int>(&it->second);
        return value ? *value : defaultValue;
    }

    void SetInt(const std::string& key, int value) override { values[key] = value; }

    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        auto it = values.find(key);
        if (it == values.end()) return defaultValue;
        const std::string* value = std::get_if<std::string>(&it->second);
        return value ? *value : defaultValue;
    }

    void SetString(const std::string& key, const std::string& value) override {
        values[key] = value;
    }

    void DeleteKey(const std::string& key) override { values.erase(key); }

    // Nothing is on disk to copy, so a change may go ahead.
    AsideCopy CopyAside(const std::string&) override { return {}; }

    void BeginWrites() override {
        if (depth++ == 0) {
            before = values;
            dropped = false;
        }
    }

    bool CommitWrites() override {
        if (depth == 0) return false;
        if (--depth > 0) return !dropped;
        if (dropped) values = std::move(*before);
        before.reset();
        return !dropped;
    }

    void RollbackWrites() override {
        if (depth == 0) return;
        dropped = true;
        if (--depth > 0) return;
        values = std::move(*before);
        before.reset();
    }

  private:
    using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;
    Values values;
    // The values as they were when the outermost group began.
    std::optional<Values> before;
    int depth = 0;
    bool dropped = false;
};

}  // namespace

std::unique_ptr<PreferenceStore> MakeMemoryStore() {
    return std::make_unique<MemoryStore>();
}

}  // namespace engine
