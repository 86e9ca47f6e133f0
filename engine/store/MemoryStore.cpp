#include <map>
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

  private:
    std::map<std::string, std::variant<int, std::string>, std::less<>> values;
};

}  // namespace

std::unique_ptr<PreferenceStore> MakeMemoryStore() {
    return std::make_unique<MemoryStore>();
}

}  // namespace engine
