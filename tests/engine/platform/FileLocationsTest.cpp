/*
 * Checks where the game keeps its progress database and its log by setting the XDG and HOME
 * variables and comparing the paths that come back. The environment belongs to the whole process,
 * so each change is held by a scoped guard that restores it before the next case or test runs.
 */
#include "engine/platform/FileLocations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets or clears an environment variable for one scope and puts the old value back after.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        // The old value is copied into a string because the pointer from getenv may stop being
        // valid once the variable is changed.
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty optional means the variable was unset, which is restored as unset and not as an
        // empty string.
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }
    // A copy would restore the variable a second time, at the wrong moment.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* name;
    std::optional<std::string> previous;
};

TEST(DefaultStorePath, FollowsXdgDataHomeOrFallsBackToHome) {
    const struct {
        const char* xdg;  // nullptr: unset
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/crease/progress.db"},
        {"/data/xdg/", "/home/p", "/data/xdg/crease/progress.db"},
        {nullptr, "/home/p", "/home/p/.local/share/crease/progress.db"},
        {"", "/home/p", "/home/p/.local/share/crease/progress.db"},
        // Relative values are not valid base directories and are ignored.
        {"relative/data", "/home/p", "/home/p/.local/share/crease/progress.db"},
    };
    for (const auto& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        // Normalising makes a doubled slash, as "/data/xdg/" could produce, compare equal to a
        // single one.
        EXPECT_EQ(DefaultStorePath().lexically_normal(), std::filesystem::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(DefaultStorePath, WithoutHomeUsesTheAccountsHomeFolder) {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    const std::filesystem::path path = DefaultStorePath();
    EXPECT_TRUE(path.is_absolute()) << path;
    // The account's folder differs between machines, so only the fixed tail is compared.
    EXPECT_TRUE(path.string().ends_with("/.local/share/crease/progress.db")) << path;
}

TEST(DefaultLogPath, FollowsXdgStateHomeOrFallsBackToHome) {
    const struct {
        const char* xdg;  // nullptr: unset
        const char* home;
        const char* expected;
    } cases[] = {
        {"/state/xdg", "/home/p", "/state/xdg/crease/crease.log"},
        {nullptr, "/home/p", "/home/p/.local/state/crease/crease.log"},
        {"", "/home/p", "/home/p/.local/state/crease/crease.log"},
        {"relative/state", "/home/p", "/home/p/.local/state/crease/crease.log"},
    };
    for (const auto& c : cases) {
        ScopedEnv xdg("XDG_STATE_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DefaultLogPath().lexically_normal(), std::filesystem::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
}  // namespace engine
