#pragma once
// Reads a list of words as the game's command line, after the program's name.
#include <string>
#include <vector>

#include "app/Options.h"

namespace app::test {

inline ParseResult Parse(std::vector<std::string> words) {
    words.insert(words.begin(), "crease");
    std::vector<const char*> argv;
    for (const auto& w : words) argv.push_back(w.c_str());
    return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

}  // namespace app::test
