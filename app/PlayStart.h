#pragma once
#include <string>

namespace app {

// Starts what --play asks for once the stadium scene has started, as the game's own controls would
// after the menus: "practice" sets up a chase from the first ball against the full-match
// target and starts the match. An empty request leaves the game at its menus.
void StartPlay(const std::string& play);

}  // namespace app
