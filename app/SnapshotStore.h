#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/PreferenceStore.h"

namespace app {

// Passes everything through to the player's store, and remembers each key as it was before
// the run first touched it, so the run's start can be played again on a copy that leaves the
// real progress alone.
class SnapshotStore : public engine::PreferenceStore {
  public:
    explicit SnapshotStore(engine::PreferenceStore& real) : real(real) {}

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key,
                          const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    // The real store copies itself and groups its own writes; what a rolled-back group touched
    // is remembered as it was before, which still holds.
    engine::AsideCopy CopyAside(const std::string& label) override { return real.CopyAside(label); }
    void BeginWrites() override { real.BeginWrites(); }
    bool CommitWrites() override { return real.CommitWrites(); }
    void RollbackWrites() override { real.RollbackWrites(); }

    // A memory store holding every touched key as it was at the start.
    std::unique_ptr<engine::PreferenceStore> StartCopy() const;

  private:
    struct Before {
        bool present = false;
        std::optional<int> number;
        std::optional<std::string> text;
    };
    void Remember(const std::string& key) const;

    engine::PreferenceStore& real;
    mutable std::map<std::string, Before> start;
};

}  // namespace app
