// Feeds arbitrary bytes as a stored array value to both array readers. Whatever the bytes, a
// reader must not misbehave, and an array it does return must survive being written back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/My_Scripts/PlayerPrefsX.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Malformed values are the point here; their error lines would drown the fuzzer's output.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string stored(reinterpret_cast<const char*>(data), size);
    auto prefs = engine::MakeMemoryStore();
    prefs->SetString("value", stored);

    const std::vector<int> ints = game::PlayerPrefsX::GetIntArray(*prefs, "value");
    const std::vector<std::string> strings = game::PlayerPrefsX::GetStringArray(*prefs, "value");
    if (prefs->GetString("value") != stored) __builtin_trap();  // reading never rewrites

    if (!ints.empty()) {
        if (!game::PlayerPrefsX::SetIntArray(*prefs, "ints", ints)) __builtin_trap();
        if (game::PlayerPrefsX::GetIntArray(*prefs, "ints") != ints) __builtin_trap();
    }
    if (!strings.empty()) {
        if (!game::PlayerPrefsX::SetStringArray(*prefs, "strings", strings)) __builtin_trap();
        if (game::PlayerPrefsX::GetStringArray(*prefs, "strings") != strings) __builtin_trap();
    }
    return 0;
}
